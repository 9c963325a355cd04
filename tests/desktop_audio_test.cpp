// The desktop sound output's queue: what the game thread enqueues comes out
// of the device callback in order, on both channels, with silence when dry.
#include <gtest/gtest.h>

#include <numeric>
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

}  // namespace
}  // namespace grimewell::platform::desktop
