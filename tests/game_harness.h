// A game on the headless platform for unit tests of single routines: virtual
// time, keys added as the test goes, scripted random numbers.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "game/game.h"
#include "platform/headless.h"

namespace grimewell::game::testing {

// A fresh empty folder per platform, so saved games never land in the
// working directory or meet another test's files.
inline std::filesystem::path fresh_test_folder() {
  static int counter = 0;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("grimewell_harness_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

class TestPlatform : public platform::HeadlessPlatform {
 public:
  TestPlatform() : TestPlatform(fresh_test_folder()) {}
  explicit TestPlatform(const std::filesystem::path& folder) : HeadlessPlatform(options(folder)) {}
  ~TestPlatform() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
  }
  TestPlatform(const TestPlatform&) = delete;
  TestPlatform& operator=(const TestPlatform&) = delete;

  // Random numbers from the script first, then from the ordinary generator.
  float rnd() override {
    if (next_random_ < random_script.size()) return random_script[next_random_++];
    return HeadlessPlatform::rnd();
  }
  std::vector<float> random_script;

 private:
  static platform::HeadlessOptions options(const std::filesystem::path& folder) {
    platform::HeadlessOptions options;
    options.folder = folder;
    return options;
  }
  size_t next_random_ = 0;
};

// The world read and dealt, a player named MARY standing in room 30 with the
// rat far away. When the keys run out while the game waits, ProgramExit.
struct GameHarness {
  GameHarness() {
    platform.set_screen_size(80, 50);
    game.READWORLD();
    game.DEALPOINTS();
    s.PLAYERNAME = "MARY";
    s.OBJECT[kPlayer] = s.PLAYERNAME;
    s.OBJ[kPlayer] = "ME ";
    s.SCRNCOLOR = 1;
    s.RAT = 30;
    place_player(30);
  }
  void place_player(int room) {
    s.CURRM = static_cast<float>(room);
    s.NXTRM = static_cast<int16_t>(room);
    s.OBJLOC[kPlayer] = s.CURRM;
  }
  void carry(std::initializer_list<int> objects) {
    for (int obj : objects) s.OBJLOC[obj] = kCarried;
    s.CARRIEDOBJS = static_cast<float>(objects.size());
  }
  // Types one line at the prompt and runs the command up to its handler.
  Next command(const std::string& line) {
    platform.add_keys(line + "\n");
    return game.COMMANDPROMPT();
  }
  void clear_screen() { platform.cls(); }
  bool screen_has(const std::string& text) const {
    return platform.screen_text().find(text) != std::string::npos;
  }

  TestPlatform platform;
  Game game{platform};
  GameState& s = game.state();
};

}  // namespace grimewell::game::testing
