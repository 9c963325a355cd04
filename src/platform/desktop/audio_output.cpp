#include "platform/desktop/audio_output.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <portaudio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <thread>

namespace grimewell::platform::desktop {

SampleRing::SampleRing(std::size_t capacity_samples)
    : buffer_(std::max<std::size_t>(1, capacity_samples), 0) {}

std::size_t SampleRing::write(const int16_t* samples, std::size_t count) {
  const std::size_t write_pos = write_pos_.load(std::memory_order_relaxed);
  const std::size_t read_pos = read_pos_.load(std::memory_order_acquire);
  const std::size_t free_samples = buffer_.size() - (write_pos - read_pos);
  const std::size_t n = std::min(count, free_samples);
  for (std::size_t i = 0; i < n; ++i) buffer_[(write_pos + i) % buffer_.size()] = samples[i];
  write_pos_.store(write_pos + n, std::memory_order_release);
  return n;
}

std::size_t SampleRing::read(int16_t* out, std::size_t count) {
  const std::size_t read_pos = read_pos_.load(std::memory_order_relaxed);
  const std::size_t write_pos = write_pos_.load(std::memory_order_acquire);
  const std::size_t n = std::min(count, write_pos - read_pos);
  for (std::size_t i = 0; i < n; ++i) out[i] = buffer_[(read_pos + i) % buffer_.size()];
  read_pos_.store(read_pos + n, std::memory_order_release);
  return n;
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
  // thread waits for room, but gives up if the device has stopped pulling.
  // It polls: the callback must never signal a condition variable, since a
  // notify may take a lock on the audio thread.
  constexpr auto kStallLimit = std::chrono::seconds(2);
  std::size_t done = 0;
  auto last_progress = std::chrono::steady_clock::now();
  while (done < samples.size()) {
    const std::size_t n = ring_.write(samples.data() + done, samples.size() - done);
    done += n;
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

void StreamingAudioOutput::render(int16_t* stereo_out, std::size_t frames) {
  // Mono samples are read into the second half of the buffer, then spread
  // to both channels from the front, so no extra buffer is needed.
  int16_t* mono = stereo_out + frames;
  const std::size_t got = ring_.read(mono, frames);
  for (std::size_t i = 0; i < got; ++i) {
    stereo_out[2 * i] = mono[i];
    stereo_out[2 * i + 1] = mono[i];
  }
  std::fill(stereo_out + 2 * got, stereo_out + 2 * frames, int16_t{0});
}

namespace {

constexpr double kRingCapacityS = 60.0;

// Sends the process's standard error to /dev/null while it lives: audio back
// ends report every device probe there, which a game window has no use for.
class StderrSilencer {
 public:
  StderrSilencer() : saved_fd_(dup(STDERR_FILENO)) {
    const int null_fd = ::open("/dev/null", O_WRONLY);
    if (null_fd >= 0) {
      dup2(null_fd, STDERR_FILENO);
      ::close(null_fd);
    }
  }
  ~StderrSilencer() {
    if (saved_fd_ >= 0) {
      dup2(saved_fd_, STDERR_FILENO);
      ::close(saved_fd_);
    }
  }
  StderrSilencer(const StderrSilencer&) = delete;
  StderrSilencer& operator=(const StderrSilencer&) = delete;

 private:
  int saved_fd_ = -1;
};

void quiet_alsa_error(const char*, int, const char*, int, const char*, ...) {}

// Runs on PortAudio's audio thread: render() takes no lock and never waits.
int pa_callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                PaStreamCallbackFlags, void* user) {
  static_cast<StreamingAudioOutput*>(user)->render(static_cast<int16_t*>(output), frames);
  return paContinue;
}

}  // namespace

PortAudioOutput::PortAudioOutput() : StreamingAudioOutput(kDefaultSampleRateHz, kRingCapacityS) {
  set_working(open());
}

PortAudioOutput::~PortAudioOutput() { close(); }

bool PortAudioOutput::open() {
  // ALSA's library prints its own errors unless given a handler; a JACK
  // client must not try to start a server just because we looked for one.
  snd_lib_error_set_handler(&quiet_alsa_error);
  setenv("JACK_NO_START_SERVER", "1", 0);
  StderrSilencer silencer;
  if (Pa_Initialize() != paNoError) return false;
  initialized_ = true;
  const PaDeviceIndex device = Pa_GetDefaultOutputDevice();
  if (device == paNoDevice) return false;
  const PaDeviceInfo* info = Pa_GetDeviceInfo(device);
  if (info == nullptr || info->maxOutputChannels < kChannels) return false;
  PaStreamParameters params{};
  params.device = device;
  params.channelCount = kChannels;
  params.sampleFormat = paInt16;
  params.suggestedLatency = info->defaultHighOutputLatency;
  params.hostApiSpecificStreamInfo = nullptr;
  PaStream* stream = nullptr;
  if (Pa_OpenStream(&stream, nullptr, &params, sample_rate_hz(), paFramesPerBufferUnspecified,
                    paNoFlag, &pa_callback,
                    static_cast<StreamingAudioOutput*>(this)) != paNoError) {
    return false;
  }
  stream_ = stream;
  if (Pa_StartStream(stream) != paNoError) return false;
  return true;
}

void PortAudioOutput::drain() {
  // The callback cannot signal (see enqueue), so this polls; a device that
  // stops pulling would otherwise hold the caller for ever.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(queued_seconds() + 2.0);
  while (working() && queued_seconds() > 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (stream_ != nullptr) Pa_StopStream(static_cast<PaStream*>(stream_));
}

void PortAudioOutput::close() {
  set_working(false);
  StderrSilencer silencer;
  if (stream_ != nullptr) {
    Pa_AbortStream(static_cast<PaStream*>(stream_));
    Pa_CloseStream(static_cast<PaStream*>(stream_));
    stream_ = nullptr;
  }
  if (initialized_) {
    Pa_Terminate();
    initialized_ = false;
  }
}

}  // namespace grimewell::platform::desktop
