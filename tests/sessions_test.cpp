// Runs every tests/sessions/*.session file on the headless platform and
// checks its transcript (format: tests/sessions/README.md).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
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

// An expected line with {release} replaced by the program's version as the
// title screen shows it (its last four characters), so a new version needs
// no new sessions.
std::string with_release(std::string line) {
  static constexpr std::string_view kPlaceholder = "{release}";
  const std::string_view version = grimewell::game::kProgramVersion;
  const std::size_t at = line.find(kPlaceholder);
  if (at != std::string::npos) {
    line.replace(at, kPlaceholder.size(), version.substr(version.size() - 4));
  }
  return line;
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
        if (!rtrim(line).empty()) s.expect.push_back(with_release(rtrim(line)));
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

// Lines that the transcript writes once each: snapshot headings, sound
// log lines and unhandled errors. Every other line is a screen row of the
// snapshot above it.
bool is_event_line(const std::string& line) {
  return line.starts_with("@@") || line.starts_with("~ ") || line.starts_with("!! ");
}

// For each row of `now`, the row of `before` it was kept from, if any: the
// longest common run of rows (in order) pairs them, so a row that stays in
// place or scrolls up is the same row. Blank rows are never paired.
std::vector<std::optional<std::size_t>> kept_rows(const std::vector<std::string>& before,
                                                  const std::vector<std::string>& now) {
  const std::size_t b = before.size();
  const std::size_t n = now.size();
  // common[i][j]: the length of the longest common run of before[i..] and now[j..].
  std::vector<std::vector<std::size_t>> common(b + 1, std::vector<std::size_t>(n + 1, 0));
  for (std::size_t i = b; i-- > 0;) {
    for (std::size_t j = n; j-- > 0;) {
      common[i][j] = before[i] == now[j] ? common[i + 1][j + 1] + 1
                                         : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  std::vector<std::optional<std::size_t>> kept(n);
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < b && j < n) {
    if (before[i] == now[j]) {
      if (!now[j].empty()) kept[j] = i;
      ++i;
      ++j;
    } else if (common[i + 1][j] >= common[i][j + 1]) {
      ++i;
    } else {
      ++j;
    }
  }
  return kept;
}

// One line of a transcript and the showing it belongs to.
struct ShownLine {
  std::string text;
  std::size_t showing = 0;
};

// Cuts a transcript into its lines, each with its showing: a screen row kept
// from the snapshot before has that row's showing, however many snapshots
// repeat it; every other line, event lines included, starts a showing.
std::vector<ShownLine> shown_lines(const std::string& transcript) {
  std::vector<std::string> texts;
  std::istringstream in(transcript);
  for (std::string text; std::getline(in, text);) texts.push_back(rtrim(text));

  std::vector<ShownLine> lines;
  std::vector<std::string> screen;          // the rows of the last snapshot
  std::vector<std::size_t> screen_showing;  // and their showings
  std::size_t showings = 0;
  std::size_t at = 0;
  while (at < texts.size()) {
    const std::string& heading = texts[at++];
    lines.push_back({heading, showings++});
    if (!heading.starts_with("@@") || heading == "@@ eof" || heading == "@@ end") continue;
    // A snapshot: its rows follow up to the next event line.
    std::vector<std::string> rows;
    while (at < texts.size() && !is_event_line(texts[at])) rows.push_back(texts[at++]);
    // Fewer rows than before: the screen was cleared, and what shows now was
    // drawn anew even where it repeats the old text.
    const std::vector<std::optional<std::size_t>> kept =
        rows.size() < screen.size() ? std::vector<std::optional<std::size_t>>(rows.size())
                                    : kept_rows(screen, rows);
    std::vector<std::size_t> rows_showing;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      rows_showing.push_back(kept[r] ? screen_showing[*kept[r]] : showings++);
      lines.push_back({rows[r], rows_showing.back()});
    }
    screen = std::move(rows);
    screen_showing = std::move(rows_showing);
  }
  return lines;
}

// How many of `expect` the transcript holds in order, each showing of a
// line answering at most one of them: a line that only stays on the screen
// cannot answer a second expected line.
std::size_t expected_lines_found(const std::string& transcript,
                                 const std::vector<std::string>& expect) {
  std::set<std::size_t> used;
  std::size_t next = 0;
  for (const ShownLine& line : shown_lines(transcript)) {
    if (next < expect.size() && line.text == expect[next] && !used.contains(line.showing)) {
      used.insert(line.showing);
      ++next;
    }
  }
  return next;
}

TEST(SessionMatcher, EachScreenLineAnswersOneExpectedLine) {
  struct Case {
    const char* name;
    std::string transcript;
    std::vector<std::string> expect;
    bool holds;
  };
  const std::string stays = "@@ line\nSounds are on.\n> ?\n@@ typed\nSounds are on.\n> ? x\n";
  const std::string again =
      "@@ line\nSounds are on.\n> ?\n@@ line\nSounds are on.\n> ?\nSounds are on.\n";
  const std::string scrolls = "@@ line\nA\nB\n@@ line\nB\nC\n@@ eof\n";
  const std::string beeps = "@@ line\nA\n~ tone 900 5\n@@ typed\nA\nB\n~ tone 900 5\n";
  const std::string cleared = "@@ line\nA\nB\n@@ delay 0.5\nA\n@@ line\nA\nC\n";
  const Case cases[] = {
      {"a line that stays on the screen", stays, {"Sounds are on.", "Sounds are on."}, false},
      {"the same line shown twice", again, {"Sounds are on.", "Sounds are on."}, true},
      {"kept across snapshots in order", stays, {"@@ line", "Sounds are on.", "> ? x"}, true},
      {"a kept line, once, after a later heading", stays, {"@@ typed", "Sounds are on."}, true},
      {"a line drawn again after a clear", cleared, {"A", "@@ delay 0.5", "A", "C"}, true},
      {"a redrawn line, then kept", cleared, {"A", "A", "@@ line", "A"}, false},
      {"a line that scrolled up", scrolls, {"B", "@@ line", "B"}, false},
      {"the scrolled screen's new line", scrolls, {"A", "B", "C", "@@ eof"}, true},
      {"out of order", scrolls, {"C", "A"}, false},
      {"events each count", beeps, {"~ tone 900 5", "B", "~ tone 900 5"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(expected_lines_found(c.transcript, c.expect) == c.expect.size(), c.holds);
  }
}

TEST(SessionFiles, AreFound) {
  EXPECT_FALSE(session_files().empty())
      << "no *.session files in " << fs::path(GRIMEWELL_TEST_DATA) / "sessions";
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

  const std::size_t found = expected_lines_found(transcript, s.expect);
  EXPECT_EQ(found, s.expect.size())
      << s.description
      << "\nfirst expected line not found (in order, each screen line counting once): '"
      << (found < s.expect.size() ? s.expect[found] : "") << "'\n--- transcript ---\n"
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
