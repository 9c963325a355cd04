// grimewell-replay: runs the game on the headless platform with keys from
// standard input and prints screen snapshots to standard output. Keys are read
// as the game asks for them and snapshots go out as the game waits, so an
// endless input runs in bounded memory. When reading the keys fails (other
// than at their end) it says so on standard error and ends with status 2.
//
//   grimewell-replay [--seed N] [--dir DIR] [--sound-log] < KEYS
//   grimewell-replay --help
#include <unistd.h>

#include <cstdint>
#include <iostream>
#include <string>
#include <utility>

#include "game/game.h"
#include "platform/headless.h"

namespace {

constexpr const char* kUsage =
    "usage: grimewell-replay [--seed N] [--dir DIR] [--sound-log] < KEYS\n";

// A wrong option: one line on standard error, so a script's output stays clean.
int usage() {
  std::cerr << kUsage;
  return 2;
}

// Asked for: the whole text on standard output, and success.
int help() {
  std::cout << kUsage
            << "Runs the game without a window. Every byte of standard input is one key\n"
               "(LF is Enter). Each time the game starts to wait (for a key, a line or a\n"
               "delay) and each time a typed line ends, the screen is printed as text if\n"
               "it changed since it was last printed.\n"
               "  --seed N     fix the random generator (0 to 16777215)\n"
               "  --dir DIR    the folder of saved games (default: the current folder)\n"
               "  --sound-log  print every tone and tune\n"
               "  --help       print this and end\n";
  std::cout.flush();
  return 0;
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
    } else if (arg == "--help") {
      return help();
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
