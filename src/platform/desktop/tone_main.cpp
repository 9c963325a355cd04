// grimewell-tone FREQ_HZ LENGTH_TICKS: plays one tone through the desktop's
// real sound output and returns once it has played. Exit status 3 when there
// is no working audio output. Used by the window tests to record the tone.
#include <cstdio>
#include <cstdlib>

#include "platform/desktop/audio_output.h"
#include "platform/sound_system.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FREQ_HZ LENGTH_TICKS\n", argv[0]);
    return 2;
  }
  const double freq_hz = std::atof(argv[1]);
  const double length_ticks = std::atof(argv[2]);
  grimewell::platform::desktop::PortAudioOutput output;
  if (!output.working()) return 3;
  // No wait after queuing: drain() below waits for the whole tone instead.
  grimewell::platform::SoundSystem sound(output, [](double) {});
  sound.play_tone(freq_hz, length_ticks);
  output.drain();
  return 0;
}
