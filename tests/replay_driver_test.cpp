// grimewell-replay end to end: the built driver, keys on standard input,
// snapshots on standard output.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
