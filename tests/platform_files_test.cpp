// Sequential files: the field reader's rules and the platform's file calls.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/field_reader.h"
#include "platform/headless.h"

namespace gp = grimewell::platform;
namespace fs = std::filesystem;

namespace {

// One read and what it gives: text, a number, a 16-bit integer, or an error.
struct Read {
  enum class Kind { Text, Number, Int16 } kind = Kind::Text;
  std::variant<std::string, double, int> expect;
  int error = 0;
};
Read text(std::string s) { return {Read::Kind::Text, std::move(s), 0}; }
Read number(double v) { return {Read::Kind::Number, v, 0}; }
Read int16(int v) { return {Read::Kind::Int16, v, 0}; }
Read error(Read::Kind kind, int code) { return {kind, 0.0, code}; }

struct FileCase {
  const char* name;
  std::string bytes;
  std::vector<Read> reads;
};

TEST(FieldReader, Rules) {
  using K = Read::Kind;
  const std::vector<FileCase> cases = {
      {"quoted field holds commas", "\"A, B\",7\r\n", {text("A, B"), number(7)}},
      {"leading blanks skipped", "   HELLO,   12", {text("HELLO"), int16(12)}},
      {"unquoted trailing blanks dropped", "WORD   ,x", {text("WORD"), text("x")}},
      {"quoted blanks kept", "\"  MARY ANN \"", {text("  MARY ANN ")}},
      {"empty numeric field is 0", ",,5", {number(0), int16(0), number(5)}},
      {"no number in the field is 0", "abc,-3", {number(0), int16(-3)}},
      {"CRLF is one line end", "1\r\n2\r\n", {int16(1), int16(2), error(K::Int16, 62)}},
      {"lone LF and CR end lines", "1\n2\r3", {int16(1), int16(2), int16(3)}},
      {"fields run across lines",
       "\"V3.82\"\r\n\"AL\",30,0\r\n",
       {text("V3.82"), text("AL"), number(30), number(0)}},
      {"past the end is error 62", "5", {int16(5), error(K::Text, 62)}},
      {"empty file is error 62", "", {error(K::Number, 62)}},
      {"blanks only is error 62", "   ", {error(K::Text, 62)}},
      {"16-bit bounds", "32767,-32768", {int16(32767), int16(-32768)}},
      {"16-bit overflow is error 6", "32768", {error(K::Int16, 6)}},
      {"16-bit negative overflow", "-40000", {error(K::Int16, 6)}},
      {"rounding half away from zero", "2.5,-2.5", {int16(3), int16(-3)}},
      {"single-precision overflow is error 6", "1E+39", {error(K::Number, 6)}},
      {"fractions and exponents", ".5,-1.25E2,3D1", {number(0.5), number(-125), number(30)}},
      {"text after a closing quote is skipped", "\"ab\"cd,ef", {text("ab"), text("ef")}},
      {"unterminated quote runs to the end", "\"abc", {text("abc"), error(K::Text, 62)}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    gp::FieldReader reader(c.bytes);
    for (const Read& r : c.reads) {
      std::variant<std::string, double, int> got;
      int code = 0;
      try {
        switch (r.kind) {
          case K::Text:
            got = reader.next_text();
            break;
          case K::Number:
            got = static_cast<double>(reader.next_number());
            break;
          case K::Int16:
            got = static_cast<int>(reader.next_int16());
            break;
        }
      } catch (const gp::FileError& e) {
        code = e.code;
      }
      EXPECT_EQ(code, r.error);
      if (code == 0 && r.error == 0) {
        EXPECT_EQ(got, r.expect);
      }
    }
  }
}

class PlatformFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("grimewell_files_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string slurp(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void write_file(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  // The folder's entries, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  static int error_of(const std::function<void()>& call) {
    try {
      call();
    } catch (const gp::FileError& e) {
      return e.code;
    }
    return 0;
  }

  gp::HeadlessOptions options() const {
    gp::HeadlessOptions o;
    o.folder = dir_;
    return o;
  }

  fs::path dir_;
};

TEST_F(PlatformFiles, WrittenLinesEndInCrLfAndReadBack) {
  gp::HeadlessPlatform p(options());
  p.open_for_output("MARY ANN.GRW");
  p.write_line("\"V3.82\"");
  p.write_line("\"MARY ANN\",30,2,30,17,0");
  p.close_output();
  EXPECT_EQ(slurp("MARY ANN.GRW"), "\"V3.82\"\r\n\"MARY ANN\",30,2,30,17,0\r\n");

  p.open_for_input("MARY ANN.GRW");
  EXPECT_EQ(p.read_text_field(), "V3.82");
  EXPECT_EQ(p.read_text_field(), "MARY ANN");
  EXPECT_EQ(p.read_number_field(), 30);
  EXPECT_EQ(p.read_int16_field(), 2);
  p.close_input();
}

TEST_F(PlatformFiles, ErrorsByNumber) {
  gp::HeadlessPlatform p(options());
  EXPECT_EQ(error_of([&] { p.open_for_input("NOBODY.GRW"); }), 53);
  EXPECT_EQ(error_of([&] { p.delete_file("NOBODY.GRW"); }), 53);
  EXPECT_EQ(error_of([&] { p.read_text_field(); }), 52);  // nothing open
  EXPECT_EQ(error_of([&] { p.write_line("x"); }), 52);
  // Names never leave the program's folder.
  EXPECT_EQ(error_of([&] { p.open_for_output("../escape.GRW"); }), 64);
  EXPECT_EQ(error_of([&] { p.open_for_input("/etc/passwd"); }), 64);
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.GRW"));
}

TEST_F(PlatformFiles, OutputReplacesTheFileWhenCommittedAndNotBefore) {
  gp::HeadlessPlatform p(options());
  write_file("A.GRW", "old\r\n");
  p.open_for_output("A.GRW");
  p.write_line("new");
  EXPECT_EQ(slurp("A.GRW"), "old\r\n");
  EXPECT_EQ(entries().size(), 2U);  // beside it, the temporary
  p.close_output();
  EXPECT_EQ(slurp("A.GRW"), "new\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"A.GRW"});

  p.open_for_output("A.GRW");
  p.write_line("dropped");
  p.discard_output();
  p.close_output();  // nothing left to commit
  EXPECT_EQ(slurp("A.GRW"), "new\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"A.GRW"});

  p.delete_file("A.GRW");
  EXPECT_TRUE(entries().empty());
}

TEST_F(PlatformFiles, InjectedFaults) {
  gp::HeadlessPlatform p(options());
  p.set_file_faults({.write_line_fails_at = 3, .write_line_error = 61});
  p.open_for_output("F.GRW");
  p.write_line("1");
  p.write_line("2");
  EXPECT_EQ(error_of([&] { p.write_line("3"); }), 61);
  p.write_line("4");
  p.close_output();
  EXPECT_EQ(slurp("F.GRW"), "1\r\n2\r\n4\r\n");

  p.set_file_faults({.open_for_output_error = 75});
  EXPECT_EQ(error_of([&] { p.open_for_output("G.GRW"); }), 75);
  EXPECT_FALSE(fs::exists(dir_ / "G.GRW"));
  p.set_file_faults({.delete_file_error = 70});
  EXPECT_EQ(error_of([&] { p.delete_file("F.GRW"); }), 70);
  EXPECT_TRUE(fs::exists(dir_ / "F.GRW"));
}

// ---- What the files refuse ----------------------------------------------------

// Puts something other than a plain file at `name` in `dir`. False when this
// machine cannot make it (a device node needs privileges).
enum class Entry {
  kFifo,
  kDirectory,
  kDevice,
  kDanglingLink,
  kLinkOutOfFolder,
  kLinkToDevice,
  kHugeFile,
  kTooLargeByOne,
};

bool make_entry(const fs::path& dir, const std::string& name, Entry kind) {
  const fs::path path = dir / name;
  switch (kind) {
    case Entry::kFifo:
      return ::mkfifo(path.c_str(), 0644) == 0;
    case Entry::kDirectory:
      return fs::create_directory(path);
    case Entry::kDevice:
      return ::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0;  // like /dev/zero
    case Entry::kDanglingLink:
      fs::create_symlink(dir / "NOWHERE", path);
      return true;
    case Entry::kLinkOutOfFolder:
      std::ofstream(dir.parent_path() / (dir.filename().string() + ".outside")) << "1\r\n";
      fs::create_symlink(dir.parent_path() / (dir.filename().string() + ".outside"), path);
      return true;
    case Entry::kLinkToDevice:
      fs::create_symlink("/dev/zero", path);
      return true;
    case Entry::kHugeFile:
      fs::resize_file((std::ofstream(path), path), 100u << 20);  // sparse: 100 MB at no cost
      return true;
    case Entry::kTooLargeByOne:
      fs::resize_file((std::ofstream(path), path), gp::kMaxInputFileBytes + 1);
      return true;
  }
  return false;
}

struct BadEntry {
  const char* what;
  Entry kind;
  int read_error;   // opening it for reading
  int write_error;  // writing over it; 0: writing works
};

const BadEntry kBadEntries[] = {
    {"FIFO", Entry::kFifo, 75, 75},
    {"directory", Entry::kDirectory, 75, 75},
    {"device", Entry::kDevice, 75, 75},
    {"dangling link", Entry::kDanglingLink, 53, 0},
    {"link out of the folder", Entry::kLinkOutOfFolder, 64, 64},
    {"link to a device", Entry::kLinkToDevice, 64, 64},
    {"100 MB file", Entry::kHugeFile, 7, 0},
    {"one byte over the limit", Entry::kTooLargeByOne, 7, 0},
};

// Every kind of entry is refused at once with its number: nothing blocks,
// nothing is written, and nothing but the entry itself is left in the folder.
TEST_F(PlatformFiles, OnlyPlainFilesAreOpened) {
  for (const BadEntry& c : kBadEntries) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (!make_entry(dir_, "X.GRW", c.kind)) continue;
    const auto before = fs::symlink_status(dir_ / "X.GRW").type();
    gp::HeadlessPlatform p(options());
    EXPECT_EQ(error_of([&] { p.open_for_input("X.GRW"); }), c.read_error);
    EXPECT_EQ(error_of([&] { p.read_text_field(); }), 52);  // nothing was opened
    if (c.write_error != 0) {
      EXPECT_EQ(error_of([&] { p.open_for_output("X.GRW"); }), c.write_error);
      EXPECT_EQ(error_of([&] { p.write_line("x"); }), 52);
      EXPECT_EQ(fs::symlink_status(dir_ / "X.GRW").type(), before);
      EXPECT_EQ(entries(), std::vector<std::string>{"X.GRW"});
    }
  }
  fs::remove(dir_.parent_path() / (dir_.filename().string() + ".outside"));
}

TEST_F(PlatformFiles, ALinkToAFileInsideTheFolderIsReadAndWrittenThrough) {
  fs::create_directory(dir_ / "saves");
  write_file("saves/REAL.GRW", "\"OLD\"\r\n");
  fs::create_symlink("saves/REAL.GRW", dir_ / "X.GRW");
  gp::HeadlessPlatform p(options());
  p.open_for_input("X.GRW");
  EXPECT_EQ(p.read_text_field(), "OLD");
  p.open_for_output("X.GRW");
  p.write_line("\"NEW\"");
  p.close_output();
  EXPECT_TRUE(fs::is_symlink(dir_ / "X.GRW"));
  EXPECT_EQ(slurp("saves/REAL.GRW"), "\"NEW\"\r\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"X.GRW", "saves"}));
  // Deleting takes the link away, never the file it leads to.
  p.delete_file("X.GRW");
  EXPECT_EQ(slurp("saves/REAL.GRW"), "\"NEW\"\r\n");
}

TEST_F(PlatformFiles, OpeningReadsNothingAndTheFirstReadReadsTheWholeFileOnce) {
  write_file("A.GRW", std::string(gp::kMaxInputFileBytes - 4, ' ') + "LAST");
  gp::HeadlessPlatform p(options());
  // A probe that only opens and closes never reaches a read that would fail.
  p.set_file_faults({.read_error = 57});
  p.open_for_input("A.GRW");
  p.close_input();
  p.open_for_input("A.GRW");
  EXPECT_EQ(error_of([&] { p.read_text_field(); }), 57);
  p.set_file_faults({});
  p.open_for_input("A.GRW");
  fs::remove(dir_ / "A.GRW");  // the file is read at the first field, from the open file
  EXPECT_EQ(p.read_text_field(), "LAST");
  EXPECT_EQ(error_of([&] { p.read_text_field(); }), 62);
}

// The file is read as it is at the first read, not as it was at the open:
// what was added since is read too, and growing past the limit is error 7.
TEST_F(PlatformFiles, AFileThatGrewSinceTheOpenIsReadWholeOrIsTooLarge) {
  struct Case {
    std::size_t grown_to;
    int error;
  };
  for (const Case& c : {Case{gp::kMaxInputFileBytes, 0}, Case{gp::kMaxInputFileBytes + 1, 7}}) {
    SCOPED_TRACE(c.grown_to);
    write_file("A.GRW", "\"FIRST\",");
    gp::HeadlessPlatform p(options());
    p.open_for_input("A.GRW");
    {
      std::ofstream out(dir_ / "A.GRW", std::ios::binary | std::ios::app);
      out << std::string(c.grown_to - 8 - 4, ' ') << "LAST";
    }
    ASSERT_EQ(fs::file_size(dir_ / "A.GRW"), c.grown_to);
    if (c.error != 0) {
      EXPECT_EQ(error_of([&] { p.read_text_field(); }), c.error);
      continue;
    }
    EXPECT_EQ(p.read_text_field(), "FIRST");
    EXPECT_EQ(p.read_text_field(), "LAST");
  }
}

// A failure at each step of a save: the temporary is gone afterwards, and the
// file is whole: the old one up to the rename, the new one after it.
TEST_F(PlatformFiles, AFailureAtEachStepOfWritingLeavesAWholeFile) {
  struct Case {
    const char* step;
    gp::FileFaults faults;
    int error;
    bool replaced;
  };
  const Case cases[] = {
      {"open", {.open_for_output_error = 70}, 70, false},
      {"write part-way", {.write_line_fails_at = 2, .write_line_error = 61}, 61, false},
      {"flush", {.close_output_error = 57}, 57, false},
      {"rename", {.rename_file_error = 75}, 75, false},
      {"folder flush", {.folder_flush_error = 57}, 57, true},
  };
  // The same with working locks and where the file system has none.
  for (const int lock_errno : {0, ENOLCK}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.step);
      SCOPED_TRACE(lock_errno == 0 ? "locks work" : "no locks");
      write_file("A.GRW", "old\r\n");
      gp::HeadlessPlatform p(options());
      gp::FileFaults faults = c.faults;
      faults.lock_temporary_errno = lock_errno;
      faults.lock_found_errno = lock_errno;
      p.set_file_faults(faults);
      int error = 0;
      bool file_replaced = false;
      try {
        p.open_for_output("A.GRW");
        p.write_line("new 1");
        p.write_line("new 2");
        p.close_output();
      } catch (const gp::FileError& e) {
        error = e.code;
        file_replaced = e.file_replaced;
      }
      p.discard_output();  // as the game does after a failure
      EXPECT_EQ(error, c.error);
      EXPECT_EQ(file_replaced, c.replaced);
      EXPECT_EQ(slurp("A.GRW"), c.replaced ? "new 1\r\nnew 2\r\n" : "old\r\n");
      EXPECT_EQ(entries(), std::vector<std::string>{"A.GRW"});
    }
  }
}

// Wherever the lock of a new temporary fails, the save goes on without it,
// under a name that no clean-up touches, and leaves nothing behind; only a
// lock that someone else holds every time makes it give up (error 58).
TEST_F(PlatformFiles, ASaveDoesNotDependOnItsLock) {
  struct Case {
    const char* why;
    int lock_errno;
    int error;
  };
  const Case cases[] = {
      {"a file system without locks", ENOLCK, 0},
      {"any other failure", EIO, 0},
      {"held by another at every try", EWOULDBLOCK, 58},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    write_file("A.GRW", "old\r\n");
    gp::HeadlessPlatform p(options());
    p.set_file_faults({.lock_temporary_errno = c.lock_errno, .temporary_unique_part = "FIXED"});
    const int error = error_of([&] {
      p.open_for_output("A.GRW");
      p.write_line("new");
      EXPECT_EQ(entries(), (std::vector<std::string>{"A.GRW", "A.GRW.NOLOCK.FIXED"}));
      p.close_output();
    });
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(slurp("A.GRW"), c.error == 0 ? "new\r\n" : "old\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"A.GRW"});
  }
}

TEST_F(PlatformFiles, SomethingAtTheTemporaryNameIsNeverWrittenThrough) {
  for (const Entry kind : {Entry::kFifo, Entry::kDanglingLink}) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write_file("A.GRW", "old\r\n");
    const std::string temporary = "A.GRW.TMP.FIXED";
    ASSERT_TRUE(make_entry(dir_, temporary, kind));
    gp::HeadlessPlatform p(options());
    p.set_file_faults({.temporary_unique_part = "FIXED"});
    EXPECT_EQ(error_of([&] { p.open_for_output("A.GRW"); }), 58);
    EXPECT_EQ(slurp("A.GRW"), "old\r\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"A.GRW", temporary}));
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir_ / temporary)));
  }
}

