// Keyboard, clock, random numbers, pacing, program end and the transcript of
// the headless platform.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace gp = grimewell::platform;

namespace {

gp::HeadlessOptions with_keys(std::string keys, std::ostream* transcript = nullptr) {
  gp::HeadlessOptions o;
  o.keys = std::move(keys);
  o.transcript = transcript;
  return o;
}

TEST(KeyRing, HoldsFifteenAndLosesTheSixteenth) {
  gp::HeadlessPlatform p;
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(p.push_key(std::string(1, static_cast<char>('a' + i))));
  EXPECT_FALSE(p.push_key("z"));
  EXPECT_FALSE(p.push_key(std::string("\0H", 2)));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(p.poll_key(), std::string(1, static_cast<char>('a' + i)));
  EXPECT_EQ(p.poll_key(), "");
  // An extended key takes one slot and comes back as its two bytes.
  EXPECT_TRUE(p.push_key(std::string("\0H", 2)));
  EXPECT_EQ(p.poll_key(), std::string("\0H", 2));
}

TEST(LineReader, EchoesEndsOnEnterAndHandlesBackspace) {
  struct Case {
    const char* name;
    std::string keys;
    std::string line;
  };
  const Case cases[] = {
      {"plain", "get knife\n", "get knife"},
      {"backspace", "AB\bC\n", "AC"},
      {"backspace on an empty line", "\b\bN\n", "N"},
      {"control keys ignored",
       std::string("A\0\x1b"
                   "B\n",
                   5),
       "AB"},
      {"empty", "\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gp::HeadlessPlatform p(with_keys(c.keys));
    p.set_screen_size(80, 50);
    p.print("? ");
    EXPECT_EQ(p.read_line(), c.line);
    std::string shown = "? " + c.line;
    shown.erase(shown.find_last_not_of(' ') + 1);
    EXPECT_EQ(p.row_text(1), shown);
    EXPECT_EQ(p.cursor_row(), 2);
    EXPECT_EQ(p.cursor_col(), 1);
  }
}

TEST(LineReader, KeepsItsBoundUnderThousandsOfKeys) {
  gp::HeadlessPlatform p(with_keys(std::string(5000, 'x') + "\b\n"));
  p.set_screen_size(80, 50);
  const std::string line = p.read_line();
  EXPECT_EQ(line.size(), gp::PlatformBase::kMaxLineLength - 1);
  EXPECT_EQ(p.row_text(4), std::string(254 - 240, 'x'));
  EXPECT_EQ(p.row_text(5), "");
}

// Records whether the text cursor shows each time the game waits for a key.
class CursorWatch : public gp::PlatformBase {
 public:
  explicit CursorWatch(std::string keys)
      : PlatformBase(".", std::make_unique<WatchedKeys>(std::move(keys), this),
                     std::make_unique<gp::VirtualClock>()) {}
  int32_t load_font(const std::string&, int, const std::string&) override { return 0; }
  std::vector<bool> shown_at_waits;

 private:
  class WatchedKeys : public gp::ScriptedKeys {
   public:
    WatchedKeys(std::string keys, CursorWatch* platform)
        : ScriptedKeys(std::move(keys), nullptr, nullptr), platform_(platform) {}
    std::string wait_for_key() override {
      platform_->shown_at_waits.push_back(platform_->snapshot().cursor_visible());
      return ScriptedKeys::wait_for_key();
    }

   private:
    CursorWatch* platform_ = nullptr;
  };
};

TEST(LineReader, ShowsTheCursorOnlyWhileItWaitsForKeys) {
  struct Case {
    const char* name;
    std::string keys;
    bool script_ends_in_line;
  };
  const Case cases[] = {
      {"line entered", "ab\b\n", false},
      {"script ends inside the line", "ab", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CursorWatch p(c.keys);
    EXPECT_FALSE(p.snapshot().cursor_visible());
    if (c.script_ends_in_line) {
      EXPECT_THROW(p.read_line(), gp::ProgramExit);
    } else {
      EXPECT_EQ(p.read_line(), "a");
    }
    ASSERT_FALSE(p.shown_at_waits.empty());
    EXPECT_EQ(p.shown_at_waits, std::vector<bool>(p.shown_at_waits.size(), true));
    EXPECT_FALSE(p.snapshot().cursor_visible());
  }
  // A single-key wait after a line shows no cursor.
  CursorWatch p("a\nk");
  p.read_line();
  p.shown_at_waits.clear();
  EXPECT_EQ(p.wait_for_key(""), "K");
  EXPECT_EQ(p.shown_at_waits, std::vector<bool>{false});
}

TEST(Transcript, CursorLeavesTheSnapshotsAlone) {
  std::ostringstream out;
  gp::HeadlessPlatform p(with_keys("go\n", &out));
  p.print("? ");
  p.read_line();
  EXPECT_EQ(out.str(), "@@ line\n?\n@@ typed\n? go\n");
}

TEST(Keys, ScriptedKeysArriveOnlyWhenAWaitAsksAndSurviveAFlush) {
  gp::HeadlessPlatform p(with_keys("qy\nrest\n"));
  EXPECT_EQ(p.poll_key(), "");  // nobody waited yet
  EXPECT_EQ(p.wait_for_key(""), "Q");
  while (!p.poll_key().empty()) {
  }  // a flush of pending keys loses nothing scripted
  EXPECT_EQ(p.wait_for_key(""), "Y");
  EXPECT_EQ(p.wait_for_key(""), "\r");  // LF is Enter
  EXPECT_EQ(p.read_line(), "rest");
  EXPECT_EQ(p.keys_left(), 0u);
}

TEST(Random, FollowsTheRecurrenceFromAGivenSeed) {
  gp::HeadlessOptions o;
  o.seed = 123456;
  gp::HeadlessPlatform p(o);
  p.randomize_from_clock();
  EXPECT_EQ(p.rng_state(), 123456u);
  uint64_t state = 123456;
  for (int i = 0; i < 1000; ++i) {
    state = (state * 16598013 + 12820163) % 16777216;
    ASSERT_EQ(p.random_unit(), static_cast<float>(state) / 16777216.0f) << i;
  }
  gp::HeadlessPlatform zero;
  zero.set_rng_state(0);
  EXPECT_EQ(zero.random_unit(), 12820163.0f / 16777216.0f);
}

TEST(Random, SeedsFromTheClockTicks) {
  gp::HeadlessOptions o;
  o.start_seconds_since_midnight = 3600;  // 65520 ticks
  gp::HeadlessPlatform p(o);
  p.randomize_from_clock();
  EXPECT_EQ(p.rng_state(), 65520u);
}

TEST(Clock, TimerStepsAndDelaysOnTheVirtualClock) {
  gp::HeadlessOptions o;
  o.start_seconds_since_midnight = 100;
  gp::HeadlessPlatform p(o);
  EXPECT_DOUBLE_EQ(p.seconds_since_midnight(), std::floor(100 * 18.2) / 18.2);
  p.delay(0.5);
  p.delay(0.02);
  EXPECT_DOUBLE_EQ(p.virtual_seconds(), 0.52);
  const double ticks = p.seconds_since_midnight() * 18.2;
  EXPECT_NEAR(ticks, std::round(ticks), 1e-6);  // whole ticks only
}

// Pacing sleeps on the (virtual) clock instead of spinning: N passes at 30 a
// second take N/30 s of clock time and no real time.
TEST(Clock, PacingHoldsPassesToTheirRate) {
  gp::VirtualClock clock;
  gp::Pacer pacer(clock);
  for (int i = 0; i < 90; ++i) pacer.pace(30);
  EXPECT_NEAR(clock.now_s(), 3.0, 1e-9);
  // Time spent elsewhere counts toward the next pass.
  clock.sleep_for(1.0);
  pacer.pace(30);
  EXPECT_NEAR(clock.now_s(), 4.0, 1e-9);

  // A single-key wait makes one paced pass for every key it is handed.
  gp::HeadlessPlatform p(with_keys("abcy"));
  EXPECT_EQ(p.wait_for_key("Y"), "Y");
  EXPECT_NEAR(p.virtual_seconds(), 4.0 / 30, 1e-9);
}

TEST(Transcript, SnapshotsAtEachWaitWhenTheScreenChanged) {
  std::ostringstream out;
  gp::HeadlessPlatform p(with_keys("ab\ny", &out));
  p.set_screen_size(80, 50);
  p.print("Sound (y/n)?");
  p.newline();
  p.delay(0.5);
  p.delay(0.5);  // unchanged screen: no second snapshot
  p.print("\xC4\xC4   ");
  p.print("? ");
  p.read_line();
  EXPECT_EQ(p.wait_for_key(""), "Y");
  EXPECT_THROW(p.wait_for_key(""), gp::ProgramExit);
  EXPECT_TRUE(p.script_ended());
  EXPECT_EQ(out.str(),
            "@@ delay 0.5\n"
            "Sound (y/n)?\n"
            "@@ line\n"
            "Sound (y/n)?\n"
            "\u2500\u2500   ?\n"
            "@@ typed\n"
            "Sound (y/n)?\n"
            "\u2500\u2500   ? ab\n"
            "@@ eof\n");
}

// Each snapshot shows the screen as it is, however it changed since the last
// one: rows are converted again only where their cells changed, so a row kept
// from before by mistake would show here. Random printing (characters beyond
// ASCII included), typed lines with Backspace, scrolling, clearing and
// resizing, a wait after each change, from a fixed seed.
TEST(Transcript, EverySnapshotIsTheScreenAsItIs) {
  std::ostringstream out;
  gp::HeadlessPlatform p(with_keys("", &out));
  p.set_screen_size(80, 50);
  std::mt19937 random(1984);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // Any byte but '@' (no row may look like a snapshot's label) and the line
  // break.
  const auto some_text = [&pick] {
    std::string text(static_cast<std::size_t>(pick(1, 90)), ' ');
    for (char& c : text) {
      do {
        c = static_cast<char>(pick(1, 255));
      } while (c == '@' || c == '\n');
    }
    return text;
  };
  std::size_t read_up_to = 0;
  std::string last_rows;  // the rows of the last snapshot printed
  for (int step = 0; step < 3000; ++step) {
    switch (pick(0, 9)) {
      case 0:
        p.newline();
        break;
      case 1:
        p.clear_screen();
        break;
      case 2:
        p.set_screen_size(pick(0, 4) == 0 ? 40 : 80, pick(0, 4) == 0 ? 25 : 50);
        break;
      case 3: {
        const int first = pick(1, p.screen_rows());
        p.set_scroll_band(first, pick(first, p.screen_rows()));
        break;
      }
      case 4:
        p.clear_scroll_band();
        break;
      case 5:
        p.move_cursor(pick(1, p.screen_rows()), pick(1, p.screen_cols()));
        break;
      case 6:
        p.add_keys(some_text().substr(0, 20) +
                   std::string(static_cast<std::size_t>(pick(0, 25)), '\b') + "\n");
        p.read_line();
        break;
      default:
        p.set_colors(pick(0, 31), pick(0, 7));
        p.print(some_text());
        break;
    }
    p.delay(0.25);
    // What this step printed: its last snapshot's rows follow its last label.
    const std::string printed = out.str().substr(read_up_to);
    read_up_to = out.str().size();
    if (!printed.empty()) {
      const std::size_t label = ("\n" + printed).rfind("\n@@ ");
      ASSERT_NE(label, std::string::npos) << printed;
      last_rows = printed.substr(printed.find('\n', label) + 1);
    }
    ASSERT_EQ(last_rows, p.screen_text()) << "step " << step;
  }
}

TEST(Transcript, ScriptEndingInsideALineShowsWhatWasTyped) {
  std::ostringstream out;
  gp::HeadlessPlatform p(with_keys("MAR", &out));
  p.print("? ");
  EXPECT_THROW(p.read_line(), gp::ProgramExit);
  EXPECT_EQ(out.str(), "@@ line\n?\n@@ typed\n? MAR\n@@ eof\n");
}

TEST(ProgramEnd, PrintsTheMessageWaitsForAKeyAndExits) {
  std::ostringstream out;
  gp::HeadlessPlatform p(with_keys("x", &out));
  p.set_screen_size(80, 50);
  p.print("Goodbye.");
  try {
    p.end_program();
    FAIL() << "end_program returned";
  } catch (const gp::ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
  EXPECT_TRUE(p.program_ended());
  EXPECT_FALSE(p.script_ended());
  EXPECT_EQ(out.str(), "@@ key\nGoodbye.\nPress any key to continue\n@@ end\n");
}

TEST(Sound, LogsAndWaitsOnTheVirtualClock) {
  std::ostringstream out;
  gp::HeadlessOptions o = with_keys("", &out);
  o.sound_log = true;
  gp::HeadlessPlatform p(o);
  p.play_tone(554, 2);
  p.play_tone(440, 0.7f);
  p.play_music("MFT120O4L4C");
  p.beep();
  EXPECT_EQ(out.str(), "~ tone 554 2\n~ tone 440 0.7\n~ play MFT120O4L4C\n~ tone 900 5\n");
  EXPECT_EQ(p.tones().front(), (gp::ToneCall{554, 2}));
  EXPECT_GT(p.audio().samples_enqueued(), 0);

  gp::HeadlessPlatform timed;
  timed.play_tone(440, 18.2);  // one second of sound: the caller waits 0.95 - 0.25 s
  EXPECT_NEAR(timed.virtual_seconds(), 0.7, 1e-9);

  gp::HeadlessOptions silent;
  silent.audio_working = false;
  gp::HeadlessPlatform mute(silent);
  mute.play_tone(440, 18.2);
  mute.play_music("L1CDEFG");
  EXPECT_EQ(mute.virtual_seconds(), 0);
  EXPECT_EQ(mute.audio().samples_enqueued(), 0);
}

TEST(Screen, SetSizeRestoresTheBuiltInFont) {
  gp::HeadlessPlatform p;
  p.set_screen_size(40, 25);
  const int32_t font = p.load_font("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", 18,
                                   "monospace, bold");
  ASSERT_GT(font, 0);
  p.select_font(font);
  EXPECT_EQ(p.selected_font(), font);
  p.set_screen_size(40, 25);
  EXPECT_EQ(p.selected_font(), 0);
  EXPECT_EQ(p.screen_cols(), 40);
}

}  // namespace
