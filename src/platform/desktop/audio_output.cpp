#include "platform/desktop/audio_output.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <portaudio.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace grimewell::platform::desktop {

SampleRing::SampleRing(std::size_t capacity_samples)
    : capacity_(std::max<std::size_t>(1, capacity_samples)) {}

std::size_t SampleRing::write(const int16_t* samples, std::size_t count) {
  // Not zero-filled: every slot is written before it is read.
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<int16_t[]>(capacity_);
  const std::size_t write_pos = write_pos_.load(std::memory_order_relaxed);
  const std::size_t read_pos = read_pos_.load(std::memory_order_acquire);
  const std::size_t free_samples = capacity_ - (write_pos - read_pos);
  const std::size_t n = std::min(count, free_samples);
  for (std::size_t i = 0; i < n; ++i) buffer_[(write_pos + i) % capacity_] = samples[i];
  write_pos_.store(write_pos + n, std::memory_order_release);
  return n;
}

std::size_t SampleRing::read(int16_t* out, std::size_t count) {
  const std::size_t read_pos = read_pos_.load(std::memory_order_relaxed);
  const std::size_t write_pos = write_pos_.load(std::memory_order_acquire);
  // A reader that finds samples has seen the write that allocated the buffer.
  const std::size_t n = std::min(count, write_pos - read_pos);
  for (std::size_t i = 0; i < n; ++i) out[i] = buffer_[(read_pos + i) % capacity_];
  read_pos_.store(read_pos + n, std::memory_order_release);
  return n;
}

void SampleRing::drop_all() {
  read_pos_.store(write_pos_.load(std::memory_order_acquire), std::memory_order_release);
}

std::size_t SampleRing::size() const {
  const std::size_t read_pos = read_pos_.load(std::memory_order_acquire);
  const std::size_t write_pos = write_pos_.load(std::memory_order_acquire);
  return write_pos - read_pos;
}

StreamingAudioOutput::StreamingAudioOutput(int sample_rate_hz, double capacity_s)
    : sample_rate_hz_(sample_rate_hz),
      ring_(static_cast<std::size_t>(capacity_s * sample_rate_hz)) {}

void StreamingAudioOutput::enqueue(std::vector<int16_t> samples) {
  if (!working()) return;
  // A full ring means more than a minute of sound is waiting; the game
  // thread waits for room, but gives up if the device has stopped taking
  // samples. It polls: the reader never signals the game thread.
  constexpr auto kStallLimit = std::chrono::seconds(2);
  std::size_t done = 0;
  auto last_progress = std::chrono::steady_clock::now();
  while (done < samples.size()) {
    const std::size_t n = ring_.write(samples.data() + done, samples.size() - done);
    done += n;
    if (n > 0) samples_added();
    if (done == samples.size()) break;
    const auto now = std::chrono::steady_clock::now();
    if (n > 0) last_progress = now;
    if (!working() || now - last_progress > kStallLimit) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

double StreamingAudioOutput::queued_seconds() const {
  return static_cast<double>(ring_.size()) / sample_rate_hz_;
}

std::size_t StreamingAudioOutput::take(int16_t* stereo_out, std::size_t frames) {
  // Mono samples are read into the second half of the buffer, then spread
  // to both channels from the front, so no extra buffer is needed.
  int16_t* mono = stereo_out + frames;
  const std::size_t got = ring_.read(mono, frames);
  for (std::size_t i = 0; i < got; ++i) {
    stereo_out[2 * i] = mono[i];
    stereo_out[2 * i + 1] = mono[i];
  }
  return got;
}

void StreamingAudioOutput::render(int16_t* stereo_out, std::size_t frames) {
  const std::size_t got = take(stereo_out, frames);
  std::fill(stereo_out + 2 * got, stereo_out + 2 * frames, int16_t{0});
}

namespace {

using Clock = std::chrono::steady_clock;

// How long the writer waits, when the queue runs dry, for the game's next
// tone before it writes silence: the game queues a run of short tones back
// to back, and silence must not slip in between them.
constexpr double kDryWaitS = 0.01;
// What the writer lets the device hold beyond its own buffer before it
// sleeps to real time.
constexpr double kAheadMarginS = 0.05;
// Far beyond any wait of the device's own; a drain gives up after this.
constexpr double kDrainSlackS = 3.0;

std::chrono::duration<double> seconds(double value) { return std::chrono::duration<double>(value); }

}  // namespace

DeviceAudioOutput::DeviceAudioOutput(int sample_rate_hz, double capacity_s,
                                     std::function<std::unique_ptr<SoundDevice>()> connect)
    : StreamingAudioOutput(sample_rate_hz, capacity_s), connect_(std::move(connect)) {}

DeviceAudioOutput::~DeviceAudioOutput() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
}

bool DeviceAudioOutput::working() const {
  // Connecting on the first question keeps start-up free of device probing;
  // to the caller it is still only a question.
  const_cast<DeviceAudioOutput*>(this)->connect_once();
  return StreamingAudioOutput::working();
}

void DeviceAudioOutput::connect_once() {
  std::call_once(connect_flag_, [this] {
    device_ = connect_ ? connect_() : nullptr;
    set_working(device_ != nullptr);
  });
}

void DeviceAudioOutput::samples_added() {
  if (!writer_.joinable()) {
    try {
      writer_ = std::thread(&DeviceAudioOutput::play_loop, this);
    } catch (const std::system_error&) {
      set_working(false);  // no thread to play on: silence, as without a device
      drop_queued();
      return;
    }
  }
  { const std::lock_guard<std::mutex> lock(mutex_); }
  wake_.notify_one();
}

void DeviceAudioOutput::drain() {
  finish_when_dry_.store(true);
  { const std::lock_guard<std::mutex> lock(mutex_); }
  wake_.notify_one();
  const auto deadline = Clock::now() + seconds(queued_seconds() + kLingerS + kDrainSlackS);
  while (working() && (queued_seconds() > 0 || device_open_.load()) && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  finish_when_dry_.store(false);
}

bool DeviceAudioOutput::wait_for_sound(double wait_s) {
  std::unique_lock<std::mutex> lock(mutex_);
  return wake_.wait_for(lock, seconds(wait_s), [this] {
    return stopping_ || queued_seconds() > 0;
  }) && !stopping_;
}

bool DeviceAudioOutput::stop_requested() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return stopping_;
}

void DeviceAudioOutput::sleep_unless_stopped(double sleep_s) {
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.wait_for(lock, seconds(sleep_s), [this] { return stopping_; });
}

void DeviceAudioOutput::play_loop() {
  pthread_setname_np(pthread_self(), "grimewell-audio");
  while (true) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || queued_seconds() > 0; });
      if (stopping_) return;
    }
    bool failed = !device_->start();
    if (!failed) {
      device_open_.store(true);
      failed = !play_while_queued();
      if (failed || stop_requested()) {
        device_->abort();
      } else {
        device_->finish();
      }
      device_open_.store(false);
    }
    if (failed) {
      // The device is gone: later sounds are dropped without waits.
      set_working(false);
      drop_queued();
      return;
    }
  }
}

