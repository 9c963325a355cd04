// Sequential files: the field reader's rules and the platform's file calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
  EXPECT_EQ(error_of([&] { p.rename_file("NOBODY.GRW", "X.GRW"); }), 53);
  EXPECT_EQ(error_of([&] { p.read_text_field(); }), 52);  // nothing open
  EXPECT_EQ(error_of([&] { p.write_line("x"); }), 52);
  // Names never leave the program's folder.
  EXPECT_EQ(error_of([&] { p.open_for_output("../escape.GRW"); }), 64);
  EXPECT_EQ(error_of([&] { p.open_for_input("/etc/passwd"); }), 64);
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.GRW"));
}

TEST_F(PlatformFiles, KillAndRenameReplace) {
  gp::HeadlessPlatform p(options());
  for (const char* name : {"A.TMP", "A.GRW"}) {
    p.open_for_output(name);
    p.write_line(name);
    p.close_output();
  }
  p.rename_file("A.TMP", "A.GRW");
  EXPECT_EQ(slurp("A.GRW"), "A.TMP\r\n");
  EXPECT_FALSE(fs::exists(dir_ / "A.TMP"));
  p.delete_file("A.GRW");
  EXPECT_FALSE(fs::exists(dir_ / "A.GRW"));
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

}  // namespace
