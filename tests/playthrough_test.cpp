// One whole game, from the title screen to the win.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "winning_playthrough.h"

namespace grimewell::game::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// An empty folder of the game's own, so no saved game is found at start-up.
class PlaythroughTest : public ::testing::TestWithParam<uint32_t> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("grimewell_playthrough_" + std::to_string(getpid()) +
                                           "_" + std::to_string(GetParam()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_P(PlaythroughTest, EveryValuableAtTheSignWinsTheGame) {
  std::ostringstream transcript;
  WinningPlaythrough game(GetParam(), folder_, &transcript);
  ASSERT_NO_THROW(game.play()) << transcript.str();

  const GameState& s = game.s();
  for (int object = 1; object <= 51; ++object) {
    if (s.object_points[object] > 0) {
      EXPECT_EQ(s.object_location[object], room::kScoringRoom) << s.object_description[object];
    }
  }
  EXPECT_GE(game.rat_visits(), 1);
  EXPECT_GT(s.bonus_total, 0);

  // The end as the last screen shows it, in order.
  const std::vector<std::string> lines = lines_of(transcript.str());
  const auto congratulations =
      std::find(lines.rbegin(), lines.rend(), "Congratulations, MARY! You have 300 points!");
  ASSERT_NE(congratulations, lines.rend()) << transcript.str();
  auto at = congratulations.base() - 1;
  const int bonus = static_cast<int>(s.bonus_total);
  const std::vector<std::string> ending = {
      "Congratulations, MARY! You have 300 points!",
      "You also earned " + std::to_string(bonus) + " bonus points for a total score of " +
          std::to_string(300 + bonus) + " points!",
      "",
      "You emerge from the ground filthy, exhausted and disgusted, but successful.",
      "",
      "On behalf of all your new friends, Herbie the Hobo, Random Rat, and the entire",
      "bridge construction crew, we thank you for playing Grimewell.",
      "Now scram. We have to reset everything for the next player. And be sure to",
      "visit our gift shop on the way out, where you can purchase many of the fine",
      "items you gathered during the game. Right now we're having a special sale on",
  };
  for (const std::string& expected : ending) {
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*at, expected);
    ++at;
  }
  // The sale item: one of the ten objects that always hold points.
  ASSERT_NE(at, lines.end());
  std::vector<std::string> sale_items;
  for (int object = 1; object <= 51; ++object) {
    if (s.value_class[object] == 1) sale_items.push_back(s.object_description[object] + "!");
  }
  EXPECT_NE(std::find(sale_items.begin(), sale_items.end(), *at), sale_items.end()) << *at;

  EXPECT_NE(transcript.str().find("Press any key to continue"), std::string::npos);
  EXPECT_TRUE(game.platform().program_ended());
}

// The route does not depend on the deal or on when the rat comes.
INSTANTIATE_TEST_SUITE_P(Seeds, PlaythroughTest, ::testing::Values(1u, 4242u, 16777215u));

}  // namespace
}  // namespace grimewell::game::testing