bool DeviceAudioOutput::play_while_queued() {
  std::vector<int16_t> stereo(2 * kChunkFrames);
  const double rate_hz = sample_rate_hz();
  const double ahead_allowed_s = std::max(device_->buffer_s(), kAheadMarginS) + kAheadMarginS;
  const auto started = Clock::now();
  double written_s = 0.0;
  double silence_s = 0.0;
  while (!stop_requested()) {
    std::size_t frames = take(stereo.data(), kChunkFrames);
    if (frames == 0) {
      if (finish_when_dry_.load() || silence_s >= kLingerS) return true;
      if (wait_for_sound(kDryWaitS)) continue;
      // Longer than the wait above, so the device never runs dry meanwhile.
      frames = kChunkFrames;
      std::fill(stereo.begin(), stereo.end(), int16_t{0});
      silence_s += static_cast<double>(frames) / rate_hz;
    } else {
      silence_s = 0.0;
    }
    if (!device_->write(stereo.data(), frames)) return false;
    written_s += static_cast<double>(frames) / rate_hz;
    // A device that takes samples at once would otherwise be fed as fast as
    // the loop runs: a whole core, and a queue gone long before its sound.
    const double ahead_s =
        written_s - std::chrono::duration<double>(Clock::now() - started).count() - ahead_allowed_s;
    if (ahead_s > 0) sleep_unless_stopped(ahead_s);
  }
  return true;
}

