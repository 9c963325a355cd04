// Runs every tests/sessions/*.session file on the headless platform and
// checks its transcript (format: tests/sessions/README.md).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/headless.h"

namespace gp = grimewell::platform;
namespace fs = std::filesystem;

namespace {

struct Session {
  std::string description;
  std::optional<uint32_t> seed;
  bool sound_log = false;
  std::string keys;
  std::vector<std::string> expect;
  std::string error;  // a malformed file
};

std::string rtrim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
  return s;
}

// The bytes of one line of the keys block.
bool key_line_bytes(const std::string& line, std::string* bytes) {
  if (line.starts_with("<keys ") && line.ends_with(">")) {
    *bytes = line.substr(6, line.size() - 7);
    return true;
  }
  if (line.starts_with("<key ") && line.ends_with(">")) {
    const std::string name = line.substr(5, line.size() - 6);
    if (name == "space") {
      *bytes = " ";
    } else if (name == "enter") {
      *bytes = "\n";
    } else if (name == "esc") {
      *bytes = "\x1b";
    } else if (name == "backspace") {
      *bytes = "\b";
    } else if (name.size() == 1) {
      *bytes = name;
    } else {
      return false;
    }
    return true;
  }
  *bytes = line + "\n";
  return true;
}

Session parse_session(const fs::path& path) {
  Session s;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  enum class Block { Header, Keys, Expect } block = Block::Header;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string where = path.filename().string() + ":" + std::to_string(number) + ": ";
    if (number == 1) {
      if (!line.starts_with("#")) s.error = where + "line 1 must be '# description'";
      s.description = line;
      continue;
    }
    if (block != Block::Keys && line == "keys:") {
      block = Block::Keys;
      continue;
    }
    if (line == "expect:") {
      block = Block::Expect;
      continue;
    }
    switch (block) {
      case Block::Header:
        if (rtrim(line).empty() || line.starts_with("#")) break;
        if (line.starts_with("seed:")) {
          s.seed = static_cast<uint32_t>(std::stoul(line.substr(5)) & 0xFFFFFFu);
        } else if (rtrim(line) == "sound-log: on") {
          s.sound_log = true;
        } else {
          s.error = where + "unknown header line '" + line + "'";
        }
        break;
      case Block::Keys: {
        std::string bytes;
        if (!key_line_bytes(line, &bytes)) s.error = where + "unknown key '" + line + "'";
        s.keys += bytes;
        break;
      }
      case Block::Expect:
        if (!rtrim(line).empty()) s.expect.push_back(rtrim(line));
        break;
    }
  }
  if (s.error.empty() && s.expect.empty())
    s.error = path.filename().string() + ": no expect: lines";
  return s;
}

// Runs the game as grimewell-replay does and returns the transcript.
std::string run_session(const Session& s, const fs::path& folder) {
  std::ostringstream out;
  gp::HeadlessOptions options;
  options.keys = s.keys;
  options.seed = s.seed;
  options.sound_log = s.sound_log;
  options.folder = folder;
  options.transcript = &out;
  gp::HeadlessPlatform platform(options);
  grimewell::game::Game game(platform);
  try {
    game.run();
  } catch (const gp::ProgramExit&) {
  } catch (const gp::FileError& e) {
    out << "!! unhandled " << e.what() << "\n";
  }
  return out.str();
}

std::vector<fs::path> session_files() {
  std::vector<fs::path> files;
  const fs::path dir = fs::path(GRIMEWELL_TEST_DATA) / "sessions";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".session") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class SessionTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(SessionTest, TranscriptHoldsTheExpectedLinesInOrder) {
  const Session s = parse_session(GetParam());
  ASSERT_TRUE(s.error.empty()) << s.error;
  const fs::path folder =
      fs::temp_directory_path() /
      ("grimewell_session_" + std::to_string(getpid()) + "_" + GetParam().stem().string());
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string transcript = run_session(s, folder);
  fs::remove_all(folder);

  std::istringstream lines(transcript);
  std::string line;
  std::size_t next = 0;
  while (next < s.expect.size() && std::getline(lines, line)) {
    if (rtrim(line) == s.expect[next]) ++next;
  }
  EXPECT_EQ(next, s.expect.size())
      << s.description << "\nfirst expected line not found (in order): '"
      << (next < s.expect.size() ? s.expect[next] : "") << "'\n--- transcript ---\n"
      << transcript << "--- end of transcript ---";
}

std::string test_name(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Sessions, SessionTest, ::testing::ValuesIn(session_files()), test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SessionTest);

}  // namespace
