// grimewell-replay: runs the game on the headless platform with keys from
// standard input and prints screen snapshots to standard output. Keys are read
// as the game asks for them and snapshots go out as the game waits, so an
// endless input runs in bounded memory. When reading the keys fails (other
// than at their end) it says so on standard error and ends with status 2.
//
//   grimewell-replay [--seed N] [--dir DIR] [--sound-log] < KEYS
#include <unistd.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <utility>

#include "game/game.h"
#include "platform/headless.h"

namespace {

int usage() {
  std::cerr << "usage: grimewell-replay [--seed N] [--dir DIR] [--sound-log] < KEYS\n";
  return 2;
}

bool parse_seed(const std::string& text, uint32_t* seed) {
  if (text.empty() || text.size() > 8) return false;
  uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value > 0xFFFFFFu) return false;
  *seed = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  grimewell::platform::HeadlessOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc) {
      uint32_t seed = 0;
      if (!parse_seed(argv[++i], &seed)) return usage();
      options.seed = seed;
    } else if (arg == "--dir" && i + 1 < argc) {
      options.folder = argv[++i];
    } else if (arg == "--sound-log") {
      options.sound_log = true;
    } else {
      return usage();
    }
  }
  std::ios::sync_with_stdio(false);
  // Standard input is read through a buffer of our own, which retries an
  // interrupted read, waits on a non-blocking one and reports a failed one
  // (std::cin's throws an ios_base::failure that nothing catches). It is tied to
  // standard output: the platform flushes the transcript before it waits for
  // more input.
  grimewell::platform::KeyFileBuffer key_buffer(STDIN_FILENO);
  std::istream keys(&key_buffer);
  keys.tie(&std::cout);
  options.key_stream = &keys;
  options.transcript = &std::cout;
  options.record_sounds = false;
  // The virtual clock starts at the time of day, which seeds the generator
  // unless --seed fixes it.
  options.start_seconds_since_midnight = grimewell::platform::wall_clock_seconds_since_midnight();

  grimewell::platform::HeadlessPlatform platform(std::move(options));
  grimewell::game::Game game(platform);
  try {
    game.run();
  } catch (const grimewell::platform::ProgramExit& exit) {
    std::cout.flush();
    return exit.status;
  } catch (const grimewell::platform::FileError& error) {
    std::cout.flush();
    std::cerr << "grimewell-replay: unhandled " << error.what() << "\n";
    return 1;
  } catch (const grimewell::platform::KeyReadError& error) {
    // The transcript so far stays whole; it has no "@@ eof", since the keys
    // did not end.
    std::cout.flush();
    std::cerr << "grimewell-replay: cannot read the keys from standard input: " << error.what()
              << "\n";
    return 2;
  }
  std::cout.flush();
  return 0;
}
