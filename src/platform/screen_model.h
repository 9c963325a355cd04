// The text screen as the game sees it: a grid of character cells, a cursor,
// the colours in force and an optional scrolling band.
//
// Pure data and rules, no locking and no I/O: the platforms guard one
// ScreenModel with a mutex and renderers read it through that lock.
//
// Printing rules:
//  * An item that does not fit the rest of the line starts a new line, unless
//    the cursor is at column 1; an item longer than a line wraps at the last
//    column.
//  * Writing the last column of a row leaves the cursor "past the end": the
//    next character starts a new row, and a line break only moves down once
//    (a full row followed by a line break leaves no blank row).
//  * A line break on the last row of the band scrolls the band up one row;
//    rows outside the band never move.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace grimewell::platform {

// One character cell: a code page 437 byte and its colours.
struct Cell {
  uint8_t ch = ' ';
  uint8_t fg = 7;  // 0..15, plus 16 when blinking (0..31)
  uint8_t bg = 0;  // 0..7
  bool operator==(const Cell&) const = default;
};

class ScreenModel {
 public:
  ScreenModel();

  // Sets the grid (40x25 or 80x50): clears it, removes the band, homes the
  // cursor and selects the built-in font again.
  void set_size(int cols, int rows);
  // Clears the band (or the whole screen when no band is set) in the current
  // background colour and puts the cursor at the band's first row, column 1.
  void clear_screen();
  void set_colors(int fg, int bg);
  void set_foreground(int fg);
  // Moves the cursor; row and column count from 1 and are clamped to the grid.
  void move_cursor(int row, int col);

  void print(const std::string& text);
  void newline();
  void print_number(double value);
  // Moves to a column by printing blanks; a new line first when the cursor
  // already stands past it.
  void tab(int col);
  void print_picture(const std::string& picture, double value);
  // Removes the character left of the cursor (the line reader's Backspace).
  void backspace();

  // Limits scrolling to rows first_row..last_row and homes the cursor there.
  void set_scroll_band(int first_row, int last_row);
  // Makes the whole screen the text area again.
  void clear_scroll_band();

  // Whether a renderer shows the text cursor at (cursor_row, cursor_col): on
  // only while the line reader waits for keys. It is never drawn into the
  // cells, so the text of the screen does not depend on it.
  void set_cursor_visible(bool visible);
  bool cursor_visible() const { return cursor_visible_; }

  // Font handle in use: 0 is the built-in font.
  void select_font(int32_t handle);
  int32_t font() const { return font_; }

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  int cursor_row() const { return row_; }
  // The cursor column, 1..cols (a cursor past the last column reads as cols).
  int cursor_col() const { return col_ > cols_ ? cols_ : col_; }
  int fg() const { return fg_; }
  int bg() const { return bg_; }
  int band_top() const { return band_top_; }
  int band_bottom() const { return band_bottom_; }
  bool band_set() const { return band_top_ != 1 || band_bottom_ != rows_; }

  // The cell at (row, col), both from 1; the caller keeps within the grid.
  const Cell& cell(int row, int col) const { return cells_[cell_index(row, col)]; }
  // The row's bytes, all columns.
  std::string row_text(int row) const;
  // Every cell of the row past this column is the blank left by the last
  // clear (0: nothing was written since); lets a reader skip the empty part.
  int row_used_cols(int row) const { return slot_at(row).used_cols; }

  // Goes up on every change: the one change tracker. The desktop platform
  // publishes a frame only when it has moved.
  uint64_t version() const { return version_; }

  // The same tracker, row by row, for a reader that keeps something per row
  // (the headless transcript keeps each row's text). A row's cells live in a
  // slot that scrolling moves from row to row: row_slot() is the slot shown
  // on `row` (0 to rows-1, the same slot until the grid's size changes), and
  // row_version() the version() at which that slot's cells last changed. A
  // slot with the version it had before holds the same cells, on whichever
  // row it is now.
  int row_slot(int row) const { return slot_of_row_[static_cast<std::size_t>(row - 1)]; }
  uint64_t row_version(int row) const { return slot_at(row).changed_at; }

 private:
  Cell blank() const;
  void put_char(uint8_t ch);
  void scroll_band();
  void clear_rows(int first_row, int last_row);
  void touch() { ++version_; }
  // Marks the cells of the slot shown on `row` as changed by the change under
  // way, which touch() ends (every public change that writes cells calls it).
  void row_changed(int row);
  std::size_t cell_index(int row, int col) const {
    return static_cast<std::size_t>(row_slot(row)) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col - 1);
  }

  int cols_ = 80;
  int rows_ = 25;
  std::vector<Cell> cells_;
  // The cells are kept in slots of a row each, slot s at cells_[s * cols_].
  // Scrolling the band moves the slots from row to row (slot_of_row_), not
  // the cells. Each slot keeps how many of its columns were written, the
  // blank that its last clear left in the others, and the version at which
  // its cells last changed.
  struct Slot {
    int used_cols = 0;
    Cell cleared_to = {};
    uint64_t changed_at = 0;
  };
  Slot& slot_at(int row) {
    return slots_[static_cast<std::size_t>(slot_of_row_[static_cast<std::size_t>(row - 1)])];
  }
  const Slot& slot_at(int row) const {
    return slots_[static_cast<std::size_t>(slot_of_row_[static_cast<std::size_t>(row - 1)])];
  }
  std::vector<int> slot_of_row_;  // each screen row's slot
  std::vector<Slot> slots_;
  std::vector<Cell> blank_row_;  // a row of blanks in the colours of the last clear
  int row_ = 1;
  int col_ = 1;  // cols_ + 1 when the last column was just written
  int fg_ = 7;
  int bg_ = 0;
  int band_top_ = 1;
  int band_bottom_ = 25;
  int32_t font_ = 0;
  bool cursor_visible_ = false;
  uint64_t version_ = 0;
};

}  // namespace grimewell::platform
