// The text screen's printing rules, number forms and scrolling band.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/number_format.h"
#include "platform/screen_model.h"

namespace gp = grimewell::platform;

namespace {

// Drops trailing blanks so tests can compare rows without padding. For an all-blank row
// find_last_not_of gives npos, npos + 1 wraps to 0, and erase(0) leaves an empty string.
std::string trimmed(const gp::ScreenModel& s, int row) {
  std::string text = s.row_text(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Most tests use the 80 by 50 screen the game sets, so the fit and wrap numbers below count
// against 80 columns.
gp::ScreenModel game_screen() {
  gp::ScreenModel s;
  s.set_size(80, 50);
  return s;
}

// number_print gives a sign slot (a blank for non-negatives) and a trailing blank; number_text
// gives the same without the trailing blank. A zero before the point is dropped (0.5 gives " .5"),
// and 1e7 switches to exponent form.
TEST(NumberFormat, DirectAndTextForms) {
  struct Case {
    double value;
    const char* printed;
    const char* text;
  };
  // 3.82f is widened to double, which is not exactly 3.82, yet both forms must still show 3.82.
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

// Each '#' holds one digit or the minus sign. A value too wide for its '#' run is printed whole
// behind a '%': 100 in "##" gives "%100", and -15 needs three places, so it gives "%-15" while -5
// fits. "##.##" pads 3.5 to " 3.50".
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

// Setting the size in force still clears every row, drops the band, selects font 0 and homes the
// cursor to row 1, column 1.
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

// An item is placed whole. 75 columns used leaves 5, so the 6-character "bcdefg" starts row 2,
// while the 5-character "bcdef" fills columns 76 to 80.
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
  // The cursor ends on row 4, not 5, so a newline after a row filled to column 80 adds no blank
  // row.
  s.newline();  // a full row then a line break leaves no blank row
  s.print("x");
  EXPECT_EQ(s.cursor_row(), 4);
  EXPECT_EQ(trimmed(s, 4), "x");
}

// An item wider than the 80-column row cannot fit anywhere, so from column 1 it breaks at column
// 80: 100 characters give 80 on row 1 and 20 on row 2.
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

// A number is one item with its blanks: " 300 " needs 5 columns, and 77 used leaves 3.
TEST(ScreenModel, NumbersFollowTheFitRuleAsOneItem) {
  gp::ScreenModel s = game_screen();
  s.print(std::string(77, '.'));
  s.print_number(300);  // " 300 " needs 5 columns, 3 left
  EXPECT_EQ(trimmed(s, 2), " 300");
  s.newline();
  // No blanks are printed between the words here. The blanks around each number separate them,
  // giving "have 45 out".
  s.print("You currently have");
  s.print_number(45);
  s.print("out of");
  s.print_number(300);
  s.print("points.");
  EXPECT_EQ(trimmed(s, 3), "You currently have 45 out of 300 points.");
}

// tab(12) prints blanks through column 11, so the text starts at column 12 after 11 blanks.
TEST(ScreenModel, TabPrintsBlanksOrMovesToTheNextLine) {
  gp::ScreenModel s;
  s.set_size(40, 25);
  s.move_cursor(6, 10);
  s.print("GRIMEWELL");
  s.newline();
  s.tab(12);
  s.print("by Quenbrook");
  EXPECT_EQ(trimmed(s, 7), "           by Quenbrook");
  // A tab to a column already passed goes to that column on the next row: row 8, column 5.
  s.tab(5);  // already past column 5
  EXPECT_EQ(s.cursor_row(), 8);
  EXPECT_EQ(s.cursor_col(), 5);
}

// Each cell keeps the colours in force when it was written. set_foreground changes only the
// foreground, so the X gets 25 on background 1, and the cleared cells keep 7 on 1.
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

// Rows 1 and 2 form a header above a band of rows 6 to 50, which is 45 rows. Setting the band puts
// the cursor on its first row.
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

// 81 characters leave 80 on row 1 and 1 on row 2 with the cursor at row 2, column 2. The first
// backspace erases row 2, column 1. The second steps back over the row end and erases row 1,
// column 80, leaving 79.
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
  // The steps run in turn on one screen, so each check also covers what the earlier steps left
  // behind.
  const Step steps[] = {
      {"wrapped item", [](gp::ScreenModel& s) { s.print(std::string(100, 'a')); }},
      {"band of scrolled lines of every length",
       [](gp::ScreenModel& s) {
         s.set_scroll_band(10, 20);
         for (int n = 0; n < 30; ++n) {
           // n * 7 % 81 gives lengths from 0 to 80, among them an empty line at n = 0 and a full
           // 80-column row at n = 23.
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
         // The 19-character text does not fit the 6 columns left on row 50, so it moves to a new
         // line and scrolls the whole screen.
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
      // Only columns past row_used_cols are checked; the written part may hold anything.
      for (int col = s.row_used_cols(row) + 1; col <= s.cols(); ++col) {
        ASSERT_EQ(s.cell(row, col).ch, ' ') << step.name << ": row " << row << ", col " << col;
      }
    }
  }
}

// changed() reports whether the version rose since the last call and then takes the new value as
// its baseline.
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
  // The sequence true, true, false, false holds two flips and two repeats, so the version must
  // rise only on the first and third settings.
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
    // The blank is added back because trimming removed the trailing blank that the last piece on
    // the row printed.
    const std::string first = trimmed(s, 1) + " ";
    EXPECT_TRUE(first.starts_with("The sign reads: " + c.name + ", to score")) << first;
    EXPECT_TRUE(first.ends_with(c.first_line_ends)) << first;
    EXPECT_EQ(trimmed(s, 2), c.second_line) << c.name;
    EXPECT_EQ(s.cursor_row(), 3) << c.name;
  }
}

TEST(Cp437, TranslatesLineDrawingAndAscii) {
  // Byte 0xC4 is the horizontal line used for dividers, and ASCII passes through unchanged.
  EXPECT_EQ(gp::cp437_to_utf8("\xC4"), "\u2500");
  EXPECT_EQ(gp::cp437_to_utf8("A b~"), "A b~");
  EXPECT_EQ(gp::cp437_to_unicode(0xB0), U'\u2591');
  EXPECT_EQ(gp::cp437_to_unicode(0xE1), U'\u00DF');
  EXPECT_EQ(gp::cp437_to_unicode(0xFE), U'\u25A0');
}

// Clearing (clear_screen, or set_size to the size in force, which the game
// does at every location display) leaves every cleared cell blank in the
// colours in force, whatever the rows held before.
TEST(ScreenModel, ClearsLeaveNothingOfWhatTheRowsHeld) {
  struct Case {
    const char* name;
    std::function<void(gp::ScreenModel&)> fill;
  };
  const Case cases[] = {
      {"text in other colours",
       [](gp::ScreenModel& s) {
         s.set_colors(14, 1);
         for (int n = 0; n < 60; ++n) s.print(std::string(static_cast<std::size_t>(n), 'x'));
       }},
      {"a blank rubbed out past the written part, in other colours",
       [](gp::ScreenModel& s) {
         s.print("ab");
         s.move_cursor(1, 60);
         s.set_colors(2, 3);
         s.backspace();
       }},
      {"a clear in other colours, nothing written since",
       [](gp::ScreenModel& s) {
         s.set_colors(1, 4);
         s.clear_screen();
       }},
      {"a scrolled band, rows written in turns of colours",
       [](gp::ScreenModel& s) {
         s.set_scroll_band(10, 20);
         for (int n = 0; n < 30; ++n) {
           s.set_colors(n % 16, n % 8);
           s.print(std::string(static_cast<std::size_t>(n * 3 % 81), 'y'));
           s.newline();
         }
         s.clear_scroll_band();
       }},
  };
  // Each fill is followed by each kind of clear on a fresh screen.
  const std::pair<const char*, std::function<void(gp::ScreenModel&)>> clears[] = {
      {"set_size", [](gp::ScreenModel& s) { s.set_size(80, 50); }},
      {"clear_screen", [](gp::ScreenModel& s) { s.clear_screen(); }},
  };
  for (const Case& c : cases) {
    for (const auto& [clear_name, clear] : clears) {
      gp::ScreenModel s = game_screen();
      c.fill(s);
      // Colours are set just before the clear, so every cleared cell must be a blank in 7 on 0,
      // whatever colours the fill used.
      s.set_colors(7, 0);
      clear(s);
      const gp::Cell blank{' ', 7, 0};
      for (int row = 1; row <= s.rows(); ++row) {
        EXPECT_EQ(s.row_used_cols(row), 0) << c.name << ", " << clear_name << ": row " << row;
        for (int col = 1; col <= s.cols(); ++col) {
          ASSERT_EQ(s.cell(row, col), blank)
              << c.name << ", " << clear_name << ": row " << row << ", col " << col;
        }
      }
    }
  }
}

// A reader that keeps something per row relies on this: a slot whose version
// is the one it had when last seen holds the same cells, on whichever row
// scrolling has put it, and no slot's version is ahead of the screen's.
// Random changes of every kind, from a fixed seed.
TEST(ScreenModel, RowVersionsFollowTheCells) {
  // Slots are indexed by row_slot, not by row. A slot whose version has not changed must hold the
  // cells it held when last seen, even after scrolling has moved it to another row.
  gp::ScreenModel s = game_screen();
  std::mt19937 random(20241214);
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  struct Seen {
    uint64_t version = 0;
    std::vector<gp::Cell> cells;
  };
  std::vector<Seen> seen_by_slot;
  for (int step = 0; step < 20000; ++step) {
    switch (pick(0, 11)) {
      case 0:
        s.print(
            std::string(static_cast<std::size_t>(pick(1, 100)), static_cast<char>(pick(1, 255))));
        break;
      case 1:
        s.newline();
        break;
      case 2:
        s.backspace();
        break;
      case 3:
        s.move_cursor(pick(1, s.rows()), pick(1, s.cols()));
        break;
      case 4:
        s.set_colors(pick(0, 31), pick(0, 7));
        break;
      case 5:
        s.tab(pick(1, s.cols()));
        break;
      case 6: {
        const int first = pick(1, s.rows());
        s.set_scroll_band(first, pick(first, s.rows()));
        break;
      }
      case 7:
        s.clear_scroll_band();
        break;
      case 8:
        s.clear_screen();
        break;
      case 9:
        // Mostly the size in force, as the game does.
        if (pick(0, 9) == 0) {
          s.set_size(40, 25);
        } else {
          // This usually sets the size already in force, which clears the screen without changing
          // its shape.
          s.set_size(s.cols() == 40 ? 40 : 80, s.rows());
        }
        if (pick(0, 9) == 0) s.set_size(80, 50);
        break;
      case 10:
        s.print_number(pick(-1000, 1000));
        break;
      default:
        s.print("word ");
        break;
    }
    // A change of row count gives a new set of slots, so nothing seen before can be compared.
    if (seen_by_slot.size() != static_cast<std::size_t>(s.rows())) {
      seen_by_slot.assign(static_cast<std::size_t>(s.rows()), Seen{});
    }
    for (int row = 1; row <= s.rows(); ++row) {
      const int slot = s.row_slot(row);
      ASSERT_GE(slot, 0);
      ASSERT_LT(slot, s.rows());
      ASSERT_LE(s.row_version(row), s.version());
      std::vector<gp::Cell> cells;
      for (int col = 1; col <= s.cols(); ++col) cells.push_back(s.cell(row, col));
      Seen& seen = seen_by_slot[static_cast<std::size_t>(slot)];
      // The width check skips comparison across a size change that kept the same version.
      if (seen.version == s.row_version(row) && seen.cells.size() == cells.size()) {
        ASSERT_EQ(seen.cells, cells) << "step " << step << ", row " << row << ", slot " << slot;
      }
      seen = Seen{s.row_version(row), std::move(cells)};
    }
  }
}

// Decodes `text`, which must be exactly one UTF-8 character in its shortest
// form; anything else gives U+FFFFFFFF.
char32_t decode_one_utf8_char(const std::string& text) {
  // Only one- to three-byte forms are decoded. Longer sequences, stray bytes and overlong
  // encodings fall to kInvalid.
  constexpr char32_t kInvalid = 0xFFFFFFFF;
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
  if (text.size() == 1 && byte(0) < 0x80) return byte(0);
  if (text.size() == 2 && (byte(0) & 0xE0) == 0xC0 && continuation(1)) {
    const char32_t cp = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
    return cp >= 0x80 ? cp : kInvalid;
  }
  if (text.size() == 3 && (byte(0) & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
    const char32_t cp = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    return cp >= 0x800 ? cp : kInvalid;
  }
  return kInvalid;
}

// The UTF-8 table gives every byte its character, in its shortest form, the
// same whether appended or written in place.
TEST(Cp437, TableGivesEveryByteItsCharacterInUtf8) {
  // Both writers are checked for all 256 bytes. The appended form must decode to
  // cp437_to_unicode's character, and the in-place form must give the same bytes.
  for (int value = 0; value < 256; ++value) {
    const auto byte = static_cast<uint8_t>(value);
    std::string appended;
    gp::append_cp437_as_utf8(appended, byte);
    EXPECT_EQ(decode_one_utf8_char(appended), gp::cp437_to_unicode(byte)) << value;
    // The buffer is pre-filled with '#' so that a write into the fourth byte would show.
    char written[4] = {'#', '#', '#', '#'};
    // write_cp437_as_utf8 returns the end of what it wrote, which gives the written length.
    const char* end = gp::write_cp437_as_utf8(written, byte);
    EXPECT_EQ(std::string(static_cast<const char*>(written), end), appended) << value;
    EXPECT_EQ(written[3], '#') << value;  // never past its room of 3
  }
}

}  // namespace
