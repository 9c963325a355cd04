// The desktop sound output's queue: what the game thread enqueues comes out
// of the device in order, on both channels, with silence when dry; the
// device is opened only while there is sound, and an instant device is still
// played at the sample rate.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/audio_output.h"

namespace grimewell::platform::desktop {
namespace {

// Stands in for the device: a StreamingAudioOutput that is working, pulled
// by the test as the device's callback would.
class FakeDeviceOutput : public StreamingAudioOutput {
 public:
  explicit FakeDeviceOutput(double capacity_s = 1.0) : StreamingAudioOutput(1000, capacity_s) {
    set_working(true);
  }
  std::vector<int16_t> pull(std::size_t frames) {
    std::vector<int16_t> stereo(2 * frames, 99);
    render(stereo.data(), frames);
    return stereo;
  }
};

std::vector<int16_t> ramp(int first, int count) {
  std::vector<int16_t> v(static_cast<std::size_t>(count));
  std::iota(v.begin(), v.end(), static_cast<int16_t>(first));
  return v;
}

TEST(SampleRingTest, WrapsAroundAndRefusesWhatDoesNotFit) {
  SampleRing ring(5);
  const std::vector<int16_t> in = ramp(1, 4);
  EXPECT_EQ(ring.write(in.data(), 4), 4u);
  std::vector<int16_t> out(3);
  EXPECT_EQ(ring.read(out.data(), 3), 3u);
  EXPECT_EQ(out, ramp(1, 3));
  const std::vector<int16_t> more = ramp(10, 6);
  EXPECT_EQ(ring.write(more.data(), 6), 4u);  // one held + four new fill the five slots
  EXPECT_EQ(ring.size(), 5u);
  out.assign(8, 0);
  EXPECT_EQ(ring.read(out.data(), 8), 5u);
  EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 5),
            (std::vector<int16_t>{4, 10, 11, 12, 13}));
  EXPECT_EQ(ring.read(out.data(), 1), 0u);
}

