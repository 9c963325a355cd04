// The tone generator and the music-macro player, checked on the samples they
// produce and on the waits they ask for.
#include "platform/sound_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace grimewell::platform {
namespace {

constexpr int kRateHz = 44100;

// Upward zero crossings (a sample of 0 followed by a rising one) count the
// cycles that a tone holds.
int count_cycles(const std::vector<int16_t>& samples) {
  int cycles = 0;
  for (size_t i = 0; i + 1 < samples.size(); ++i) {
    if (samples[i] <= 0 && samples[i + 1] > 0) ++cycles;
  }
  return cycles;
}

// Records what is queued; nothing plays until the test says so.
class FakeOutput : public AudioOutput {
 public:
  bool working() const override { return working_; }
  int sample_rate_hz() const override { return kRateHz; }
  void enqueue(std::vector<int16_t> samples) override {
    queued_samples += static_cast<int64_t>(samples.size());
    blocks.push_back(std::move(samples));
  }
  double queued_seconds() const override { return static_cast<double>(queued_samples) / kRateHz; }

  bool working_ = true;
  int64_t queued_samples = 0;
  std::vector<std::vector<int16_t>> blocks;
};

struct Fixture {
  FakeOutput output;
  std::vector<double> waits_s;
  SoundSystem sound{output, [this](double s) { waits_s.push_back(s); }};
};

TEST(ToneSamples, CutBackToWholeCycles) {
  struct Case {
    double freq_hz;
    double ticks;
    int cycles;
  };
  for (const Case& c : {Case{38, 1, 2}, Case{37, 6, 12}, Case{50, 6, 16}, Case{900, 5, 247}}) {
    SCOPED_TRACE(c.freq_hz);
    const std::vector<int16_t> samples = make_tone_samples(c.freq_hz, c.ticks, kRateHz);
    // Each cycle starts with a rising zero crossing; the last one closes
    // exactly at the end, so it falls outside the samples.
    EXPECT_EQ(count_cycles(samples), c.cycles);
    EXPECT_EQ(samples.size(),
              static_cast<size_t>(std::ceil(c.cycles * kRateHz / c.freq_hz - 1e-9)));
    EXPECT_LE(samples.size(), static_cast<size_t>(kRateHz * c.ticks / 18.2));
  }
  // 38 Hz for one tick lasts about 52.6 ms, not the 54.9 ms of a tick.
  EXPECT_NEAR(make_tone_samples(38, 1, kRateHz).size() / double{kRateHz}, 2.0 / 38, 1e-4);
}

TEST(ToneSamples, TriangleOfFullAmplitudeStartingAtZeroAndRising) {
  // 441 Hz at 44100 Hz: exactly 100 samples a cycle.
  const std::vector<int16_t> samples = make_tone_samples(441, 18.2, kRateHz);
  ASSERT_EQ(samples.size(), 44100u);
  EXPECT_EQ(samples[0], 0);
  EXPECT_GT(samples[1], 0);
  EXPECT_EQ(samples[25], 32767);
  EXPECT_EQ(samples[50], 0);
  EXPECT_EQ(samples[75], -32767);
  EXPECT_EQ(samples[100], 0);
  EXPECT_EQ(samples[10], std::lround(32767 * 0.4));
  EXPECT_EQ(samples[60], std::lround(32767 * -0.4));
}

TEST(ToneSamples, SilenceAndNothing) {
  const auto full = static_cast<size_t>(kRateHz * 2 / 18.2);
  const std::vector<int16_t> zero_hz = make_tone_samples(0, 2, kRateHz);
  const std::vector<int16_t> too_high = make_tone_samples(20000, 2, kRateHz);
  EXPECT_EQ(zero_hz, std::vector<int16_t>(full, 0));
  EXPECT_EQ(too_high, std::vector<int16_t>(full, 0));
  EXPECT_FALSE(make_tone_samples(19999, 2, kRateHz).empty());
  EXPECT_NE(make_tone_samples(19999, 2, kRateHz), std::vector<int16_t>(full, 0));
  // Shorter than one cycle: a single sample of silence.
  EXPECT_EQ(make_tone_samples(40, 0.08, kRateHz), std::vector<int16_t>{0});
  EXPECT_EQ(make_tone_samples(220, 0.08, kRateHz), std::vector<int16_t>{0});
  EXPECT_GT(count_cycles(make_tone_samples(240, 0.08, kRateHz)), 0);
  // Zero ticks: nothing at all; a sliver of a tick still gives one sample.
  EXPECT_TRUE(make_tone_samples(440, 0, kRateHz).empty());
  EXPECT_EQ(make_tone_samples(0, 1e-6, kRateHz).size(), 1u);
  // Values no tone can have: a frequency that is no number is silence; a
  // length beyond 65535 ticks, or no number, plays nothing.
  EXPECT_EQ(make_tone_samples(std::nan(""), 2, kRateHz), std::vector<int16_t>(full, 0));
  for (double ticks : {65535.5, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    SCOPED_TRACE(ticks);
    EXPECT_TRUE(make_tone_samples(440, ticks, kRateHz).empty());
  }
}

TEST(WaitAfterQueue, WholeMillisecondsAndNoneUnderOne) {
  struct Case {
    double queued_s;
    double wait_s;
  };
  for (const Case& c :
       {Case{2.90, 2.505}, Case{1.0, 0.7}, Case{0.2632, 0.0}, Case{0.25 / 0.95, 0.0},
        Case{0.2643, 0.001}, Case{0.3, 0.035}, Case{0.30001, 0.035}, Case{0.0, 0.0}}) {
    SCOPED_TRACE(c.queued_s);
    EXPECT_NEAR(wait_after_queue_seconds(c.queued_s), c.wait_s, 1e-9);
  }
}

TEST(MacroParse, SettingsStartAndCommands) {
  MacroSettings settings;
  EXPECT_EQ(settings.tempo_qpm, 120);
  EXPECT_EQ(settings.octave, 4);
  EXPECT_EQ(settings.length_divisor, 4);
  EXPECT_DOUBLE_EQ(settings.sounding_fraction, 7.0 / 8.0);
  EXPECT_FALSE(settings.background);
  EXPECT_EQ(settings.volume_percent, 50);

  // A quarter at T120 lasts 0.5 s; octave 4's A is 1760 Hz.
  std::vector<MacroNote> notes = parse_macro("A", settings);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NEAR(notes[0].freq_hz, 1760, 1e-9);
  EXPECT_NEAR(notes[0].length_s, 0.5, 1e-12);

  notes = parse_macro("T300 O9 L0 O2 A C#D+ L65 E MB", settings);
  EXPECT_EQ(settings.tempo_qpm, 120);     // out of range: back to 120
  EXPECT_EQ(settings.octave, 2);          // O9 ignored
  EXPECT_EQ(settings.length_divisor, 4);  // L0 and L65 ignored
  EXPECT_TRUE(settings.background);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_NEAR(notes[0].freq_hz, 440, 1e-9);
  EXPECT_NEAR(notes[1].freq_hz, 277.18, 0.005);
  EXPECT_NEAR(notes[2].freq_hz, 311.13, 0.005);
  EXPECT_NEAR(notes[3].freq_hz, 329.63, 0.005);

  parse_macro("MF", settings);
  EXPECT_FALSE(settings.background);
}

struct CueNotes {
  const char* name;
  std::string macro;
  std::vector<MacroNote> expected;  // frequency to 0.01 Hz, length to 1 ms
};

std::vector<MacroNote> thief_notes() {
  std::vector<MacroNote> notes = {{73.42, 0.667}, {82.41, 0.222}, {87.31, 0.444}, {73.42, 0.444}};
  for (int i = 0; i < 27; ++i) notes.push_back({i % 2 == 0 ? 110.0 : 116.54, 0.0417});
  return notes;
}

TEST(MacroParse, TheThreeCueStrings) {
  const std::vector<CueNotes> cues = {
      {"FANFARE",
       "T250 MB O2 L8 C# F# A# L4 O3 C# L8 O2 A# L2 O3 C#",
       {{277.18, 0.12},
        {369.99, 0.12},
        {466.16, 0.12},
        {554.37, 0.24},
        {466.16, 0.12},
        {554.37, 0.48}}},
      {"THIEFSOUND", "T180 O0 L2 D L6 E L3 F L3 D L32 AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+AA+A",
       thief_notes()},
      {"WINSOUND",
       "T250 MB O0 L8 A O1 D F# L4 A L8 F# L3 A O2 L8 A O3 D F# L4 A L8 F# L2 A",
       {{110, 0.12},
        {146.83, 0.12},
        {185.00, 0.12},
        {220, 0.24},
        {185.00, 0.12},
        {220, 0.32},
        {440, 0.12},
        {587.33, 0.12},
        {739.99, 0.12},
        {880, 0.24},
        {739.99, 0.12},
        {880, 0.48}}},
  };
  for (const CueNotes& cue : cues) {
    SCOPED_TRACE(cue.name);
    MacroSettings settings;
    const std::vector<MacroNote> notes = parse_macro(cue.macro, settings);
    ASSERT_EQ(notes.size(), cue.expected.size());
    for (size_t i = 0; i < notes.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(notes[i].freq_hz, cue.expected[i].freq_hz, 0.005);
      EXPECT_NEAR(notes[i].length_s, cue.expected[i].length_s, 0.0005);
    }
  }
}

TEST(MacroSamples, SevenEighthsAtHalfAmplitudeThenSilence) {
  MacroSettings settings;
  // 441 Hz for 0.5 s: 22050 samples, 19293 sounding (cut to 19200 = 192 cycles).
  const std::vector<int16_t> samples = make_note_samples({441, 0.5}, settings, kRateHz);
  ASSERT_EQ(samples.size(), 22050u - (19293u - 19200u));
  EXPECT_EQ(samples[25], std::lround(32767 * 0.5));
  EXPECT_EQ(samples[75], -std::lround(32767 * 0.5));
  EXPECT_EQ(count_cycles(samples), 192);
  for (size_t i = 19200; i < samples.size(); ++i) ASSERT_EQ(samples[i], 0) << i;
  EXPECT_EQ(samples.size() - 19200, 22050u - 19293u);
}

// The expected figures below are worked out by hand from the rules, not by
// the generator: a tone of d ticks has floor(44100 d / 18.2) samples before
// its cut to whole cycles; c whole cycles of f Hz take the samples up to just
// before c * 44100 / f. A note of L at tempo T lasts (60 / T) (4 / L) s; its
// sounding 7/8 (whole samples) is cut the same way and the silent rest is not.

// The shape of one note in a queued block.
struct NoteShape {
  int cycles;
  size_t sounding_samples;  // after the cut to whole cycles
  size_t silent_samples;
};

// Walks `block` note by note: each sounding part starts at 0, holds its
// cycles and is followed by exactly its run of silence.
void expect_notes(const std::vector<int16_t>& block, const std::vector<NoteShape>& notes) {
  size_t total = 0;
  for (const NoteShape& n : notes) total += n.sounding_samples + n.silent_samples;
  ASSERT_EQ(block.size(), total);
  size_t pos = 0;
  for (size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE("note " + std::to_string(i));
    const NoteShape& n = notes[i];
    const auto sounding_begin = block.begin() + static_cast<std::ptrdiff_t>(pos);
    const auto sounding_end = sounding_begin + static_cast<std::ptrdiff_t>(n.sounding_samples);
    const std::vector<int16_t> sounding(sounding_begin, sounding_end);
    EXPECT_EQ(sounding.front(), 0);
    EXPECT_GT(sounding[1], 0);
    EXPECT_EQ(count_cycles(sounding), n.cycles);
    const auto silent_end = sounding_end + static_cast<std::ptrdiff_t>(n.silent_samples);
    EXPECT_TRUE(std::all_of(sounding_end, silent_end, [](int16_t v) { return v == 0; }));
    pos += n.sounding_samples + n.silent_samples;
  }
}

TEST(SoundSystem, ToneQueuesThenWaitsByTheRule) {
  Fixture f;
  f.sound.play_tone(37, 6);
  ASSERT_EQ(f.output.blocks.size(), 1u);
  // 14538 samples, cut to 12 cycles: 12 * 44100 / 37 = 14302.7, so 14303.
  EXPECT_EQ(f.output.blocks[0].size(), 14303u);
  EXPECT_EQ(count_cycles(f.output.blocks[0]), 12);
  // 0.95 * 14303 / 44100 - 0.25 = 0.0581 s, in whole milliseconds.
  ASSERT_EQ(f.waits_s.size(), 1u);
  EXPECT_NEAR(f.waits_s[0], 0.058, 1e-12);

  // Short tones queue at once: 38 Hz for a tick is 2 cycles, 2322 samples,
  // and 0.95 * 0.0527 - 0.25 is below 1 ms.
  Fixture g;
  g.sound.play_tone(38, 1);
  ASSERT_EQ(g.output.blocks.size(), 1u);
  EXPECT_EQ(g.output.blocks[0].size(), 2322u);
  EXPECT_TRUE(g.waits_s.empty());

  // Zero ticks queue nothing and wait for nothing.
  Fixture h;
  h.sound.play_tone(440, 0);
  EXPECT_TRUE(h.output.blocks.empty());
  EXPECT_TRUE(h.waits_s.empty());
}

TEST(SoundSystem, BeepIs900HzForFiveTicks) {
  Fixture f;
  f.sound.beep();
  ASSERT_EQ(f.output.blocks.size(), 1u);
  const std::vector<int16_t>& beep = f.output.blocks[0];
  // 12115 samples hold 247.2 cycles of 49 samples: 247 * 49 = 12103.
  EXPECT_EQ(beep.size(), 12103u);
  EXPECT_EQ(count_cycles(beep), 247);
  // Full amplitude: the crest of a 49-sample cycle is at sample 12 of it.
  EXPECT_EQ(*std::max_element(beep.begin(), beep.end()), std::lround(32767 * 48.0 / 49));
}

TEST(SoundSystem, ForegroundStringWaitsBackgroundReturnsAndStaysBackground) {
  Fixture f;
  // D of octave 0 (73.42 Hz), a half note at T180: 0.667 s, 29400 samples;
  // 25725 sound, cut to 42 cycles (25229 samples), 3675 silent.
  f.sound.play_music("T180 O0 L2 D");
  ASSERT_EQ(f.output.blocks.size(), 1u);
  expect_notes(f.output.blocks[0], {{42, 25229, 3675}});
  // 0.95 * 28904 / 44100 - 0.25 = 0.3726 s.
  ASSERT_EQ(f.waits_s.size(), 1u);
  EXPECT_NEAR(f.waits_s[0], 0.372, 1e-12);
  f.sound.play_music("MB L4 C");
  EXPECT_EQ(f.waits_s.size(), 1u);
  // MB stays in force for the next string, as do the tempo, octave and length.
  f.sound.play_music("C");
  EXPECT_EQ(f.waits_s.size(), 1u);
  ASSERT_EQ(f.output.blocks.size(), 3u);
  EXPECT_EQ(f.output.blocks[2], f.output.blocks[1]);
  // C of octave 0 (65.41 Hz), a quarter at T180: 14700 samples; 12862 sound,
  // cut to 19 cycles (12811 samples), 1838 silent.
  expect_notes(f.output.blocks[1], {{19, 12811, 1838}});
  EXPECT_TRUE(f.sound.macro_settings().background);
  f.sound.play_music("MF C");
  EXPECT_EQ(f.waits_s.size(), 2u);
}

// FANFARE's notes at T250: an eighth is 5292 samples (4630 sound, 662
// silent), a quarter 10584 (9261, 1323), a half 21168 (18522, 2646).
const std::vector<NoteShape> kFanfareShapes = {
    {29, 4614, 662},     // C# of octave 2, 277.18 Hz
    {38, 4530, 662},     // F#, 369.99 Hz
    {48, 4541, 662},     // A#, 466.16 Hz
    {116, 9228, 1323},   // C# of octave 3, 554.37 Hz
    {48, 4541, 662},     // A# of octave 2
    {232, 18456, 2646},  // C# of octave 3
};
constexpr size_t kFanfareSamples = 52527;  // the sum of the above

TEST(SoundSystem, StringIsOneBlockOfItsNotes) {
  Fixture f;
  f.sound.play_music("T250 MB O2 L8 C# F# A# L4 O3 C# L8 O2 A# L2 O3 C#");
  ASSERT_EQ(f.output.blocks.size(), 1u);
  expect_notes(f.output.blocks[0], kFanfareShapes);
  EXPECT_EQ(f.output.blocks[0].size(), kFanfareSamples);
  EXPECT_TRUE(f.waits_s.empty());
}

TEST(SoundSystem, ToneAfterBackgroundMusicWaitsForBoth) {
  Fixture f;
  f.sound.play_music("T250 MB O2 L8 C# F# A# L4 O3 C# L8 O2 A# L2 O3 C#");
  f.sound.play_tone(38, 1);
  ASSERT_EQ(f.waits_s.size(), 1u);
  // 0.95 * (52527 + 2322) / 44100 - 0.25 = 0.9316 s.
  EXPECT_NEAR(f.waits_s[0], 0.931, 1e-9);
}

// An output that takes only lengths (the headless one) must see the same
// lengths and cause the same waits as one that takes the samples.
TEST(SoundSystem, LengthOnlyOutputQueuesAndWaitsAsTheSamples) {
  class LengthOnlyOutput : public FakeOutput {
   public:
    bool wants_samples() const override { return false; }
    void enqueue_length(int64_t length_samples) override {
      queued_samples += length_samples;
      lengths.push_back(length_samples);
    }
    std::vector<int64_t> lengths;
  };
  struct Case {
    const char* name;
    std::function<void(SoundSystem&)> play;
  };
  const Case cases[] = {
      {"tones",
       [](SoundSystem& s) {
         s.play_tone(37, 6);
         s.play_tone(38, 1);
         s.play_tone(8000, 0.3);
       }},
      {"silent and refused tones",
       [](SoundSystem& s) {
         s.play_tone(0, 4);
         s.play_tone(25000, 2);
         s.play_tone(440, 0);
         s.play_tone(440, 70000);
       }},
      {"a tone shorter than a cycle", [](SoundSystem& s) { s.play_tone(20, 0.1); }},
      {"beep", [](SoundSystem& s) { s.beep(); }},
      {"strings",
       [](SoundSystem& s) {
         s.play_music("T250 MB O2 L8 C# F# A# L4 O3 C# L8 O2 A# L2 O3 C#");
         s.play_music("MF T180 O0 L2 D L64 B");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture samples;
    LengthOnlyOutput lengths_output;
    std::vector<double> waits_s;
    SoundSystem lengths{lengths_output, [&](double s) { waits_s.push_back(s); }};
    c.play(samples.sound);
    c.play(lengths);
    std::vector<int64_t> sizes;
    for (const std::vector<int16_t>& block : samples.output.blocks)
      sizes.push_back(static_cast<int64_t>(block.size()));
    EXPECT_EQ(lengths_output.lengths, sizes);
    EXPECT_TRUE(lengths_output.blocks.empty());
    EXPECT_EQ(waits_s, samples.waits_s);
  }
}

TEST(SoundSystem, NoWorkingOutputDropsEverythingWithoutWaiting) {
  Fixture f;
  f.output.working_ = false;
  f.sound.play_tone(37, 600);
  f.sound.beep();
  f.sound.play_music("T180 O0 L1 D MB");
  EXPECT_TRUE(f.output.blocks.empty());
  EXPECT_TRUE(f.waits_s.empty());
  // The settings still carry over to the next string.
  EXPECT_TRUE(f.sound.macro_settings().background);
}

}  // namespace
}  // namespace grimewell::platform