namespace {

constexpr double kRingCapacityS = 60.0;

void quiet_alsa_error(const char*, int, const char*, int, const char*, ...) {}
void quiet_jack_message(const char*) {}

// The device scan reaches JACK (PortAudio's JACK host and ALSA's JACK
// plug-in), whose client library reports every failed attempt to find a
// server on standard error unless given its own handlers. They are found
// at run time: PortAudio built without JACK leaves nothing to silence.
void quiet_jack() {
  using MessageHandler = void (*)(const char*);
  using SetHandler = void (*)(MessageHandler);
  for (const char* setter : {"jack_set_error_function", "jack_set_info_function"}) {
    if (void* found = dlsym(RTLD_DEFAULT, setter); found != nullptr) {
      reinterpret_cast<SetHandler>(found)(&quiet_jack_message);
    }
  }
}

// PortAudio's ALSA device scan stops the program on an assertion when ALSA's
// configuration defines no default device (an empty or missing configuration
// file), so that is checked first. Returns what is wrong, or "".
std::string alsa_configuration_problem() {
  snd_config_t* top = nullptr;
  const int loaded = snd_config_update_ref(&top);
  if (loaded < 0) return std::string("ALSA's configuration does not load: ") + snd_strerror(loaded);
  snd_config_t* node = nullptr;
  const bool has_default = snd_config_search(top, "pcm.default", &node) >= 0;
  snd_config_unref(top);
  return has_default ? "" : "ALSA's configuration defines no default device";
}

// PortAudio from a successful Pa_Initialize to its Pa_Terminate, with one
// blocking output stream open while there is sound.
class PortAudioDevice : public SoundDevice {
 public:
  PortAudioDevice() = default;
  ~PortAudioDevice() override {
    abort();
    Pa_Terminate();
  }
  PortAudioDevice(const PortAudioDevice&) = delete;
  PortAudioDevice& operator=(const PortAudioDevice&) = delete;

  // Chooses the default output; false when there is none that plays stereo
  // 16-bit samples at `sample_rate_hz`.
  bool choose_output(int sample_rate_hz) {
    sample_rate_hz_ = sample_rate_hz;
    const PaDeviceIndex device = Pa_GetDefaultOutputDevice();
    if (device == paNoDevice) return false;
    const PaDeviceInfo* info = Pa_GetDeviceInfo(device);
    if (info == nullptr || info->maxOutputChannels < StreamingAudioOutput::kChannels) return false;
    params_.device = device;
    params_.channelCount = StreamingAudioOutput::kChannels;
    params_.sampleFormat = paInt16;
    params_.suggestedLatency = info->defaultHighOutputLatency;
    params_.hostApiSpecificStreamInfo = nullptr;
    return Pa_IsFormatSupported(nullptr, &params_, sample_rate_hz) == paFormatIsSupported;
  }

  bool start() override {
    PaStream* stream = nullptr;
    if (Pa_OpenStream(&stream, nullptr, &params_, sample_rate_hz_, paFramesPerBufferUnspecified,
                      paNoFlag, nullptr, nullptr) != paNoError) {
      return false;
    }
    if (Pa_StartStream(stream) != paNoError) {
      Pa_CloseStream(stream);
      return false;
    }
    stream_ = stream;
    return true;
  }

  bool write(const int16_t* stereo, std::size_t frames) override {
    const PaError error = Pa_WriteStream(stream_, stereo, static_cast<unsigned long>(frames));
    // An underflow only means the device ran dry for a moment before.
    return error == paNoError || error == paOutputUnderflowed;
  }

  void finish() override {
    if (stream_ == nullptr) return;
    Pa_StopStream(stream_);
    Pa_CloseStream(stream_);
    stream_ = nullptr;
  }

  void abort() override {
    if (stream_ == nullptr) return;
    Pa_AbortStream(stream_);
    Pa_CloseStream(stream_);
    stream_ = nullptr;
  }

  double buffer_s() const override {
    const PaStreamInfo* info = stream_ != nullptr ? Pa_GetStreamInfo(stream_) : nullptr;
    return info != nullptr ? info->outputLatency : 0.0;
  }

 private:
  int sample_rate_hz_ = StreamingAudioOutput::kDefaultSampleRateHz;
  PaStreamParameters params_{};
  PaStream* stream_ = nullptr;
};

std::unique_ptr<SoundDevice> connect_portaudio(int sample_rate_hz) {
  // ALSA's and JACK's libraries print their own errors unless given
  // handlers. (A JACK client opened here starts no server: see
  // set_library_environment.) Nothing redirects the process's standard
  // error, which the window's thread may be writing to meanwhile.
  snd_lib_error_set_handler(&quiet_alsa_error);
  quiet_jack();
  if (const std::string problem = alsa_configuration_problem(); !problem.empty()) {
    std::fprintf(stderr, "grimewell: no sound: %s\n", problem.c_str());
    return nullptr;
  }
  if (Pa_Initialize() != paNoError) return nullptr;
  auto device = std::make_unique<PortAudioDevice>();  // terminates PortAudio when dropped
  if (!device->choose_output(sample_rate_hz)) return nullptr;
  return device;
}

}  // namespace

PortAudioOutput::PortAudioOutput()
    : DeviceAudioOutput(kDefaultSampleRateHz, kRingCapacityS,
                        [] { return connect_portaudio(kDefaultSampleRateHz); }) {}

}  // namespace grimewell::platform::desktop
