// read_saved_game over arbitrary file contents: every input ends in a restored game
// whose table indices are in range, or in the file error message. Anything
// else (a crash, a sanitizer report, a third outcome) is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/game.h"
#include "game/objects.h"
#include "platform/headless.h"

namespace {

namespace fs = std::filesystem;
using grimewell::game::GameState;

constexpr const char* kSaveFile = "FUZZ.GRW";

const fs::path& folder() {
  static const fs::path path = [] {
    fs::path p =
        fs::temp_directory_path() / ("grimewell-readsave-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }();
  return path;
}

bool whole_in(float value, int lowest, int highest) {
  return value >= static_cast<float>(lowest) && value <= static_cast<float>(highest) &&
         static_cast<float>(static_cast<int>(value)) == value;
}

void check_restored(const GameState& s) {
  bool sound = whole_in(s.current_room, 1, grimewell::game::kRooms) && s.next_room >= 1 &&
               s.next_room <= grimewell::game::kRooms;
  for (int i = 1; i <= grimewell::game::kWorldObjects; ++i)
    sound = sound && whole_in(s.object_location[i], -1, grimewell::game::kRooms);
  namespace room = grimewell::game::room;
  namespace direction = grimewell::game::direction;
  using grimewell::game::kNoExit;
  // The three exits that only the location display opens are never restored.
  sound = sound && s.exits[room::kWorkSite][direction::kSouth] == kNoExit &&
          s.exits[room::kStalactiteTunnel][direction::kNorth] == kNoExit &&
          s.exits[room::kDoorCorridor][direction::kEast] == kNoExit;
  if (!sound) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream out(folder() / kSaveFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  grimewell::platform::HeadlessOptions options;
  options.seed = 1;
  options.folder = folder();
  options.fonts_load = false;
  grimewell::platform::HeadlessPlatform platform(options);
  platform.set_screen_size(80, 50);
  grimewell::game::Game game(platform);
  game.read_world();
  game.state().save_file_name = kSaveFile;
  try {
    game.read_saved_game();
  } catch (const grimewell::platform::ProgramExit&) {
    if (platform.screen_text().find("File I/O error") == std::string::npos) std::abort();
    return 0;
  }
  check_restored(game.state());
  return 0;
}
