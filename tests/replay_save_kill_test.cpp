// Saves killed at random points, and two games of one player saving at once,
// with the built grimewell-replay: after every kill the saved game is a whole
// file of one of the two games, never empty, short or a blend, and the next
// save clears what the killed ones left behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// MAXIMILIAN and MAXIMILIANO share the file MAXIMILI.GRW; their seeds deal
// different points, so each one's file can be told from the other's.
struct Player {
  std::string name;
  std::string seed;
};
const Player kMax{"maximilian", "11"};
const Player kMaxo{"maximiliano", "22"};
constexpr const char* kSaveFile = "MAXIMILI.GRW";

class SaveKill : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("grimewell_kill_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // A saved game to start from; finding none, the game asks one question
    // fewer, so these keys differ from keys_for's.
    const fs::path keys = dir_ / "first.keys";
    std::ofstream(keys, std::ios::binary) << " n" << kMax.name << "\n save\n";
    ASSERT_EQ(wait_for(start(kMax, keys, dir_ / "first.out")), 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Keys that start a game with a saved game on disk (kept, not restored),
  // then save `saves` times.
  fs::path keys_for(const Player& player, int saves) {
    const fs::path path = dir_ / (player.name + "_" + std::to_string(saves) + ".keys");
    std::ofstream keys(path, std::ios::binary);
    keys << " n" << player.name << "\nnn ";
    for (int i = 0; i < saves; ++i) keys << "save\n";
    return path;
  }

  // Starts grimewell-replay in the game's folder; its snapshots go to `out`.
  pid_t start(const Player& player, const fs::path& keys, const fs::path& out) {
    const fs::path folder = dir_ / "game";
    fs::create_directories(folder);
    const pid_t pid = fork();
    if (pid == 0) {
      const int in_fd = open(keys.c_str(), O_RDONLY);
      const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in_fd < 0 || out_fd < 0) _exit(127);
      dup2(in_fd, 0);
      dup2(out_fd, 1);
      dup2(out_fd, 2);
      execl(GRIMEWELL_REPLAY, "grimewell-replay", "--seed", player.seed.c_str(), "--dir",
            folder.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }

  static int wait_for(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }

  std::string saved_game() const { return slurp(dir_ / "game" / kSaveFile); }
  static std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> game_folder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_ / "game")) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // A saved game's lines, with line 3 (whose bonus code holds random filler)
  // reduced to its fixed start.
  static std::vector<std::string> comparable_lines(const std::string& file) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < file.size();) {
      const std::size_t end = file.find("\r\n", at);
      if (end == std::string::npos) {
        lines.push_back("unterminated: " + file.substr(at));
        break;
      }
      lines.push_back(file.substr(at, end - at));
      at = end + 2;
    }
    if (lines.size() > 2) lines[2] = lines[2].substr(0, lines[2].find('"'));
    return lines;
  }

  // Saves the player's game once, to the end, and gives its file's lines.
  std::vector<std::string> save_once(const Player& player) {
    const pid_t pid = start(player, keys_for(player, 1), dir_ / "once.out");
    EXPECT_EQ(wait_for(pid), 0);
    return comparable_lines(saved_game());
  }

  fs::path dir_;
};

TEST_F(SaveKill, EveryKillLeavesAWholeSavedGameOfOneOfTheGames) {
  const std::vector<std::string> max_file = save_once(kMax);
  const std::vector<std::string> maxo_file = save_once(kMaxo);
  ASSERT_EQ(max_file.size(), 60U);
  ASSERT_NE(max_file, maxo_file);

  const fs::path max_keys = keys_for(kMax, 3000);
  const fs::path maxo_keys = keys_for(kMaxo, 3000);
  std::mt19937 random(20240801);  // fixed: the same kill points on every run
  std::uniform_int_distribution<int> delay_us(0, 60000);
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t a = start(kMax, max_keys, "/dev/null");
    const pid_t b = start(kMaxo, maxo_keys, "/dev/null");
    usleep(static_cast<useconds_t>(delay_us(random)));
    kill(a, SIGKILL);
    usleep(static_cast<useconds_t>(delay_us(random) / 10));
    kill(b, SIGKILL);
    wait_for(a);
    wait_for(b);
    const std::vector<std::string> lines = comparable_lines(saved_game());
    ASSERT_TRUE(lines == max_file || lines == maxo_file) << saved_game();
  }

  // The next save, left to finish, clears every temporary the kills left.
  EXPECT_EQ(save_once(kMax), max_file);
  EXPECT_EQ(game_folder(), std::vector<std::string>{kSaveFile});
}

TEST_F(SaveKill, TwoGamesSavingUnderOneNameBothSucceed) {
  constexpr int kSaves = 60;
  const pid_t a = start(kMax, keys_for(kMax, kSaves), dir_ / "a.out");
  const pid_t b = start(kMaxo, keys_for(kMaxo, kSaves), dir_ / "b.out");
  EXPECT_EQ(wait_for(a), 0);
  EXPECT_EQ(wait_for(b), 0);
  for (const char* out : {"a.out", "b.out"}) {
    const std::string transcript = slurp(dir_ / out);
    EXPECT_EQ(transcript.find("File I/O error"), std::string::npos) << out;
    // The last save's report is on the final screen.
    EXPECT_NE(transcript.rfind("Your game has been saved up to this point."), std::string::npos);
  }
  const std::vector<std::string> lines = comparable_lines(saved_game());
  ASSERT_EQ(lines.size(), 60U);
  EXPECT_TRUE(lines[1].starts_with("\"MAXIMILIAN")) << lines[1];
  EXPECT_EQ(game_folder(), std::vector<std::string>{kSaveFile});
}

}  // namespace
