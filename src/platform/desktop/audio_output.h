// The desktop's sound output: generated samples go through a lock-free ring
// to the audio device's callback, so the callback never waits for the game.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound_system.h"

namespace grimewell::platform::desktop {

// Single-producer, single-consumer ring of mono samples. The game thread
// writes, the audio callback reads; neither ever takes a lock.
class SampleRing {
 public:
  explicit SampleRing(std::size_t capacity_samples);

  // Copies as many samples as fit; returns how many were taken.
  std::size_t write(const int16_t* samples, std::size_t count);
  // Moves up to `count` samples out; returns how many there were.
  std::size_t read(int16_t* out, std::size_t count);
  std::size_t size() const;

 private:
  std::vector<int16_t> buffer_;
  std::atomic<std::size_t> read_pos_{0};   // total samples ever read
  std::atomic<std::size_t> write_pos_{0};  // total samples ever written
};

// An AudioOutput whose samples are pulled by a device callback through
// render(). Without a device it is not working and drops everything.
class StreamingAudioOutput : public AudioOutput {
 public:
  static constexpr int kDefaultSampleRateHz = 44100;
  static constexpr int kChannels = 2;

  StreamingAudioOutput(int sample_rate_hz, double capacity_s);

  bool working() const override { return working_.load(std::memory_order_acquire); }
  int sample_rate_hz() const override { return sample_rate_hz_; }
  // Waits (on the game thread only) while the ring is full; the callback
  // keeps draining it meanwhile.
  void enqueue(std::vector<int16_t> samples) override;
  double queued_seconds() const override;

  // Called from the audio thread: fills `frames` interleaved stereo frames,
  // silence where the ring has run dry. Never blocks.
  void render(int16_t* stereo_out, std::size_t frames);

 protected:
  void set_working(bool working) { working_.store(working, std::memory_order_release); }

 private:
  int sample_rate_hz_ = kDefaultSampleRateHz;
  SampleRing ring_;
  std::atomic<bool> working_{false};
};

// The real device: one PortAudio output stream on the default device. When
// PortAudio finds no device or the stream does not open, the output is not
// working; nothing is printed about it.
class PortAudioOutput : public StreamingAudioOutput {
 public:
  PortAudioOutput();
  ~PortAudioOutput() override;
  PortAudioOutput(const PortAudioOutput&) = delete;
  PortAudioOutput& operator=(const PortAudioOutput&) = delete;

  // Waits until everything queued has left the device, then stops the
  // stream. Gives up when the device stops pulling samples.
  void drain();

 private:
  bool open();
  void close();

  bool initialized_ = false;
  void* stream_ = nullptr;  // PaStream*
};

}  // namespace grimewell::platform::desktop