// Temporaries that killed saves left behind go at the next save of that
// name; one that a living writer holds, other names' and foreign entries stay.
TEST_F(PlatformFiles, TheNextSaveRemovesAbandonedTemporariesOnly) {
  for (const char* name :
       {"A.GRW.TMP", "A.GRW.TMP.0123456789ABCDEF", "B.GRW.TMP.0123456789ABCDEF", "A.GRW.TMPX"}) {
    write_file(name, "half a save");
  }
  fs::create_symlink(dir_ / "NOWHERE", dir_ / "A.GRW.TMP.LINK");
  gp::HeadlessPlatform writer(options());
  writer.open_for_output("A.GRW");  // alive: its temporary is locked
  writer.write_line("from the writer");

  gp::HeadlessPlatform p(options());
  p.open_for_output("A.GRW");
  p.write_line("from p");
  p.close_output();
  EXPECT_EQ(entries().size(), 5U);
  writer.close_output();
  EXPECT_EQ(slurp("A.GRW"), "from the writer\r\n");  // the later commit wins
  EXPECT_EQ(entries(), (std::vector<std::string>{"A.GRW", "A.GRW.TMP.LINK", "A.GRW.TMPX",
                                                 "B.GRW.TMP.0123456789ABCDEF"}));
}

// The clean-up removes only what a lock taken proves abandoned. A writer
// that could not lock its temporary, and a temporary that the clean-up
// cannot lock, are spared; the save goes on all the same.
TEST_F(PlatformFiles, TheCleanUpSparesWhatItCannotProveAbandoned) {
  gp::HeadlessPlatform writer(options());
  writer.set_file_faults({.lock_temporary_errno = ENOLCK, .temporary_unique_part = "LIVE"});
  writer.open_for_output("A.GRW");  // alive, but unlocked
  writer.write_line("from the writer");
  const std::string abandoned = "A.GRW.TMP.0123456789ABCDEF";
  write_file(abandoned, "half a save");

  gp::HeadlessPlatform p(options());
  p.set_file_faults({.lock_found_errno = ENOLCK});
  p.open_for_output("A.GRW");
  p.write_line("from p");
  p.close_output();
  EXPECT_EQ(slurp("A.GRW"), "from p\r\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"A.GRW", "A.GRW.NOLOCK.LIVE", abandoned}));

  p.set_file_faults({});  // locks work again: the abandoned one goes, the writer's stays
  p.open_for_output("A.GRW");
  EXPECT_EQ(entries().size(), 3U);
  p.discard_output();
  EXPECT_EQ(entries(), (std::vector<std::string>{"A.GRW", "A.GRW.NOLOCK.LIVE"}));
  writer.close_output();
  EXPECT_EQ(slurp("A.GRW"), "from the writer\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"A.GRW"});
}

// A link at NAME that leads nowhere reads as a missing file, and writing
// puts a plain file of its own in the link's place, in the folder: the link
// is never followed, wherever it points.
TEST_F(PlatformFiles, ALinkThatLeadsNowhereIsReplacedByThePlainFileWritten) {
  const fs::path outside = dir_.parent_path() / (dir_.filename().string() + ".nowhere");
  struct Case {
    const char* what;
    fs::path target;
  };
  const Case cases[] = {
      {"a missing file in the folder", dir_ / "NOWHERE"},
      {"a missing file out of the folder", outside},
      {"a path through a plain file", dir_ / "PLAIN" / "X.GRW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write_file("PLAIN", "not a folder");
    fs::create_symlink(c.target, dir_ / "X.GRW");
    gp::HeadlessPlatform p(options());
    EXPECT_EQ(error_of([&] { p.open_for_input("X.GRW"); }), 53);
    p.open_for_output("X.GRW");
    p.write_line("\"NEW\"");
    p.close_output();
    EXPECT_EQ(fs::symlink_status(dir_ / "X.GRW").type(), fs::file_type::regular);
    EXPECT_EQ(slurp("X.GRW"), "\"NEW\"\r\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"PLAIN", "X.GRW"}));
    EXPECT_FALSE(fs::exists(outside));
    p.open_for_input("X.GRW");
    EXPECT_EQ(p.read_text_field(), "NEW");
  }
}

// ---- Nothing outside the folder ------------------------------------------------

// The folder entries of `path`, sorted; empty when it is no folder.
std::vector<std::string> folder_entries(const fs::path& path) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(path, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// X.GRW is a link to sub/REAL.GRW, a link that a save follows by design.
// "sub" is swapped with "decoy", a link to a folder outside, at each moment
// the files stop at (every entry followed, every step of writing), once or
// at that moment and every later one: whatever the moment, nothing outside
// is read or changed, and the save or read either works on the file inside
// or fails with error 64.
TEST_F(PlatformFiles, SwappingAFolderForALinkNeverReachesOutside) {
  const fs::path outside = dir_.parent_path() / (dir_.filename().string() + ".outside");
  enum class Operation { kSave, kRead };
  struct LinkCase {
    const char* what;
    bool absolute;
  };
  const LinkCase links[] = {{"relative link", false}, {"absolute link into the folder", true}};
  for (const LinkCase& link : links) {
    for (const Operation operation : {Operation::kSave, Operation::kRead}) {
      SCOPED_TRACE(link.what);
      SCOPED_TRACE(operation == Operation::kSave ? "save" : "read");
      int failed_with_64 = 0;
      int worked_inside = 0;
      std::optional<int> moments;  // hook calls of a run without swaps
      for (int swap_at = 0; !moments || swap_at <= *moments; ++swap_at) {
        for (const bool keep_swapping : {false, true}) {
          SCOPED_TRACE("swapped at moment " + std::to_string(swap_at) +
                       (keep_swapping ? " and at every later one" : " once"));
          fs::remove_all(dir_);
          fs::remove_all(outside);
          fs::create_directories(dir_ / "sub");
          fs::create_directories(outside);
          write_file("sub/REAL.GRW", "\"OLD\"\r\n");
          std::ofstream(outside / "REAL.GRW", std::ios::binary) << "\"VICTIM\"\r\n";
          fs::create_symlink(link.absolute ? dir_ / "sub/REAL.GRW" : fs::path("sub/REAL.GRW"),
                             dir_ / "X.GRW");
          fs::create_symlink(outside, dir_ / "decoy");

          gp::Files files(dir_);
          int moment = 0;
          const bool counting = !moments.has_value();
          files.set_test_hooks(
              [&](gp::FileStep) {
                const int now = moment++;
                if (!counting && (now == swap_at || (keep_swapping && now > swap_at))) {
                  EXPECT_EQ(::renameat2(AT_FDCWD, (dir_ / "sub").c_str(), AT_FDCWD,
                                        (dir_ / "decoy").c_str(), RENAME_EXCHANGE),
                            0)
                      << std::strerror(errno);
                }
                return 0;
              },
              "");
          std::string read_back;
          const int error = error_of([&] {
            if (operation == Operation::kSave) {
              files.open_for_output("X.GRW");
              files.write_line("\"NEW\"");
              files.close_output();
            } else {
              files.open_for_input("X.GRW");
              read_back = files.read_text_field();
            }
          });
          files.discard_output();
          if (counting) moments = moment;

          EXPECT_EQ(folder_entries(outside), std::vector<std::string>{"REAL.GRW"});
          std::ifstream victim(outside / "REAL.GRW", std::ios::binary);
          EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "\"VICTIM\"\r\n");
          // The real folder is "sub" or "decoy", as the swaps left it.
          const std::string real = fs::is_symlink(dir_ / "sub") ? "decoy" : "sub";
          EXPECT_EQ(folder_entries(dir_ / real), std::vector<std::string>{"REAL.GRW"});
          if (error == 64) {
            ++failed_with_64;
            EXPECT_EQ(slurp(real + "/REAL.GRW"), "\"OLD\"\r\n");
          } else {
            EXPECT_EQ(error, 0);
            ++worked_inside;
            if (operation == Operation::kSave) {
              EXPECT_EQ(slurp(real + "/REAL.GRW"), "\"NEW\"\r\n");
            } else {
              EXPECT_EQ(read_back, "OLD");
            }
          }
          if (counting) break;
        }
      }
      // Both outcomes came: the swaps fell both before and after the walk
      // passed "sub".
      EXPECT_GT(failed_with_64, 0);
      EXPECT_GT(worked_inside, 0);
    }
  }
  fs::remove_all(outside);
}

// The ways a link may take: through sub-folders, back up with "..", through
// further links, out of the folder and back in; each ends at REAL.GRW,
// which is read and written through, or is refused with its number, and
// nothing is left but what was there.
TEST_F(PlatformFiles, LinksAreFollowedInsideTheFolderOnly) {
  const std::string folder_name = dir_.filename().string();
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name, text
    int error;                                               // 0: reads and writes saves/REAL.GRW
  };
  const Case cases[] = {
      {"down and back up", {{"X.GRW", "saves/../saves/./REAL.GRW"}}, 0},
      {"a chain of links", {{"X.GRW", "ONE"}, {"ONE", "saves/TWO"}, {"saves/TWO", "REAL.GRW"}}, 0},
      {"a folder reached through a link", {{"X.GRW", "ALIAS/REAL.GRW"}, {"ALIAS", "saves"}}, 0},
      {"out of the folder and back in", {{"X.GRW", "../" + folder_name + "/saves/REAL.GRW"}}, 0},
      {"an absolute link into the folder", {{"X.GRW", (dir_ / "saves/REAL.GRW").string()}}, 0},
      {"a loop", {{"X.GRW", "LOOP"}, {"LOOP", "X.GRW"}}, 64},
      {"the folder itself", {{"X.GRW", "."}}, 64},
      {"the folder above", {{"X.GRW", ".."}}, 64},
      {"a folder inside", {{"X.GRW", "saves"}}, 75},
      {"a file as a folder", {{"X.GRW", "saves/REAL.GRW/"}}, 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "saves");
    write_file("saves/REAL.GRW", "\"OLD\"\r\n");
    for (const auto& [name, text] : c.links) fs::create_symlink(text, dir_ / name);
    const std::vector<std::string> before = entries();
    const std::vector<std::string> saves_before = folder_entries(dir_ / "saves");
    gp::Files files(dir_);
    if (c.error != 0) {
      EXPECT_EQ(error_of([&] { files.open_for_input("X.GRW"); }), c.error);
      if (c.error != 53) {
        EXPECT_EQ(error_of([&] { files.open_for_output("X.GRW"); }), c.error);
      }
      EXPECT_EQ(slurp("saves/REAL.GRW"), "\"OLD\"\r\n");
      EXPECT_EQ(entries(), before);
      EXPECT_EQ(folder_entries(dir_ / "saves"), saves_before);
      continue;
    }
    files.open_for_input("X.GRW");
    EXPECT_EQ(files.read_text_field(), "OLD");
    files.open_for_output("X.GRW");
    files.write_line("\"NEW\"");
    files.close_output();
    EXPECT_EQ(slurp("saves/REAL.GRW"), "\"NEW\"\r\n");
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(folder_entries(dir_ / "saves"), saves_before);
  }
}

// A save gives the new file the permission bits and the group of the file
// it replaces, through a link too; a first save takes the umask.
TEST_F(PlatformFiles, ASaveKeepsTheOldFilesPermissionsAndGroup) {
  struct UmaskFor {
    explicit UmaskFor(mode_t mask) : old(::umask(mask)) {}
    ~UmaskFor() { ::umask(old); }
    mode_t old;
  };
  const auto mode_of = [](const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_mode & 0777;
  };
  const auto save = [&](const std::string& name) {
    gp::Files files(dir_);
    files.open_for_output(name);
    files.write_line("\"NEW\"");
    files.close_output();
  };
  const UmaskFor usual_umask(022);
  for (const mode_t mode : {0600, 0444, 0640, 0664, 0755}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    for (const bool through_link : {false, true}) {
      SCOPED_TRACE(through_link ? "through a link" : "the file itself");
      fs::remove_all(dir_);
      fs::create_directories(dir_ / "saves");
      const std::string file = through_link ? "saves/REAL.GRW" : "X.GRW";
      write_file(file, "\"OLD\"\r\n");
      if (through_link) fs::create_symlink("saves/REAL.GRW", dir_ / "X.GRW");
      ASSERT_EQ(::chmod((dir_ / file).c_str(), mode), 0);
      save("X.GRW");
      EXPECT_EQ(slurp(file), "\"NEW\"\r\n");
      EXPECT_EQ(mode_of(dir_ / file), mode);
    }
  }
  struct FirstSave {
    mode_t umask;
    mode_t mode;
  };
  for (const FirstSave c : {FirstSave{022, 0644}, FirstSave{077, 0600}, FirstSave{002, 0664}}) {
    SCOPED_TRACE("umask " + std::to_string(c.umask));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const UmaskFor first_save_umask(c.umask);
    save("X.GRW");
    EXPECT_EQ(mode_of(dir_ / "X.GRW"), c.mode);
  }

  // The group: any group where the owner is root, else one of the
  // owner's other groups.
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
  groups.resize(static_cast<std::size_t>(
      std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
  constexpr gid_t kSomeOtherGroup = 4242;
  std::optional<gid_t> other_group;
  if (::geteuid() == 0) other_group = kSomeOtherGroup;
  for (const gid_t group : groups) {
    if (!other_group && group != ::getegid()) other_group = group;
  }
  if (!other_group) GTEST_SKIP() << "no second group to give a file";
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  write_file("X.GRW", "\"OLD\"\r\n");
  ASSERT_EQ(::chown((dir_ / "X.GRW").c_str(), static_cast<uid_t>(-1), *other_group), 0);
  ASSERT_EQ(::chmod((dir_ / "X.GRW").c_str(), 0640), 0);
  save("X.GRW");
  struct stat st {};
  ASSERT_EQ(::stat((dir_ / "X.GRW").c_str(), &st), 0);
  EXPECT_EQ(st.st_gid, *other_group);
  EXPECT_EQ(st.st_mode & 0777, 0640U);
}

}  // namespace