TEST(StreamingAudioOutputTest, CallbackGetsSamplesOnBothChannelsThenSilence) {
  FakeDeviceOutput output;
  output.enqueue(ramp(1, 3));
  output.enqueue(ramp(4, 2));
  EXPECT_DOUBLE_EQ(output.queued_seconds(), 5.0 / 1000.0);
  // Frame counts around the queued amount: the in-place spreading of mono
  // into stereo must hold for a buffer both partly and completely filled.
  const std::vector<int16_t> first = output.pull(4);
  EXPECT_EQ(first, (std::vector<int16_t>{1, 1, 2, 2, 3, 3, 4, 4}));
  const std::vector<int16_t> second = output.pull(3);
  EXPECT_EQ(second, (std::vector<int16_t>{5, 5, 0, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(output.queued_seconds(), 0.0);
}

TEST(StreamingAudioOutputTest, FullBufferOfFramesSpreadsCorrectly) {
  FakeDeviceOutput output;
  output.enqueue(ramp(100, 64));
  const std::vector<int16_t> stereo = output.pull(64);
  for (int i = 0; i < 64; ++i) {
    ASSERT_EQ(stereo[2 * i], 100 + i) << i;
    ASSERT_EQ(stereo[2 * i + 1], 100 + i) << i;
  }
}

TEST(StreamingAudioOutputTest, NotWorkingDropsEverythingWithoutWaiting) {
  StreamingAudioOutput output(44100, 0.001);  // never opened: not working
  EXPECT_FALSE(output.working());
  output.enqueue(std::vector<int16_t>(44100, 1000));  // far beyond the ring: must not wait
  EXPECT_DOUBLE_EQ(output.queued_seconds(), 0.0);
}

TEST(StreamingAudioOutputTest, EnqueueLargerThanRingWaitsForTheCallbackInOrder) {
  FakeDeviceOutput output(0.01);  // ring of 10 samples
  const std::vector<int16_t> in = ramp(1, 200);
  std::vector<int16_t> played;
  std::thread producer([&] { output.enqueue(in); });
  while (played.size() < in.size()) {
    const std::vector<int16_t> stereo = output.pull(7);
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
      if (stereo[i] != 0) played.push_back(stereo[i]);
    }
    std::this_thread::yield();
  }
  producer.join();
  EXPECT_EQ(played, in);
}

// A device that takes every write at once, as ALSA's null device does, and
// records what it was asked to do.
struct DeviceLog {
  // Counters read by the test while the writer thread runs.
  std::atomic<int> starts{0};
  std::atomic<int> finishes{0};
  std::atomic<int> aborts{0};
  std::atomic<bool> open{false};
  std::mutex mutex;            // guards the members below
  std::vector<int16_t> heard;  // left channel, silence included
  bool channels_differ = false;
  bool fail_start = false;
  int fail_write_after = -1;  // writes that succeed before one fails; -1: none fails
};

class InstantDevice : public SoundDevice {
 public:
  explicit InstantDevice(std::shared_ptr<DeviceLog> log) : log_(std::move(log)) {}
  bool start() override {
    ++log_->starts;
    log_->open = !log_->fail_start;
    return log_->open;
  }
  bool write(const int16_t* stereo, std::size_t frames) override {
    const std::lock_guard<std::mutex> lock(log_->mutex);
    if (log_->fail_write_after == 0) return false;
    if (log_->fail_write_after > 0) --log_->fail_write_after;
    for (std::size_t i = 0; i < frames; ++i) {
      log_->heard.push_back(stereo[2 * i]);
      if (stereo[2 * i] != stereo[2 * i + 1]) log_->channels_differ = true;
    }
    return true;
  }
  void finish() override {
    ++log_->finishes;
    log_->open = false;
  }
  void abort() override {
    ++log_->aborts;
    log_->open = false;
  }
  double buffer_s() const override { return 0.02; }

 private:
  std::shared_ptr<DeviceLog> log_;
};

constexpr int kRateHz = 8000;

struct InstantOutput {
  std::shared_ptr<DeviceLog> log = std::make_shared<DeviceLog>();
  int connects = 0;
  std::unique_ptr<DeviceAudioOutput> output =
      std::make_unique<DeviceAudioOutput>(kRateHz, 5.0, [this]() -> std::unique_ptr<SoundDevice> {
        ++connects;
        return std::make_unique<InstantDevice>(log);
      });
};

// Polls `done` for up to 20 s: only a real fault takes that long.
template <typename Done>
bool eventually(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::vector<int16_t> without_silence(const std::vector<int16_t>& samples) {
  std::vector<int16_t> sounding;
  for (const int16_t s : samples) {
    if (s != 0) sounding.push_back(s);
  }
  return sounding;
}

TEST(DeviceAudioOutputTest, OpensOnlyForSoundAndClosesWhenPlayedOut) {
  InstantOutput fixture;
  DeviceAudioOutput& output = *fixture.output;
  EXPECT_EQ(fixture.connects, 0) << "connected before any sound";
  ASSERT_TRUE(output.working());
  EXPECT_EQ(fixture.connects, 1);
  EXPECT_EQ(fixture.log->starts, 0) << "opened before anything was queued";

  output.enqueue(ramp(1, 800));  // 0.1 s
  ASSERT_TRUE(eventually([&] { return fixture.log->finishes == 1 && !output.device_open(); }))
      << "the device stays open after its queue played out";
  output.enqueue(ramp(1000, 400));
  ASSERT_TRUE(eventually([&] { return fixture.log->finishes == 2; }));
  output.working();
  EXPECT_EQ(fixture.connects, 1);

  const std::lock_guard<std::mutex> lock(fixture.log->mutex);
  EXPECT_EQ(fixture.log->starts, 2);
  EXPECT_EQ(fixture.log->aborts, 0);
  EXPECT_FALSE(fixture.log->channels_differ);
  std::vector<int16_t> wanted = ramp(1, 800);
  const std::vector<int16_t> second = ramp(1000, 400);
  wanted.insert(wanted.end(), second.begin(), second.end());
  EXPECT_EQ(without_silence(fixture.log->heard), wanted);
}

TEST(DeviceAudioOutputTest, InstantDeviceIsPlayedAtTheSampleRateWithoutSpinning) {
  InstantOutput fixture;
  DeviceAudioOutput& output = *fixture.output;
  ASSERT_TRUE(output.working());
  const auto wall_start = std::chrono::steady_clock::now();
  const std::clock_t cpu_start = std::clock();
  output.enqueue(std::vector<int16_t>(kRateHz, 1000));  // one second
  // Shortly after, what is still queued plus the time gone by is about the
  // second queued: a writer that drained the queue as fast as the device
  // took it would leave nothing. A slow machine only adds to the time gone
  // by, so it cannot fail this (the writer may run 0.1 s ahead).
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const double queued_s = output.queued_seconds();
  const double gone_s =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  EXPECT_GT(queued_s + gone_s, 0.7) << queued_s << " s queued after " << gone_s << " s";
  output.drain();
  const double wall_s =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  const double cpu_s = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
  EXPECT_FALSE(output.device_open());
  // Lower bound only (the writer may run 0.1 s ahead of real time): a slow
  // machine cannot fail it. The CPU check fails only when CPU time nears
  // wall time.
  EXPECT_GT(wall_s, 0.8);
  EXPECT_LT(cpu_s, 0.5 * wall_s) << "CPU " << cpu_s << " s over " << wall_s << " s";
}

struct FailureCase {
  std::string name;
  bool fail_start = false;
  int fail_write_after = -1;
};

TEST(DeviceAudioOutputTest, DeviceThatFailsLeavesTheGameSilentWithoutWaits) {
  const FailureCase cases[] = {{"does not open", true, -1}, {"fails while playing", false, 3}};
  for (const FailureCase& c : cases) {
    InstantOutput fixture;
    fixture.log->fail_start = c.fail_start;
    fixture.log->fail_write_after = c.fail_write_after;
    DeviceAudioOutput& output = *fixture.output;
    ASSERT_TRUE(output.working()) << c.name;
    output.enqueue(std::vector<int16_t>(4 * kRateHz, 1000));
    ASSERT_TRUE(eventually([&] { return !output.working(); })) << c.name;
    EXPECT_DOUBLE_EQ(output.queued_seconds(), 0.0) << c.name;
    output.enqueue(std::vector<int16_t>(kRateHz, 1000));
    EXPECT_DOUBLE_EQ(output.queued_seconds(), 0.0) << c.name;
    EXPECT_FALSE(fixture.log->open) << c.name;
  }
}

TEST(DeviceAudioOutputTest, NoDeviceMeansNotWorkingAndNoThread) {
  int connects = 0;
  DeviceAudioOutput output(kRateHz, 1.0, [&connects]() -> std::unique_ptr<SoundDevice> {
    ++connects;
    return nullptr;
  });
  EXPECT_FALSE(output.working());
  EXPECT_FALSE(output.working());
  EXPECT_EQ(connects, 1) << "looked for a device more than once";
  output.enqueue(std::vector<int16_t>(2 * kRateHz, 1));  // more than the ring: must not wait
  EXPECT_DOUBLE_EQ(output.queued_seconds(), 0.0);
}

TEST(DeviceAudioOutputTest, ClosingWhilePlayingAbortsTheDevice) {
  InstantOutput fixture;
  ASSERT_TRUE(fixture.output->working());
  fixture.output->enqueue(std::vector<int16_t>(4 * kRateHz, 1000));
  ASSERT_TRUE(eventually([&] { return fixture.output->device_open(); }));
  fixture.output.reset();  // must not play the 4 s out first
  const std::lock_guard<std::mutex> lock(fixture.log->mutex);
  EXPECT_EQ(fixture.log->aborts, 1);
  EXPECT_EQ(fixture.log->finishes, 0);
  EXPECT_LT(fixture.log->heard.size(), static_cast<std::size_t>(3 * kRateHz));
}

}  // namespace
}  // namespace grimewell::platform::desktop
