// Start-up, the new-game values, the welcome and the HELP screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects.h"
#include "game_harness.h"

namespace grimewell::game {
namespace {

using platform::ProgramExit;
using testing::GameHarness;
using testing::TestPlatform;

// A platform that reports chosen tags and records the fonts asked for.
class TaggedPlatform : public TestPlatform {
 public:
  TaggedPlatform(std::string tags, std::vector<std::string> loadable)
      : tags_(std::move(tags)), loadable_(std::move(loadable)) {}
  std::string os_tags() const override { return tags_; }
  std::string environment_variable(const std::string& name) const override {
    return name == "SYSTEMROOT" ? "C:\\WINDOWS" : "";
  }
  int32_t load_font(const std::string& path, int height_px, const std::string& options) override {
    requested.push_back(path);
    EXPECT_EQ(height_px, 18);
    EXPECT_EQ(options, "monospace, bold");
    for (const std::string& ok : loadable_) {
      if (ok == path) return static_cast<int32_t>(requested.size());
    }
    return 0;
  }
  std::vector<std::string> requested;

 private:
  std::string tags_;
  std::vector<std::string> loadable_;
};

const std::string kLucon = "C:\\WINDOWS\\fonts\\lucon.ttf";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
const std::string kMenlo = "/System/Library/Fonts/Menlo.ttc";

// Every matching tag is tried in a fixed order and the last one decides, for
// the window's scaling as for the font.
TEST(Startup, TagsDecideScalingAndFont) {
  struct Case {
    std::string tags;
    std::vector<std::string> loadable;
    bool smooth;
    std::vector<std::string> requested;
    int32_t selected;  // the handle selected, 0 = built-in font
  };
  const Case cases[] = {
      {"[LINUX][64BIT]", {kDejaVu}, false, {kDejaVu}, 1},
      {"[WINDOWS]", {kLucon}, true, {kLucon}, 1},
      {"[LINUX][MACOSX]", {kDejaVu, kMenlo}, true, {kDejaVu, kMenlo}, 2},
      // The later load fails: its result still replaces the earlier one.
      {"[LINUX][MACOSX]", {kDejaVu}, true, {kDejaVu, kMenlo}, 0},
      {"[LINUX]", {}, false, {kDejaVu}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tags);
    TaggedPlatform platform(c.tags, c.loadable);
    Game game(platform);
    // Space past the title, then the sound player's letter and its key 9.
    platform.add_keys(" x9");
    EXPECT_THROW(game.run(), ProgramExit);
    EXPECT_EQ(platform.title(), "Grimewell V3.82");
    EXPECT_EQ(platform.smooth_scaling(), c.smooth);
    // Title screen and game screen each select the font; the file is read once.
    EXPECT_EQ(platform.requested, c.requested);
    EXPECT_EQ(platform.selected_font(), c.selected);
    EXPECT_TRUE(game.state().sound_on);  // the sound player switches sound on
  }
}

TEST(Startup, SoundQuestionTakesOnlyYNOrTheReservedLetter) {
  struct Case {
    std::string keys;
    bool sound_on;
    std::string reply;
    size_t beeps;
  };
  const Case cases[] = {
      {"ky", true, "Sounds are on.", 1},
      {"\r Y", true, "Sounds are on.", 1},
      {"qn", false, "Sounds are off.", 0},
      {"N", false, "Sounds are off.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    GameHarness h;
    h.platform.clear_screen();
    h.platform.add_keys(c.keys);
    h.game.ask_sound();
    EXPECT_EQ(h.s.sound_on, c.sound_on);
    EXPECT_EQ(h.platform.tones().size(), c.beeps);
    const std::vector<std::string> rows = h.platform.screen_rows_text();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Sound (y/n)?");
    EXPECT_EQ(rows[1], c.reply);
    EXPECT_EQ(rows[2], "Use the SOUND ON or SOUND OFF commands to change this during the game.");
  }
}

TEST(Startup, NameAndSavedGameFileName) {
  struct Case {
    std::string typed;
    std::string name;
    std::string file;
    int prompts;
  };
  const Case cases[] = {
      {"mary ann smithson\n", "MARY ANN SMI", "MARY ANN.GRW", 1},
      {"abcdefg hij\n", "ABCDEFG HIJ", "ABCDEFG .GRW", 1},  // the eighth character is a blank
      {"abcdefgh\n", "ABCDEFGH", "ABCDEFGH.GRW", 1},
      {"bob\n", "BOB", "BOB.GRW", 1},
      {"R2-D2\n", "RD", "RD.GRW", 1},
      {"\n123\n  \nbo\n", "BO", "BO.GRW", 4},        // asked again until letters remain
      {"1 2\n.. / ..\nann\n", "ANN", "ANN.GRW", 3},  // blanks alone are no name
      {"1 mary\n", " MARY", " MARY.GRW", 1},         // a blank left before letters stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    GameHarness h;
    h.platform.clear_screen();
    h.s.game_saved = true;
    h.platform.add_keys(c.typed);
    h.game.ask_name();
    EXPECT_EQ(h.s.player_name, c.name);
    EXPECT_EQ(h.s.save_file_name, c.file);
    EXPECT_FALSE(h.s.game_saved);
    const std::vector<std::string> rows = h.platform.screen_rows_text();
    ASSERT_EQ(rows.size(), static_cast<size_t>(2 * c.prompts));
    for (int i = 0; i < c.prompts; ++i) {
      EXPECT_EQ(rows[static_cast<size_t>(2 * i)], "");  // a blank line before each question
      EXPECT_EQ(rows[static_cast<size_t>(2 * i + 1)].rfind("> What is your first name?", 0), 0u);
    }
  }
}

// A new game sets position and counters, deals nothing again, and starts play
// with the welcome, the location and an end of turn.
TEST(Startup, NewGameKeepsTheDealAndStartsAtTheEndOfTurn) {
  GameHarness h;
  const auto points = h.s.object_points;
  h.place_player(room::kBreakRoom);
  h.s.bonus_total = 40;
  h.s.death_count = 3;
  h.s.stalactite_pulls = 2;
  h.s.coffee_servings = 1;
  h.s.background_color = 4;
  h.s.object_location[obj::kRat] = room::kBreakRoom;
  h.s.command.previous_line = "GET KNIFE";
  h.s.command.pronoun_noun = "KNIFE";
  h.platform.add_keys(" ");
  EXPECT_EQ(h.game.new_game(), Next::NextTurn);
  EXPECT_EQ(h.s.current_room, room::kScoringRoom);
  EXPECT_EQ(h.s.next_room, room::kScoringRoom);
  EXPECT_EQ(h.s.bonus_total, 0);
  EXPECT_EQ(h.s.death_count, 0);
  EXPECT_EQ(h.s.stalactite_pulls, 0);
  EXPECT_EQ(h.s.coffee_servings, 0);
  EXPECT_GE(h.s.rat_countdown, 26);
  EXPECT_LE(h.s.rat_countdown, 55);
  EXPECT_EQ(h.s.object_location[obj::kRat], kNowhere);
  EXPECT_EQ(h.s.background_color, 1);
  EXPECT_EQ(h.s.object_points, points);
  EXPECT_EQ(h.s.command.previous_line, "");
  EXPECT_EQ(h.s.command.pronoun_noun, "KNIFE");  // survives a new start of play
  EXPECT_EQ(h.s.object_description[kPlayer], "MARY");
  EXPECT_EQ(h.s.object_noun[kPlayer], "ME ");
  EXPECT_EQ(h.platform.row_text(1),
            "MARY, you are at the southern edge of a vast, flat field of brown dirt.");
}

TEST(Startup, WelcomeFillsFortyThreeRows) {
  GameHarness h;
  h.s.background_color = 4;
  h.platform.set_scroll_band(10, 50);                // left over from a location display
  EXPECT_THROW(h.game.show_welcome(), ProgramExit);  // waits for Space or Enter
  EXPECT_EQ(h.s.background_color, 1);
  const std::vector<std::string> rows = h.platform.screen_rows_text();
  ASSERT_EQ(rows.size(), 43u);
  EXPECT_EQ(rows[0], "Welcome to Grimewell, MARY!");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "You seek to undertake an epic quest for fortune and adventure, in a cave of");
  EXPECT_EQ(rows[10], "game, locate and collect all the items needed to score 300 points.");
  EXPECT_EQ(rows[38], "your current score.");
  EXPECT_EQ(rows[39], "");
  EXPECT_EQ(rows[40], "Use the HELP command to see these instructions again during play.");
  EXPECT_EQ(rows[42], std::string(42, ' ') + " Press space bar or Enter to begin...");
  EXPECT_EQ(h.platform.cell(1, 1).fg, 15);
  EXPECT_EQ(h.platform.cell(1, 1).bg, 1);
  EXPECT_EQ(h.platform.cell(3, 1).fg, 7);
  EXPECT_EQ(h.platform.cell(43, 44).fg, 23);
}

TEST(Startup, HelpKeepsTheColoursInForceAndCostsNoTurn) {
  GameHarness h;
  h.s.background_color = 4;
  h.platform.set_colors(15, 4);  // the rat's red screen
  EXPECT_THROW(h.game.help(), ProgramExit);
  std::vector<std::string> rows = h.platform.screen_rows_text();
  ASSERT_EQ(rows.size(), 40u);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[1], "You seek to undertake an epic quest for fortune and adventure, in a cave of");
  EXPECT_EQ(rows[37], "your current score.");
  EXPECT_EQ(rows[39], std::string(39, ' ') + " Press space bar or Enter to continue...");
  EXPECT_EQ(h.platform.cell(2, 1).fg, 15);
  EXPECT_EQ(h.platform.cell(2, 1).bg, 4);

  GameHarness after;
  after.platform.add_keys("\r");
  EXPECT_EQ(after.game.help(), Next::CommandPrompt);
  EXPECT_EQ(after.platform.row_text(1),
            "MARY, you are at the southern edge of a vast, flat field of brown dirt.");
}

}  // namespace
}  // namespace grimewell::game
