// QUIT and its farewell, the SOUND switch and the hidden sound player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "puzzle_harness.h"

namespace grimewell::game {
namespace {

using platform::ProgramExit;
using platform::ToneCall;
using testing::PuzzleGame;

// These two texts are matched as whole screen rows or substrings throughout the file, so a change
// to either wording must be made here and in the game together.
constexpr const char* kQuestion = "Are you sure you want to quit now?";
constexpr const char* kFarewell = "Thank you for playing Grimewell. Come back soon.";
// The single tone that QUIT and SOUND emit when sound is on; the recorded tone lists are compared
// with it field by field.
const ToneCall kBeep{900, 5};

TEST(Quit, AnsweredNoPromptsAgainWithNothingChanged) {
  for (const bool sound_on : {true, false}) {
    SCOPED_TRACE(sound_on ? "sound on" : "sound off");
    PuzzleGame g(room::kMuddyTunnelWestEnd);
    g.s.sound_on = sound_on;
    // quit() is called directly rather than through type(), so its keys are queued on the
    // platform; the space, the carriage return and the question mark are passed over and only the
    // final "n" answers.
    g.platform.add_keys("q \r?n");  // other keys are ignored
    const int rat_before = g.s.rat_countdown;
    // Returning CommandPrompt and leaving the rat countdown as it was shows that answering no
    // costs no turn.
    EXPECT_EQ(g.game.quit(), Next::CommandPrompt);
    EXPECT_EQ(g.s.rat_countdown, rat_before);
    EXPECT_FALSE(g.shown(kFarewell));
    // The beep before the question follows the switch.
    EXPECT_EQ(g.platform.tones(),
              sound_on ? std::vector<ToneCall>{kBeep} : std::vector<ToneCall>{});
    // Only the score line, a blank and the question remain; neither the ignored keys nor the
    // answer leave anything on the screen.
    const std::vector<std::string> rows = g.platform.screen_rows_text();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "You currently have 0 out of 300 points.");
    EXPECT_EQ(rows[1], "");
    EXPECT_EQ(rows[2], kQuestion);
  }
}

// "y" answers the question and the space answers the closing key wait; ProgramExit escapes because
// nothing here catches it the way type() does.
TEST(Quit, AnsweredYesSaysFarewellAndEndsTheProgram) {
  PuzzleGame g(room::kMuddyTunnelWestEnd);
  g.platform.add_keys("y ");
  EXPECT_THROW(g.game.quit(), ProgramExit);
  EXPECT_TRUE(g.platform.program_ended());
  const std::vector<std::string> rows = g.platform.screen_rows_text();
  // Rows 0 and 1 hold the score line and its blank, as when the answer is no.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[2], kQuestion);
  EXPECT_EQ(rows[3], "");
  EXPECT_EQ(rows[4], kFarewell);
  EXPECT_EQ(rows[5], "");
  EXPECT_EQ(rows[6], "Press any key to continue");
}

TEST(Quit, WithTheRatInTheRoomPraisesValourFirst) {
  PuzzleGame g(room::kMuddyTunnelWestEnd);
  // With the rat present, two extra rows come first, so the question moves down to row 4 of five.
  g.rat_arrives();
  g.platform.add_keys("n");
  EXPECT_EQ(g.game.quit(), Next::CommandPrompt);
  const std::vector<std::string> rows = g.platform.screen_rows_text();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], "Such valor. Future generations will tell tales of your legendary bravery.");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "You currently have 0 out of 300 points.");
  EXPECT_EQ(rows[4], kQuestion);
}

TEST(Quit, AllPointsInRoom30WinInsteadOfAsking) {
  PuzzleGame g(room::kScoringRoom);
  // Objects 1 through 51 are scanned, and every one with positive points is moved into the scoring
  // room, which makes quit() go to the win instead of the question; the single space answers the
  // win's key wait.
  for (int o = 1; o <= 51; ++o) {
    if (g.s.object_points[o] > 0) g.s.object_location[o] = room::kScoringRoom;
  }
  g.platform.add_keys(" ");
  EXPECT_THROW(g.game.quit(), ProgramExit);
  EXPECT_FALSE(g.shown(kQuestion));
  EXPECT_FALSE(g.shown(kFarewell));
}

TEST(Quit, ThroughTheTurnLoopNoTurnPasses) {
  PuzzleGame g(room::kMuddyTunnelWestEnd);
  // "exit" reaches the same verb through the parser; turns_passed() staying at 0 shows the
  // countdown was not decremented.
  g.type("exit\nn");
  EXPECT_EQ(g.turns_passed(), 0);
  EXPECT_TRUE(g.shown(kQuestion));
}

