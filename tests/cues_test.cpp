// The eight sound cues, on a platform that records every tone, string and
// delay and plays the queue on a virtual clock.
#include "sound/cues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/sound_system.h"

namespace grimewell::sound {
namespace {

using platform::AudioOutput;
using platform::SoundSystem;

// The same rate is reported to the sound system and used to turn sample counts into seconds, so
// the two always agree.
constexpr int kRateHz = 44100;

// Plays in virtual time: what is queued ends at `end_s`, the clock is `now_s`.
class VirtualOutput : public AudioOutput {
 public:
  // Holds a reference to the platform's clock, so this output must not outlive the platform that
  // owns now_s.
  explicit VirtualOutput(const double& now_s) : now_s_(now_s) {}
  bool working() const override { return true; }
  int sample_rate_hz() const override { return kRateHz; }
  void enqueue(std::vector<int16_t> samples) override {
    // New samples start at the later of the queue's end and the clock, which leaves a gap if the
    // queue ran dry. For example, with end_s 1.0, now 1.5 and 4410 samples, end_s becomes 1.6 and
    // last_queued_s 0.1.
    end_s = std::max(end_s, now_s_) + static_cast<double>(samples.size()) / kRateHz;
    last_queued_s = end_s - now_s_;
  }
  // The result is clamped at zero once the clock has passed the end of everything queued.
  double queued_seconds() const override { return std::max(0.0, end_s - now_s_); }
  double end_s = 0;
  double last_queued_s = 0;  // sound ahead right after the last enqueue

 private:
  const double& now_s_;
};

// One recorded play_tone call, with its length in ticks exactly as passed; the defaulted equality
// lets whole vectors of tones be compared.
struct Tone {
  double freq_hz;
  double ticks;
  bool operator==(const Tone&) const = default;
};

// Only the sound and time services matter to the cues; the rest is inert.
class SoundOnlyPlatform : public platform::Platform {
 public:
  void set_title(const std::string&) override {}
  void set_icon() override {}
  void set_smooth_scaling(bool) override {}
  int32_t load_font(const std::string&, int, const std::string&) override { return 0; }
  void select_font(int32_t) override {}
  void set_screen_size(int, int) override {}
  void clear_screen() override {}
  void set_colors(int, int) override {}
  void set_foreground(int) override {}
  void move_cursor(int, int) override {}
  int cursor_row() const override { return 1; }
  int cursor_col() const override { return 1; }
  void print(const std::string&) override {}
  void newline() override {}
  void print_number(double) override {}
  void tab(int) override {}
  void print_picture(const std::string&, double) override {}
  void set_scroll_band(int, int) override {}
  void clear_scroll_band() override {}
  int screen_rows() const override { return 50; }
  int screen_cols() const override { return 80; }
  std::string poll_key() override { return ""; }
  std::string wait_for_key(std::string_view) override { return ""; }
  std::string read_line() override { return ""; }
  // Reports the virtual clock, so a cue that measures time sees only the time that delays and the
  // sound system added.
  double seconds_since_midnight() override { return now_s; }
  // Every delay is logged and moves the clock forward by exactly its length.
  void delay(double seconds) override {
    delays_s.push_back(seconds);
    now_s += seconds;
  }
  void randomize_from_clock() override {}
  float random_unit() override { return 0; }
  // Records the call, then forwards it to the sound system so the output's queue timing reflects
  // the tone.
  void play_tone(double freq_hz, double length_ticks) override {
    tones.push_back({freq_hz, length_ticks});
    sound_system.play_tone(freq_hz, length_ticks);
  }
  // Routed through play_tone, so a beep is recorded as a 900 Hz, 5-tick tone; the death report
  // tests count beeps this way.
  void beep() override { play_tone(900, 5); }
  // Records the macro, then forwards it to the sound system, which queues it on the virtual
  // output.
  void play_music(const std::string& macro) override {
    strings.push_back(macro);
    sound_system.play_music(macro);
  }
  void open_for_input(const std::string&) override {}
  std::string read_text_field() override { return ""; }
  double read_number_field() override { return 0; }
  int16_t read_int16_field() override { return 0; }
  void close_input() override {}
  void open_for_output(const std::string&) override {}
  void write_line(const std::string&) override {}
  void close_output() override {}
  void discard_output() override {}
  void delete_file(const std::string&) override {}
  std::string os_tags() const override { return "[LINUX]"; }
  std::string environment_variable(const std::string&) const override { return ""; }
  // Throws instead of exiting, so a test can catch the end of the program.
  [[noreturn]] void end_program() override { throw platform::ProgramExit{}; }

