// The desktop's sound output: generated samples go through a lock-free ring
// to a writer thread that feeds the audio device, so neither ever waits for
// the other. The device is opened only while there is sound to play: at the
// first sound of the run, and again after each time the queue played out.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sound_system.h"

namespace grimewell::platform::desktop {

// Single-producer, single-consumer ring of mono samples. The game thread
// writes, the writer thread reads; neither ever takes a lock. Its memory is
// taken at the first write, so a run without sound never pays for it.
class SampleRing {
 public:
  explicit SampleRing(std::size_t capacity_samples);

  // Copies as many samples as fit; returns how many were taken.
  std::size_t write(const int16_t* samples, std::size_t count);
  // Moves up to `count` samples out; returns how many there were.
  std::size_t read(int16_t* out, std::size_t count);
  // Forgets everything queued (reader side).
  void drop_all();
  std::size_t size() const;

 private:
  std::size_t capacity_ = 1;
  std::unique_ptr<int16_t[]> buffer_;      // allocated by the first write
  std::atomic<std::size_t> read_pos_{0};   // total samples ever read
  std::atomic<std::size_t> write_pos_{0};  // total samples ever written
};

// An AudioOutput whose samples are pulled out of its ring with take() or
// render(). Without a device it is not working and drops everything.
class StreamingAudioOutput : public AudioOutput {
 public:
  static constexpr int kDefaultSampleRateHz = 44100;
  static constexpr int kChannels = 2;

  StreamingAudioOutput(int sample_rate_hz, double capacity_s);

  bool working() const override { return working_.load(std::memory_order_acquire); }
  int sample_rate_hz() const override { return sample_rate_hz_; }
  // Waits (on the game thread only) while the ring is full; the reader
  // keeps draining it meanwhile.
  void enqueue(std::vector<int16_t> samples) override;
  double queued_seconds() const override;

  // Moves up to `frames` queued samples into `stereo_out` as interleaved
  // stereo frames; returns how many frames there were. Never blocks.
  std::size_t take(int16_t* stereo_out, std::size_t frames);
  // take(), then silence for the rest of the `frames` frames.
  void render(int16_t* stereo_out, std::size_t frames);

 protected:
  void set_working(bool working) { working_.store(working, std::memory_order_release); }
  // Called on the game thread after samples went into the ring.
  virtual void samples_added() {}
  // Forgets the queue (reader side only).
  void drop_queued() { ring_.drop_all(); }

 private:
  int sample_rate_hz_ = kDefaultSampleRateHz;
  SampleRing ring_;
  std::atomic<bool> working_{false};
};

// An audio device as the writer thread uses it: opened and started when
// sound is queued, fed in blocking writes, closed when the queue played out.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Opens and starts the device; false when it cannot.
  virtual bool start() = 0;
  // Plays interleaved stereo frames, holding the caller while the device is
  // full (or not at all, on a device that does not pace itself). False when
  // the device has failed.
  virtual bool write(const int16_t* stereo, std::size_t frames) = 0;
  // Lets everything written play, then closes the device.
  virtual void finish() = 0;
  // Closes the device at once.
  virtual void abort() = 0;
  // Seconds of sound the open device holds ahead of what is heard.
  virtual double buffer_s() const = 0;
};

// A StreamingAudioOutput played through a SoundDevice by a writer thread of
// its own. `connect` finds the device; it runs once, on the game thread, when
// the first sound asks whether the output works, and returns null when there
// is no device. The writer thread starts with the first queued sound, opens
// the device whenever the queue holds sound, and closes it when the queue has
// been dry for a moment. It plays at the sample rate even when the device
// takes samples as fast as they come (ALSA's null device): it sleeps to real
// time instead of spinning.
class DeviceAudioOutput : public StreamingAudioOutput {
 public:
  // Silence written after the queue ran dry before the device is closed:
  // sounds a moment apart share one opening of the device.
  static constexpr double kLingerS = 0.5;
  // Frames per write to the device.
  static constexpr std::size_t kChunkFrames = 1024;

  DeviceAudioOutput(int sample_rate_hz, double capacity_s,
                    std::function<std::unique_ptr<SoundDevice>()> connect);
  ~DeviceAudioOutput() override;
  DeviceAudioOutput(const DeviceAudioOutput&) = delete;
  DeviceAudioOutput& operator=(const DeviceAudioOutput&) = delete;

  // The first call connects to the device.
  bool working() const override;

  // Waits until everything queued has played and the device is closed.
  // Gives up when the device stops taking samples.
  void drain();
  // True while the device is open.
  bool device_open() const { return device_open_.load(); }

 protected:
  void samples_added() override;

 private:
  void connect_once();
  void play_loop();
  // Plays the queue through the open device until it has been dry for
  // kLingerS (or at once when draining); false when the device failed.
  bool play_while_queued();
  // Waits up to `wait_s` for sound; true when sound came (false on shutdown).
  bool wait_for_sound(double wait_s);
  bool stop_requested();
  void sleep_unless_stopped(double sleep_s);

  std::function<std::unique_ptr<SoundDevice>()> connect_;
  std::once_flag connect_flag_;
  std::unique_ptr<SoundDevice> device_;  // used by the writer thread only, once started

  std::mutex mutex_;  // with wake_: the writer thread's sleep
  std::condition_variable wake_;
  bool stopping_ = false;  // guarded by mutex_
  std::atomic<bool> finish_when_dry_{false};
  std::atomic<bool> device_open_{false};
  std::thread writer_;
};

// The real device: PortAudio's default output, 16-bit stereo at 44100 Hz.
// Nothing is probed until the first sound; then, when ALSA's configuration
// is unusable, one line on standard error says so and the game stays silent.
// When PortAudio finds no device or the device does not open, the output is
// not working; nothing is printed about it.
class PortAudioOutput : public DeviceAudioOutput {
 public:
  PortAudioOutput();
};

}  // namespace grimewell::platform::desktop
