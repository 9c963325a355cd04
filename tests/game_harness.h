// A game on the headless platform for tests: virtual time, keys added as the
// test goes, scripted random numbers, a fresh folder of its own, and the
// world read and dealt with a player named MARY in a chosen room.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "game/game.h"
#include "game/objects.h"
#include "platform/headless.h"

namespace grimewell::game::testing {

inline constexpr int kFarAwayRat = 30;  // countdown far from an arrival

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
  explicit TestPlatform(const std::filesystem::path& folder) : TestPlatform(folder, {}) {}
  // The options as given, but with the folder in place of theirs.
  TestPlatform(const std::filesystem::path& folder, platform::HeadlessOptions options)
      : HeadlessPlatform(in_folder(folder, std::move(options))) {}
  ~TestPlatform() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder(), ignored);
  }
  TestPlatform(const TestPlatform&) = delete;
  TestPlatform& operator=(const TestPlatform&) = delete;

  // Random numbers from the script first, then from the ordinary generator.
  float random_unit() override {
    if (next_random_ < random_script.size()) return random_script[next_random_++];
    return HeadlessPlatform::random_unit();
  }
  std::vector<float> random_script;

 private:
  static platform::HeadlessOptions in_folder(const std::filesystem::path& folder,
                                             platform::HeadlessOptions options) {
    options.folder = folder;
    return options;
  }
  size_t next_random_ = 0;
};

// The world read and dealt, a player named MARY standing in `room` with the
// rat far away. When the keys run out while the game waits, ProgramExit.
class GameHarness {
 public:
  explicit GameHarness(int room = room::kScoringRoom) : GameHarness(room, {}, false) {}
  virtual ~GameHarness() = default;
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  void place_player(int room) {
    s.current_room = room;
    s.next_room = room;
    s.object_location[kPlayer] = s.current_room;
  }
  void carry(std::initializer_list<int> objects) {
    for (int object : objects) {
      s.object_location[object] = kCarried;
      s.carried_count += 1;
    }
  }
  void put_here(std::initializer_list<int> objects) {
    for (int object : objects) s.object_location[object] = s.current_room;
  }
  void remove(std::initializer_list<int> objects) {
    for (int object : objects) s.object_location[object] = kNowhere;
  }
  // The rat has just arrived in the player's room.
  void rat_arrives() {
    s.rat_countdown = 0;
    s.object_location[obj::kRat] = s.current_room;
    s.background_color = 4;
  }

  // Types one line at the prompt and runs the command up to its handler.
  Next command(const std::string& line) {
    platform.add_keys(line + "\n");
    return game.command_prompt();
  }
  void clear_screen() { platform.clear_screen(); }
  bool screen_has(const std::string& text) const {
    return platform.screen_text().find(text) != std::string::npos;
  }

 protected:
  // For fixtures built on this one: the platform's options (its folder is
  // always a fresh one), and whether its snapshots go to `transcript`.
  GameHarness(int room, platform::HeadlessOptions options, bool record_transcript)
      : platform(fresh_test_folder(),
                 with_transcript(std::move(options), record_transcript ? &transcript : nullptr)) {
    platform.set_screen_size(80, 50);
    game.read_world();
    game.deal_points();
    s.player_name = "MARY";
    s.object_description[kPlayer] = s.player_name;
    s.object_noun[kPlayer] = "ME ";
    s.background_color = 1;
    s.rat_countdown = kFarAwayRat;
    place_player(room);
  }

 public:
  std::ostringstream transcript;  // empty unless a fixture records one
  TestPlatform platform;
  Game game{platform};
  GameState& s = game.state();

 private:
  static platform::HeadlessOptions with_transcript(platform::HeadlessOptions options,
                                                   std::ostream* out) {
    options.transcript = out;
    return options;
  }
};

}  // namespace grimewell::game::testing