  // Members are initialised in declaration order. output reads now_s and sound_system is built
  // from output, so these declarations must stay in this order.
  double now_s = 0;
  std::vector<double> delays_s;
  std::vector<Tone> tones;
  std::vector<std::string> strings;
  VirtualOutput output{now_s};
  // The callback advances now_s by whatever seconds it is given. Time the sound system spends
  // waiting therefore moves the clock without showing up in delays_s.
  SoundSystem sound_system{output, [this](double seconds) { now_s += seconds; }};
};

using Cue = void (*)(platform::Platform&, bool);

struct NamedCue {
  const char* name;
  Cue cue;
};

// All eight cues, so a check over this list covers every one.
const std::vector<NamedCue> kAllCues = {
    {"play_rat_arrival", play_rat_arrival},
    {"play_rat_warning", play_rat_warning},
    {"play_death", play_death},
    {"play_fall", play_fall},
    {"play_run_away", play_run_away},
    {"play_fanfare", play_fanfare},
    {"play_thief", play_thief},
    {"play_win", play_win},
};

const char* const kFanfare = "T250 MB O2 L8 C# F# A# L4 O3 C# L8 O2 A# L2 O3 C#";
const char* const kThief =
    "T180 O0 L2 D L6 E L3 F L3 D L32 AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+A";
const char* const kWin = "T250 MB O0 L8 A O1 D F# L4 A L8 F# L3 A O2 L8 A O3 D F# L4 A L8 F# L2 A";

// Returns an empty list for the cues that play strings instead of tones.
std::vector<Tone> expected_tones(const std::string& name) {
  std::vector<Tone> tones;
  if (name == "play_rat_arrival") {
    for (int i = 0; i < 3; ++i) tones.insert(tones.end(), {{37, 6}, {50, 6}});
  } else if (name == "play_rat_warning") {
    // Nine pairs that alternate a 38 Hz entry with a 0 Hz entry, each one tick long, for 18
    // entries and 18 ticks.
    for (int i = 0; i < 9; ++i) tones.insert(tones.end(), {{38, 1}, {0, 1}});
  } else if (name == "play_death") {
    // The length in ticks is the frequency divided by 1000. 700 down to 200 in steps of 10 gives
    // 51 tones totalling 22.95 ticks, and the final low tone brings the sum to 28.95.
    for (int f = 700; f >= 200; f -= 10) tones.push_back({double(f), f / 1000.0});
    tones.push_back({38, 6});
  } else if (name == "play_fall") {
    // 1200 down to 400 in steps of 20 gives 41 tones averaging 800 Hz, for 32.8 ticks.
    for (int f = 1200; f >= 400; f -= 20) tones.push_back({double(f), f / 1000.0});
  } else if (name == "play_run_away") {
    // 149 tones of 0.08 ticks (11.92 ticks), then 51 of 0.04 (2.04 ticks): 200 tones and 13.96
    // ticks, with 3000 Hz appearing in both runs.
    for (int f = 40; f <= 3000; f += 20) tones.push_back({double(f), 0.08});
    for (int f = 3000; f <= 4000; f += 20) tones.push_back({double(f), 0.04});
  }
  return tones;
}

TEST(Cues, ToneRuns) {
  struct Case {
    const char* name;
    Cue cue;
    size_t count;
    double nominal_ticks;
  };
  for (const Case& c :
       {Case{"play_rat_arrival", play_rat_arrival, 6, 36},
        Case{"play_rat_warning", play_rat_warning, 18, 18},
        Case{"play_death", play_death, 52, 28.95}, Case{"play_fall", play_fall, 41, 32.8},
        Case{"play_run_away", play_run_away, 200, 13.96}}) {
    SCOPED_TRACE(c.name);
    SoundOnlyPlatform p;
    // Time passes only through the sound system's callback here, which is why delays_s stays empty
    // even though the clock moves.
    c.cue(p, true);
    EXPECT_EQ(p.tones, expected_tones(c.name));
    EXPECT_EQ(p.tones.size(), c.count);
    double ticks = 0;
    for (const Tone& t : p.tones) ticks += t.ticks;
    EXPECT_NEAR(ticks, c.nominal_ticks, 1e-9);
    EXPECT_TRUE(p.strings.empty());
    EXPECT_TRUE(p.delays_s.empty());
    // The cue returns a quarter second, plus 5 % of what lay ahead after the
    // last tone was queued, before its sound ends.
    EXPECT_NEAR(p.output.end_s - p.now_s, 0.25 + 0.05 * p.output.last_queued_s, 0.001);
  }
}

TEST(Cues, DeadSoundRunsDownToTwoHundredThenTheLowTone) {
  SoundOnlyPlatform p;
  play_death(p, true);
  ASSERT_EQ(p.tones.size(), 52u);
  // 700 / 1000 gives 0.7 ticks, and index 50 is the last step of the run, at 200 Hz.
  EXPECT_EQ(p.tones[0], (Tone{700, 0.7}));
  EXPECT_EQ(p.tones[50], (Tone{200, 0.2}));
  EXPECT_EQ(p.tones[51], (Tone{38, 6}));
}

TEST(Cues, RunAwayPlaysThreeThousandTwice) {
  SoundOnlyPlatform p;
  play_run_away(p, true);
  ASSERT_EQ(p.tones.size(), 200u);
  // Index 148 ends the first run of 149 tones, and index 149 starts the second run at the same
  // frequency.
  EXPECT_EQ(p.tones[148], (Tone{3000, 0.08}));
  EXPECT_EQ(p.tones[149], (Tone{3000, 0.04}));
  EXPECT_EQ(p.tones[199], (Tone{4000, 0.04}));
}

TEST(Cues, Strings) {
  struct Case {
    const char* name;
    Cue cue;
    const char* macro;
  };
  for (const Case& c : {Case{"play_fanfare", play_fanfare, kFanfare},
                        Case{"play_thief", play_thief, kThief}, Case{"play_win", play_win, kWin}}) {
    SCOPED_TRACE(c.name);
    SoundOnlyPlatform p;
    c.cue(p, true);
    EXPECT_EQ(p.strings, std::vector<std::string>{c.macro});
    EXPECT_TRUE(p.tones.empty());
  }
}

TEST(Cues, FanfareWaitsAQuarterSecondThenPlaysInTheBackground) {
  SoundOnlyPlatform p;
  play_fanfare(p, true);
  // The cue's only delay is the quarter second, and it is spent before the music is queued.
  EXPECT_EQ(p.delays_s, std::vector<double>{0.25});
  EXPECT_DOUBLE_EQ(p.now_s, 0.25);  // no wait for the music itself
  EXPECT_NEAR(p.output.queued_seconds(), 1.2, 0.01);
  // Two in a row: two whole fanfares, one after the other.
  play_fanfare(p, true);
  EXPECT_DOUBLE_EQ(p.now_s, 0.5);
  // The second call adds another quarter second to the clock and queues a second fanfare behind
  // the first, so about 2.4 s less the 0.25 s already played is left.
  EXPECT_NEAR(p.output.queued_seconds(), 2.4 - 0.25, 0.02);
}

TEST(Cues, ThiefSoundHoldsTheGameUntilABackgroundStringHasPlayed) {
  SoundOnlyPlatform p;
  play_thief(p, true);
  // 2.90 s nominal, a little less once each note is cut to whole cycles.
  EXPECT_NEAR(p.now_s, 0.95 * 2.90 - 0.25, 0.1);
  // The thief cue hands control back a quarter second before 95 % of its own sound has played.
  EXPECT_NEAR(p.now_s, 0.95 * p.output.end_s - 0.25, 0.001);

  // When music is already queued, play_thief returns without moving the clock.
  for (Cue background : {play_fanfare, play_win}) {
    SoundOnlyPlatform q;
    background(q, true);
    const double before_s = q.now_s;
    play_thief(q, true);
    EXPECT_DOUBLE_EQ(q.now_s, before_s);
  }
}

TEST(Cues, ToneAfterBackgroundMusicWaitsForIt) {
  for (Cue music : {play_win, play_fanfare}) {
    SoundOnlyPlatform p;
    music(p, true);
    // The rat's tones start only after the tune (2.24 s, or the fanfare).
    const double tune_s = p.output.end_s;
    ASSERT_GT(tune_s, 1.0);
    play_rat_arrival(p, true);
    // The rat's 36 ticks take about 36 / 18.2 seconds, about 1.98 s, added after the end of the
    // tune.
    EXPECT_NEAR(p.output.end_s - tune_s, 36 / 18.2, 0.1);
    EXPECT_NEAR(p.now_s, p.output.end_s - 0.25 - 0.05 * p.output.last_queued_s, 0.001);
  }
}

TEST(Cues, SilentAndImmediateWhileSoundIsOff) {
  for (const NamedCue& c : kAllCues) {
    SCOPED_TRACE(c.name);
    SoundOnlyPlatform p;
    // With sound off, no cue plays anything, waits or moves the clock.
    c.cue(p, false);
    EXPECT_TRUE(p.tones.empty());
    EXPECT_TRUE(p.strings.empty());
    EXPECT_TRUE(p.delays_s.empty());
    EXPECT_EQ(p.now_s, 0);
  }
}

}  // namespace
}  // namespace grimewell::sound
