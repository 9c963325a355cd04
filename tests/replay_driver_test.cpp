// grimewell-replay end to end: the built driver, keys on standard input,
// snapshots on standard output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

struct ReplayRun {
  std::string out;
  int status = -1;
};

ReplayRun replay(const std::string& args, const std::string& keys) {
  const fs::path keys_file =
      fs::temp_directory_path() /
      ("grimewell_replay_" + std::to_string(getpid()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".keys");
  {
    std::ofstream f(keys_file, std::ios::binary);
    f << keys;
  }
  const std::string command = std::string("'") + GRIMEWELL_REPLAY + "' " + args + " < '" +
                              keys_file.string() + "' 2>/dev/null";
  ReplayRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  std::size_t n = 0;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  fs::remove(keys_file);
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

}  // namespace
