// The text screen's printing rules, number forms and scrolling band.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/cp437.h"
#include "platform/number_format.h"
#include "platform/screen_model.h"

namespace gp = grimewell::platform;

namespace {

std::string trimmed(const gp::ScreenModel& s, int row) {
  std::string text = s.row_text(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

gp::ScreenModel game_screen() {
  gp::ScreenModel s;
  s.set_size(80, 50);
  return s;
}

TEST(NumberFormat, DirectAndTextForms) {
  struct Case {
    double value;
    const char* printed;
    const char* text;
  };
  const Case cases[] = {
      {5, " 5 ", " 5"},         {-5, "-5 ", "-5"},          {0, " 0 ", " 0"},
      {300, " 300 ", " 300"},   {435, " 435 ", " 435"},     {0.5, " .5 ", " .5"},
      {-0.25, "-.25 ", "-.25"}, {3.82f, " 3.82 ", " 3.82"}, {1e7, " 1E+07 ", " 1E+07"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gp::number_print(c.value), c.printed) << c.value;
    EXPECT_EQ(gp::number_text(c.value), c.text) << c.value;
  }
}

TEST(NumberFormat, PicturesWithOverflow) {
  struct Case {
    const char* picture;
    double value;
    const char* out;
  };
  const Case cases[] = {
      {"  (## points)", 25, "  (25 points)"},    {"  (## points)", 10, "  (10 points)"},
      {"  (## points)", 7, "  ( 7 points)"},     {"  (# points)", 0, "  (0 points)"},
      {"  (# points)", 9, "  (9 points)"},       {"  (## points)", 100, "  (%100 points)"},
      {"  (# points)", 10, "  (%10 points)"},    {"  (## points)", -5, "  (-5 points)"},
      {"  (## points)", -15, "  (%-15 points)"}, {"##.##", 3.5, " 3.50"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gp::number_picture(c.picture, c.value), c.out) << c.picture << " " << c.value;
  }
}

TEST(ScreenModel, SetSizeClearsAndRestoresBuiltInFont) {
  gp::ScreenModel s;
  s.set_size(40, 25);
  s.select_font(3);
  s.set_scroll_band(5, 20);
  s.print("hello");
  s.set_size(40, 25);
  EXPECT_EQ(s.cols(), 40);
  EXPECT_EQ(s.rows(), 25);
  EXPECT_EQ(s.font(), 0);
  EXPECT_FALSE(s.band_set());
  EXPECT_EQ(trimmed(s, 5), "");
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_col(), 1);
}

TEST(ScreenModel, ItemThatDoesNotFitStartsANewLine) {
  gp::ScreenModel s = game_screen();
  s.print(std::string(75, 'a'));
  s.print("bcdefg");  // 6 chars, 5 left: moves down
  EXPECT_EQ(trimmed(s, 1), std::string(75, 'a'));
  EXPECT_EQ(trimmed(s, 2), "bcdefg");
  s.newline();
  s.print(std::string(75, 'a'));
  s.print("bcdef");  // exactly fits the rest
  EXPECT_EQ(trimmed(s, 3), std::string(75, 'a') + "bcdef");
  s.newline();  // a full row then a line break leaves no blank row
  s.print("x");
  EXPECT_EQ(s.cursor_row(), 4);
  EXPECT_EQ(trimmed(s, 4), "x");
}

TEST(ScreenModel, LongItemWrapsAtLastColumnEvenFromColumnOne) {
  gp::ScreenModel s = game_screen();
  s.print(std::string(100, 'z'));
  EXPECT_EQ(trimmed(s, 1), std::string(80, 'z'));
  EXPECT_EQ(trimmed(s, 2), std::string(20, 'z'));
  s.newline();
  s.print("ab");
  s.print(std::string(100, 'y'));  // longer than a line, not at column 1: new line, then wraps
  EXPECT_EQ(trimmed(s, 3), "ab");
  EXPECT_EQ(trimmed(s, 4), std::string(80, 'y'));
  EXPECT_EQ(trimmed(s, 5), std::string(20, 'y'));
}

TEST(ScreenModel, NumbersFollowTheFitRuleAsOneItem) {
  gp::ScreenModel s = game_screen();
  s.print(std::string(77, '.'));
  s.print_number(300);  // " 300 " needs 5 columns, 3 left
  EXPECT_EQ(trimmed(s, 2), " 300");
  s.newline();
  s.print("You currently have");
  s.print_number(45);
  s.print("out of");
  s.print_number(300);
  s.print("points.");
  EXPECT_EQ(trimmed(s, 3), "You currently have 45 out of 300 points.");
}

TEST(ScreenModel, TabPrintsBlanksOrMovesToTheNextLine) {
  gp::ScreenModel s;
  s.set_size(40, 25);
  s.move_cursor(6, 10);
  s.print("GRIMEWELL");
  s.newline();
  s.tab(12);
  s.print("by Quenbrook");
  EXPECT_EQ(trimmed(s, 7), "           by Quenbrook");
  s.tab(5);  // already past column 5
  EXPECT_EQ(s.cursor_row(), 8);
  EXPECT_EQ(s.cursor_col(), 5);
}

TEST(ScreenModel, CellsCarryTheColoursInForce) {
  gp::ScreenModel s = game_screen();
  s.set_colors(7, 1);
  s.clear_screen();
  s.set_foreground(25);
  s.print("X");
  EXPECT_EQ(s.cell(1, 1), (gp::Cell{'X', 25, 1}));
  EXPECT_EQ(s.cell(1, 2), (gp::Cell{' ', 7, 1}));
  EXPECT_EQ(s.cell(50, 80).bg, 1);  // clear_screen fills with the background in force
}

TEST(ScreenModel, BandScrollsAndLeavesTheHeaderAlone) {
  gp::ScreenModel s = game_screen();
  s.print("HEADER");
  s.newline();
  s.print(std::string(80, '\xC4'));
  s.set_scroll_band(6, 50);
  EXPECT_EQ(s.cursor_row(), 6);
  for (int i = 1; i <= 46; ++i) {
    s.print("line " + std::to_string(i));
    s.newline();
  }
  // 46 lines, each ending its row, in a 45-row band: two scrolled out, and
  // the cursor waits on the blank last row.
  EXPECT_EQ(trimmed(s, 1), "HEADER");
  EXPECT_EQ(trimmed(s, 6), "line 3");
  EXPECT_EQ(trimmed(s, 49), "line 46");
  EXPECT_EQ(trimmed(s, 50), "");
  EXPECT_EQ(s.cursor_row(), 50);
  s.print("x");
  s.newline();
  EXPECT_EQ(trimmed(s, 48), "line 46");
  EXPECT_EQ(trimmed(s, 49), "x");
  EXPECT_EQ(trimmed(s, 2), std::string(80, '\xC4'));
  // clear_screen clears only the band and homes the cursor at its top.
  s.clear_screen();
  EXPECT_EQ(trimmed(s, 1), "HEADER");
  EXPECT_EQ(trimmed(s, 6), "");
  EXPECT_EQ(s.cursor_row(), 6);
  s.clear_scroll_band();
  s.clear_screen();
  EXPECT_EQ(trimmed(s, 1), "");
}

TEST(ScreenModel, BackspaceStepsBackOverARowEnd) {
  gp::ScreenModel s = game_screen();
  s.print(std::string(81, 'k'));
  s.backspace();
  s.backspace();
  EXPECT_EQ(trimmed(s, 1), std::string(79, 'k'));
  EXPECT_EQ(trimmed(s, 2), "");
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_col(), 80);
}

// Readers skip the columns past a row's used count, so whatever printing,
// scrolling and clearing did, those columns must hold only blanks.
TEST(ScreenModel, ColumnsPastTheUsedCountAreBlank) {
  struct Step {
    const char* name;
    std::function<void(gp::ScreenModel&)> change;
  };
  const Step steps[] = {
      {"wrapped item", [](gp::ScreenModel& s) { s.print(std::string(100, 'a')); }},
      {"band of scrolled lines of every length",
       [](gp::ScreenModel& s) {
         s.set_scroll_band(10, 20);
         for (int n = 0; n < 30; ++n) {
           s.print(std::string(static_cast<std::size_t>(n * 7 % 81), 'b'));
           s.newline();
         }
       }},
      {"backspace over a row end",
       [](gp::ScreenModel& s) {
         s.print(std::string(81, 'c'));
         s.backspace();
         s.backspace();
       }},
      {"tab and print",
       [](gp::ScreenModel& s) {
         s.tab(70);
         s.print("xyz");
       }},
      {"band cleared", [](gp::ScreenModel& s) { s.clear_screen(); }},
      {"whole screen again, scrolled",
       [](gp::ScreenModel& s) {
         s.clear_scroll_band();
         s.move_cursor(50, 75);
         s.print("long enough to wrap");
         s.newline();
       }},
      {"new size", [](gp::ScreenModel& s) { s.set_size(40, 25); }},
  };
  gp::ScreenModel s = game_screen();
  for (const Step& step : steps) {
    step.change(s);
    for (int row = 1; row <= s.rows(); ++row) {
      for (int col = s.row_used_cols(row) + 1; col <= s.cols(); ++col) {
        ASSERT_EQ(s.cell(row, col).ch, ' ') << step.name << ": row " << row << ", col " << col;
      }
    }
  }
}

TEST(ScreenModel, VersionGoesUpOnEveryChange) {
  gp::ScreenModel s;
  uint64_t v = s.version();
  auto changed = [&] {
    const bool up = s.version() > v;
    v = s.version();
    return up;
  };
  s.print("a");
  EXPECT_TRUE(changed());
  s.move_cursor(3, 3);
  EXPECT_TRUE(changed());
  s.set_colors(2, 3);
  EXPECT_TRUE(changed());
  s.select_font(1);
  EXPECT_TRUE(changed());
  s.newline();
  EXPECT_TRUE(changed());
}

TEST(ScreenModel, CursorVisibilityIsAChangeOnlyWhenItFlips) {
  gp::ScreenModel s = game_screen();
  s.print("? ");
  const std::string row_before = s.row_text(1);
  EXPECT_FALSE(s.cursor_visible());
  uint64_t v = s.version();
  for (const bool visible : {true, true, false, false}) {
    const bool flips = visible != s.cursor_visible();
    s.set_cursor_visible(visible);
    EXPECT_EQ(s.cursor_visible(), visible);
    EXPECT_EQ(s.version() > v, flips) << visible;
    v = s.version();
  }
  // Never drawn into the cells; the cursor stays where printing left it.
  s.set_cursor_visible(true);
  EXPECT_EQ(s.row_text(1), row_before);
  EXPECT_EQ(s.cursor_col(), 3);
}

// The green sign is printed in pieces; each piece that does not fit the rest
// of the line starts a new one, which places the break by the name's length.
TEST(ScreenModel, GreenSignBreaksByNameLength) {
  struct Case {
    std::string name;
    std::string first_line_ends;
    std::string second_line;
  };
  const Case cases[] = {
      {"AL", "back here and drop ", "them at this sign."},
      {"ALEXANDRA", "back here and ", "drop them at this sign."},
      {"MARYELIZABET", "back here ", "and drop them at this sign."},
  };
  for (const Case& c : cases) {
    gp::ScreenModel s = game_screen();
    for (const char* piece :
         {"The sign reads: ", "", ", to score points, bring your valuables back here ", "and ",
          "drop ", "them at this sign."}) {
      s.print(*piece ? std::string(piece) : c.name);
    }
    s.newline();
    const std::string first = trimmed(s, 1) + " ";
    EXPECT_TRUE(first.starts_with("The sign reads: " + c.name + ", to score")) << first;
    EXPECT_TRUE(first.ends_with(c.first_line_ends)) << first;
    EXPECT_EQ(trimmed(s, 2), c.second_line) << c.name;
    EXPECT_EQ(s.cursor_row(), 3) << c.name;
  }
}

TEST(Cp437, TranslatesLineDrawingAndAscii) {
  EXPECT_EQ(gp::cp437_to_utf8("\xC4"), "\u2500");
  EXPECT_EQ(gp::cp437_to_utf8("A b~"), "A b~");
  EXPECT_EQ(gp::cp437_to_unicode(0xB0), U'\u2591');
  EXPECT_EQ(gp::cp437_to_unicode(0xE1), U'\u00DF');
  EXPECT_EQ(gp::cp437_to_unicode(0xFE), U'\u25A0');
}

}  // namespace
