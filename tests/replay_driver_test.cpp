// grimewell-replay end to end: the built driver, keys on standard input,
// snapshots on standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless.h"

namespace fs = std::filesystem;

namespace {

struct ReplayRun {
  std::string out;
  std::string err;
  int status = -1;
};

ReplayRun replay(const std::string& args, const std::string& keys) {
  const fs::path stem =
      fs::temp_directory_path() / ("grimewell_replay_" + std::to_string(getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const fs::path keys_file = stem.string() + ".keys";
  const fs::path err_file = stem.string() + ".err";
  {
    std::ofstream f(keys_file, std::ios::binary);
    f << keys;
  }
  const std::string command = std::string("'") + GRIMEWELL_REPLAY + "' " + args + " < '" +
                              keys_file.string() + "' 2>'" + err_file.string() + "'";
  ReplayRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  std::size_t n = 0;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  {
    std::ifstream err(err_file, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  }
  fs::remove(keys_file);
  fs::remove(err_file);
  return run;
}

// True when `lines` appear in `text` as whole lines, in this order.
bool has_lines_in_order(const std::string& text, std::initializer_list<std::string> lines) {
  std::size_t pos = 0;
  for (const std::string& line : lines) {
    const std::string needle = "\n" + line + "\n";
    const std::size_t at = ("\n" + text).find(needle, pos);
    if (at == std::string::npos) return false;
    pos = at + needle.size() - 1;
  }
  return true;
}

TEST(Replay, StartUpUntilTheKeysRunOut) {
  const ReplayRun run = replay("--seed 42", " n");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(has_lines_in_order(run.out,
                                 {
                                     "@@ key",
                                     "         GRIMEWELL",
                                     "           by Quenbrook",
                                     "    Zelkor version 3.82 - 8/1/2024",
                                     "      <press space bar or Enter>",
                                     "@@ key",
                                     "Sound (y/n)?",
                                     "@@ line",
                                     "Sounds are off.",
                                     "> What is your first name?",
                                     "@@ eof",
                                 }))
      << run.out;
  EXPECT_TRUE(run.out.ends_with("@@ eof\n")) << run.out;
}

TEST(Replay, SameSeedSameTranscript) {
  const std::string keys = " ymary\n \n";
  const ReplayRun a = replay("--seed 77 --sound-log", keys);
  const ReplayRun b = replay("--seed 77 --sound-log", keys);
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.out, b.out);
  EXPECT_NE(a.out.find("\n~ tone 900 5\n"), std::string::npos) << a.out;  // the beep after "on."
  EXPECT_TRUE(has_lines_in_order(a.out, {"@@ typed", "> What is your first name? mary"})) << a.out;
}

TEST(Replay, ProgramEndPrintsEnd) {
  // The hidden sound player's key 9 ends the program.
  const ReplayRun run = replay("--seed 1", " X9z");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(has_lines_in_order(run.out, {"Press any key to continue", "@@ end"})) << run.out;
  EXPECT_TRUE(run.out.ends_with("@@ end\n")) << run.out;
}

TEST(Replay, RejectsBadArguments) {
  for (const char* args : {"--seed", "--seed 16777216", "--seed -1", "--bogus"}) {
    EXPECT_EQ(replay(args, "").status, 2) << args;
  }
}

TEST(Replay, HelpGoesToStandardOutputWithSuccess) {
  for (const char* args : {"--help", "--seed 5 --help", "--sound-log --help --bogus"}) {
    const ReplayRun run = replay(args, "");
    EXPECT_EQ(run.status, 0) << args;
    EXPECT_TRUE(run.out.starts_with("usage: grimewell-replay ")) << args << "\n" << run.out;
    EXPECT_NE(run.out.find("--dir DIR"), std::string::npos) << args << "\n" << run.out;
    EXPECT_EQ(run.out.find("@@"), std::string::npos) << args << ": the game ran\n" << run.out;
    EXPECT_EQ(run.err, "") << args;
  }
}

TEST(Replay, WrongOptionIsOneLineOnStandardErrorWithStatus2) {
  for (const char* args : {"--bogus", "--help=1", "-h", "--seed", "--seed --help", "--dir"}) {
    const ReplayRun run = replay(args, "");
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.out, "") << args;
    EXPECT_TRUE(run.err.starts_with("usage: grimewell-replay ")) << args << "\n" << run.err;
    EXPECT_TRUE(run.err.ends_with("\n")) << args << "\n" << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << "\n" << run.err;
  }
}

TEST(Replay, MissingDirDoesNotStopTheStart) {
  // A missing folder: the game still starts (files are only touched later).
  const ReplayRun run = replay("--seed 1 --dir /nonexistent-grimewell-dir", " ");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.ends_with("@@ eof\n")) << run.out;
}

// The driver with both ends on pipes: a writer thread feeds `start` and then
// `chunk` `repeats` times (endlessly when 0) to its standard input while its
// output is read. Once `enough` says so the driver is killed; otherwise it
// runs to its own end.
struct PipedRun {
  std::string out;
  bool exited = false;  // on its own, not killed
  int exit_status = -1;
  long max_rss_kb = 0;
  bool hung = false;  // no output at all for a minute
};

PipedRun run_piped(const std::string& start, const std::string& chunk, long repeats,
                   const std::function<bool(const std::string&)>& enough) {
  // A write to a driver that has gone must fail, not end the test program.
  std::signal(SIGPIPE, SIG_IGN);
  int to_driver[2] = {-1, -1};
  int from_driver[2] = {-1, -1};
  PipedRun run;
  // An empty folder of its own: no saved game is offered at start-up.
  const fs::path folder =
      fs::temp_directory_path() / ("grimewell_piped_" + std::to_string(getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (pipe2(to_driver, O_CLOEXEC) != 0 || pipe2(from_driver, O_CLOEXEC) != 0) return run;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(to_driver[0], 0);
    dup2(from_driver[1], 1);
    execl(GRIMEWELL_REPLAY, GRIMEWELL_REPLAY, "--seed", "1", "--dir", folder.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(to_driver[0]);
  close(from_driver[1]);
  std::thread writer([&] {
    const auto write_all = [&](const std::string& bytes) {
      std::size_t done = 0;
      while (done < bytes.size()) {
        const ssize_t n = write(to_driver[1], bytes.data() + done, bytes.size() - done);
        if (n <= 0) return false;  // the driver has gone
        done += static_cast<std::size_t>(n);
      }
      return true;
    };
    if (!write_all(start)) return;
    for (long i = 0; repeats == 0 || i < repeats; ++i) {
      if (!write_all(chunk)) return;
    }
    close(to_driver[1]);  // the end of the keys
    to_driver[1] = -1;
  });
  bool killed = false;
  char buf[65536];
  for (;;) {
    pollfd readable{from_driver[0], POLLIN, 0};
    if (poll(&readable, 1, 60'000) == 0) {
      run.hung = true;
      break;
    }
    const ssize_t n = read(from_driver[0], buf, sizeof buf);
    if (n <= 0) break;
    run.out.append(buf, static_cast<std::size_t>(n));
    if (enough && enough(run.out)) break;
  }
  if (run.hung || (enough && enough(run.out))) {
    kill(pid, SIGKILL);
    killed = true;
  }
  close(from_driver[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  writer.join();  // stops once everything is written or the driver has gone
  if (to_driver[1] >= 0) close(to_driver[1]);
  run.exited = !killed && WIFEXITED(status);
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.max_rss_kb = usage.ru_maxrss;
  fs::remove_all(folder);
  return run;
}

std::size_t count_of(const std::string& text, const std::string& needle) {
  std::size_t count = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos;
       at = text.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}

// Past the title screen and the sound question, the name typed, at the first
// prompt.
constexpr const char* kToFirstPrompt = " nmary\n \n";

// An endless input: the driver reads keys as the game asks for them and
// prints as it goes, so snapshots keep coming until it is killed.
TEST(Replay, EndlessInputKeepsPrintingUntilKilled) {
  const PipedRun run = run_piped(kToFirstPrompt, "look\n", 0, [](const std::string& out) {
    return count_of(out, "\n@@ typed\n") >= 2000;
  });
  EXPECT_FALSE(run.hung) << run.out.substr(0, 2000);
  EXPECT_FALSE(run.exited);
  EXPECT_GE(count_of(run.out, "\n@@ typed\n"), 2000u);
  EXPECT_EQ(run.out.find("@@ eof"), std::string::npos);
}

// A large input runs to its end in bounded memory: the keys are never held
// all at once.
TEST(Replay, LargeInputEndsAtItsEndInBoundedMemory) {
  const PipedRun small = run_piped(kToFirstPrompt, "look\n", 1, nullptr);
  ASSERT_TRUE(small.exited);
  EXPECT_TRUE(small.out.ends_with("@@ eof\n")) << small.out;

  // 16 MB of keys typed into one line, of which the line reader keeps 255.
  constexpr long kChunks = 256;
  const PipedRun large = run_piped(kToFirstPrompt, std::string(65536, 'x'), kChunks, nullptr);
  ASSERT_FALSE(large.hung);
  ASSERT_TRUE(large.exited);
  EXPECT_EQ(large.exit_status, 0);
  EXPECT_TRUE(large.out.ends_with("@@ eof\n")) << large.out.substr(0, 2000);
  const long input_kb = kChunks * 64;
  EXPECT_LT(large.max_rss_kb - small.max_rss_kb, input_kb / 4)
      << large.max_rss_kb << " KB against " << small.max_rss_kb << " KB";
}

// ---- Reading the keys fails ---------------------------------------------------

// The driver run with `input` as its standard input (this process's copy is
// closed once the driver has it). Each time standard output grows,
// `on_output` may write to the keys' other end. Both outputs are collected
// until the driver ends.
struct StdinRun {
  std::string out;
  std::string err;
  bool exited = false;  // on its own, with a status
  int exit_status = -1;
  int signal = 0;     // the signal that ended it, if one did
  bool hung = false;  // no output at all for a minute
};

StdinRun run_on_stdin(int input, const std::function<void(const std::string&)>& on_output) {
  StdinRun run;
  int out_pipe[2] = {-1, -1};
  int err_pipe[2] = {-1, -1};
  if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) return run;
  const fs::path folder =
      fs::temp_directory_path() / ("grimewell_stdin_" + std::to_string(getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(input, 0);
    dup2(out_pipe[1], 1);
    dup2(err_pipe[1], 2);
    execl(GRIMEWELL_REPLAY, GRIMEWELL_REPLAY, "--seed", "1", "--dir", folder.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(input);
  close(out_pipe[1]);
  close(err_pipe[1]);
  pollfd outputs[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* collected[2] = {&run.out, &run.err};
  int open_outputs = 2;
  char buf[65536];
  while (open_outputs > 0) {
    if (poll(outputs, 2, 60'000) == 0) {
      run.hung = true;
      kill(pid, SIGKILL);
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (outputs[i].fd < 0 || outputs[i].revents == 0) continue;
      const ssize_t n = read(outputs[i].fd, buf, sizeof buf);
      if (n <= 0) {
        close(outputs[i].fd);
        outputs[i].fd = -1;
        --open_outputs;
        continue;
      }
      collected[i]->append(buf, static_cast<std::size_t>(n));
      if (i == 0 && on_output) on_output(run.out);
    }
  }
  for (const pollfd& output : outputs) {
    if (output.fd >= 0) close(output.fd);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  run.exited = WIFEXITED(status);
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  fs::remove_all(folder);
  return run;
}

// Standard input that fails: the driver prints what the game showed up to
// the failure, what was typed into the line it was reading included, then one
// line on standard error, and ends with status 2, without the "@@ eof" that
// would say the keys ended.
TEST(Replay, FailedKeyReadEndsWithStatus2AndOneLine) {
  struct Case {
    const char* name;
    std::function<int()> open_input;  // the descriptor to read, or -1
    std::string reason;               // strerror() of the failure
    std::initializer_list<std::string> shown;
  };
  const Case cases[] = {
      {"a directory (EISDIR), at the first read",
       [] { return open(fs::temp_directory_path().c_str(), O_RDONLY | O_DIRECTORY); },
       std::strerror(EISDIR),
       {"@@ key", "      <press space bar or Enter>"}},
      {"a terminal whose other side has closed (EIO), inside the name",
       [] {
         int controller = -1;
         int terminal = -1;
         if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0) return -1;
         // Keys written before the close are read first; the read after them fails.
         const std::string keys = " nma";
         const bool written =
             write(terminal, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
         close(terminal);
         if (!written) {
           close(controller);
           return -1;
         }
         return controller;
       },
       std::strerror(EIO),
       {"@@ line", "> What is your first name?", "@@ typed", "> What is your first name? ma"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int input = c.open_input();
    ASSERT_GE(input, 0) << std::strerror(errno);
    const StdinRun run = run_on_stdin(input, nullptr);
    ASSERT_FALSE(run.hung);
    EXPECT_EQ(run.signal, 0) << run.err;
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.err,
              "grimewell-replay: cannot read the keys from standard input: " + c.reason + "\n");
    EXPECT_TRUE(has_lines_in_order(run.out, c.shown)) << run.out;
    EXPECT_TRUE(run.out.ends_with(*(c.shown.end() - 1) + "\n")) << run.out;
    EXPECT_EQ(run.out.find("@@ eof"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("@@ end"), std::string::npos) << run.out;
  }
}

// A non-blocking pipe whose writer answers each question only once it has
// been shown, so the driver finds the pipe empty (EAGAIN) at each of them. It
// waits for the keys and prints exactly what the same keys give from a file.
TEST(Replay, NonBlockingPipeIsWaitedOn) {
  int keys_pipe[2] = {-1, -1};
  ASSERT_EQ(pipe2(keys_pipe, O_CLOEXEC), 0);
  ASSERT_EQ(fcntl(keys_pipe[0], F_SETFL, fcntl(keys_pipe[0], F_GETFL) | O_NONBLOCK), 0);
  struct Answer {
    const char* question;
    std::string keys;
  };
  const std::vector<Answer> answers = {
      {"      <press space bar or Enter>\n", " "},
      {"Sound (y/n)?\n", "n"},
      {"> What is your first name?\n", "mary\n"},
  };
  std::size_t answered = 0;
  const StdinRun run = run_on_stdin(keys_pipe[0], [&](const std::string& out) {
    while (answered < answers.size() && out.ends_with(answers[answered].question)) {
      const std::string& keys = answers[answered].keys;
      ASSERT_EQ(write(keys_pipe[1], keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
      ++answered;
    }
    if (answered == answers.size() && keys_pipe[1] >= 0) {
      close(keys_pipe[1]);  // the end of the keys
      keys_pipe[1] = -1;
    }
  });
  if (keys_pipe[1] >= 0) close(keys_pipe[1]);
  ASSERT_FALSE(run.hung) << run.out;
  EXPECT_EQ(answered, answers.size()) << run.out;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.out, replay("--seed 1", " nmary\n").out);
}

// A read interrupted by a signal is tried again, never taken as the end of the
// keys: a blocking read (EINTR) and the wait on a non-blocking pipe alike.
// The signal's handler is installed without SA_RESTART, so the kernel does
// not retry on the buffer's behalf.
std::atomic<int> signals_handled{0};

TEST(KeyFileBuffer, InterruptedReadIsTriedAgain) {
  struct sigaction handler = {};
  handler.sa_handler = [](int) { signals_handled.fetch_add(1); };
  sigemptyset(&handler.sa_mask);
  handler.sa_flags = 0;
  struct sigaction previous = {};
  ASSERT_EQ(sigaction(SIGUSR1, &handler, &previous), 0);
  for (const bool non_blocking : {false, true}) {
    SCOPED_TRACE(non_blocking ? "non-blocking pipe" : "blocking pipe");
    int keys_pipe[2] = {-1, -1};
    ASSERT_EQ(pipe2(keys_pipe, O_CLOEXEC), 0);
    if (non_blocking) {
      ASSERT_EQ(fcntl(keys_pipe[0], F_SETFL, fcntl(keys_pipe[0], F_GETFL) | O_NONBLOCK), 0);
    }
    std::vector<int> bytes;
    std::string failure;
    std::atomic<bool> reading{false};
    std::thread reader([&] {
      grimewell::platform::KeyFileBuffer buffer(keys_pipe[0]);
      reading = true;
      try {
        for (;;) {
          const int byte = buffer.sbumpc();
          bytes.push_back(byte);
          if (byte == std::char_traits<char>::eof()) break;
        }
      } catch (const grimewell::platform::KeyReadError& error) {
        failure = error.what();
      }
    });
    while (!reading) std::this_thread::yield();
    // The reader blocks on the empty pipe; each signal interrupts its wait.
    const int handled_before = signals_handled.load();
    for (int i = 0; i < 20; ++i) {
      pthread_kill(reader.native_handle(), SIGUSR1);
      usleep(2000);
    }
    ASSERT_EQ(write(keys_pipe[1], "k", 1), 1);
    close(keys_pipe[1]);
    reader.join();
    close(keys_pipe[0]);
    // Signals sent close together may arrive as one; at least one arrived.
    EXPECT_GE(signals_handled.load() - handled_before, 1);
    EXPECT_EQ(failure, "");
    EXPECT_EQ(bytes, (std::vector<int>{'k', std::char_traits<char>::eof()}));
  }
  sigaction(SIGUSR1, &previous, nullptr);
}

}  // namespace