TEST(SoundCommand, SwitchesAndReports) {
  struct Case {
    bool before;
    const char* noun;
    bool after;
  };
  // Only ON and OFF change the switch in these cases; a prefix such as OF, a longer word such as
  // ONWARD, an unknown word or no noun leaves it as it was and reports it.
  for (const Case& c : {Case{false, "ON", true}, Case{true, "OFF", false}, Case{true, "FOO", true},
                        Case{false, "OF", false}, Case{false, "", false}, Case{true, "", true},
                        Case{false, "ONWARD", false}}) {
    SCOPED_TRACE(std::string(c.before ? "on " : "off ") + c.noun);
    PuzzleGame g(room::kMuddyTunnelWestEnd);
    g.s.sound_on = c.before;
    // The noun is set directly, so only the verb is exercised, not the parser.
    g.s.command.noun = c.noun;
    EXPECT_EQ(g.game.sound(), Next::CommandPrompt);
    EXPECT_EQ(g.s.sound_on, c.after);
    const bool on = c.after;
    // The report is on row 1 and is followed by the beep only when sound ends up on; for example,
    // the off-and-"OF" case stays off and records no tone.
    EXPECT_EQ(g.platform.row_text(1), on ? "Sounds are on." : "Sounds are off.");
    EXPECT_EQ(g.platform.tones(), on ? std::vector<ToneCall>{kBeep} : std::vector<ToneCall>{});
  }
}

TEST(SoundCommand, BeepIsASynonymAndTakesNoTurn) {
  PuzzleGame g(room::kMuddyTunnelWestEnd);
  // A bare "sound" reports and beeps again, which gives the second beep; none of the three
  // commands takes a turn.
  g.type("beep on\nsound\n");
  EXPECT_TRUE(g.s.sound_on);
  EXPECT_EQ(g.platform.tones(), (std::vector<ToneCall>{kBeep, kBeep}));
  g.command("sound off");
  EXPECT_FALSE(g.s.sound_on);
  EXPECT_EQ(g.turns_passed(), 0);
}

const std::vector<std::string> kMenu = {"HIDDEN SOUND PLAYER!",
                                        "",
                                        "1. DeadSound",
                                        "2. FallSound",
                                        "3. Fanfare",
                                        "4. RatSound",
                                        "5. RatWarnSound",
                                        "6. RunAwaySound",
                                        "7. ThiefSound",
                                        "8. WinSound",
                                        "",
                                        "9. QUIT"};

// The macro strings are compared byte for byte with what the platform recorded.
const char* const kFanfare = "T250 MB O2 L8 C# F# A# L4 O3 C# L8 O2 A# L2 O3 C#";
const char* const kThief =
    "T180 O0 L2 D L6 E L3 F L3 D L32 AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+A";

TEST(SoundPlayer, KeysPlayTheirCuesUntilNine) {
  PuzzleGame g(room::kMuddyTunnelWestEnd);
  g.s.sound_on = false;  // the player switches sound on itself
  g.platform.print("left over from before");
  // Letters, Enter and a zero byte only redraw; 3 twice gives two fanfares,
  // and after them the thief's tune plays in the background too.
  g.platform.add_keys(std::string("aZ\r") + '\0' + "337" + "5" + "9" + " ");
  EXPECT_THROW(g.game.run_sound_player(), ProgramExit);
  EXPECT_TRUE(g.platform.program_ended());
  EXPECT_TRUE(g.s.sound_on);
  EXPECT_EQ(g.platform.macros(), (std::vector<std::string>{kFanfare, kFanfare, kThief}));
  EXPECT_EQ(g.platform.tones().size(), 18u);  // the rat's warning: nine buzzes, nine rests

  std::vector<std::string> rows = g.platform.screen_rows_text();
  // The line printed before the player started is gone, so the player clears the screen before
  // drawing its menu.
  ASSERT_EQ(rows.size(), kMenu.size() + 1);
  EXPECT_EQ(rows.back(), "Press any key to continue");
  rows.pop_back();
  EXPECT_EQ(rows, kMenu);
}

TEST(SoundPlayer, EachToneCueOnItsKey) {
  struct Case {
    char key;
    size_t tones;
    ToneCall first;
  };
  // Each of these keys plays plain tones, checked by their count and the first one, and queues no
  // macro.
  for (const Case& c :
       {Case{'1', 52, {700, 0.7}}, Case{'2', 41, {1200, 1.2}}, Case{'4', 6, {37, 6}},
        Case{'5', 18, {38, 1}}, Case{'6', 200, {40, 0.08}}}) {
    SCOPED_TRACE(c.key);
    PuzzleGame g(room::kMuddyTunnelWestEnd);
    // The cue's key, then 9 to leave and a space for the closing wait.
    g.platform.add_keys(std::string(1, c.key) + "9 ");
    EXPECT_THROW(g.game.run_sound_player(), ProgramExit);
    ASSERT_EQ(g.platform.tones().size(), c.tones);
    EXPECT_EQ(g.platform.tones()[0], c.first);
    EXPECT_TRUE(g.platform.macros().empty());
  }
  // The win tune plays in the background; 9 ends the program at once, long
  // before the 2.24 s tune is over.
  PuzzleGame g(room::kMuddyTunnelWestEnd);
  g.platform.add_keys("89 ");
  EXPECT_THROW(g.game.run_sound_player(), ProgramExit);
  // The virtual clock staying under a second while more than a second of audio is still queued
  // shows that the tune was not waited on.
  EXPECT_LT(g.platform.virtual_seconds(), 1.0);
  EXPECT_GT(g.platform.audio().queued_seconds(), 1.0);
  EXPECT_EQ(g.platform.macros(),
            std::vector<std::string>{
                "T250 MB O0 L8 A O1 D F# L4 A L8 F# L3 A O2 L8 A O3 D F# L4 A L8 F# L2 A"});
}

}  // namespace
}  // namespace grimewell::game
