#include "platform/screen_model.h"

#include <algorithm>

#include "platform/number_format.h"

namespace grimewell::platform {

ScreenModel::ScreenModel() { set_size(80, 25); }

Cell ScreenModel::blank() const {
  return Cell{' ', static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
}

void ScreenModel::row_changed(int row) { slot_at(row).changed_at = version_ + 1; }

void ScreenModel::set_size(int cols, int rows) {
  const int new_cols = std::max(1, cols);
  const int new_rows = std::max(1, rows);
  if (new_cols == cols_ && new_rows == rows_ && !cells_.empty()) {
    // The game sets the size at every location display, nearly always the
    // size in force: then the rows are cleared where they hold anything.
    clear_rows(1, rows_);
  } else {
    cols_ = new_cols;
    rows_ = new_rows;
    cells_.assign(static_cast<std::size_t>(cols_ * rows_), blank());
    slot_of_row_.resize(static_cast<std::size_t>(rows_));
    for (int r = 0; r < rows_; ++r) slot_of_row_[static_cast<std::size_t>(r)] = r;
    slots_.assign(static_cast<std::size_t>(rows_), Slot{0, blank(), version_ + 1});
  }
  band_top_ = 1;
  band_bottom_ = rows_;
  row_ = 1;
  col_ = 1;
  font_ = 0;
  touch();
}

void ScreenModel::clear_rows(int first_row, int last_row) {
  // Rows are cleared by copying one blank row, kept for the colours in use.
  const Cell pen = blank();
  if (blank_row_.size() != static_cast<std::size_t>(cols_) || blank_row_.front() != pen) {
    blank_row_.assign(static_cast<std::size_t>(cols_), pen);
  }
  for (int row = first_row; row <= last_row; ++row) {
    Slot& slot = slot_at(row);
    // Past its used columns a row still holds the blank of its last clear:
    // in the same colours only the used part needs clearing, and a row with
    // none is left as it is (its cells do not change).
    const int cols_to_clear = slot.cleared_to == pen ? slot.used_cols : cols_;
    if (cols_to_clear == 0) continue;
    std::copy_n(blank_row_.begin(), cols_to_clear,
                cells_.begin() + static_cast<std::ptrdiff_t>(cell_index(row, 1)));
    slot.used_cols = 0;
    slot.cleared_to = pen;
    slot.changed_at = version_ + 1;
  }
}

void ScreenModel::clear_screen() {
  clear_rows(band_top_, band_bottom_);
  row_ = band_top_;
  col_ = 1;
  touch();
}

void ScreenModel::set_colors(int fg, int bg) {
  fg_ = std::clamp(fg, 0, 31);
  bg_ = std::clamp(bg, 0, 7);
  touch();
}

void ScreenModel::set_foreground(int fg) {
  fg_ = std::clamp(fg, 0, 31);
  touch();
}

void ScreenModel::move_cursor(int row, int col) {
  row_ = std::clamp(row, 1, rows_);
  col_ = std::clamp(col, 1, cols_);
  touch();
}

void ScreenModel::set_cursor_visible(bool visible) {
  if (visible == cursor_visible_) return;
  cursor_visible_ = visible;
  touch();
}

void ScreenModel::scroll_band() {
  // The top row's cells become the new bottom row.
  const auto top = slot_of_row_.begin() + (band_top_ - 1);
  const auto end = slot_of_row_.begin() + band_bottom_;
  const int top_slot = *top;
  std::copy(top + 1, end, top);
  *(end - 1) = top_slot;
  clear_rows(band_bottom_, band_bottom_);
}

void ScreenModel::newline() {
  col_ = 1;
  if (row_ == band_bottom_) {
    scroll_band();
  } else if (row_ < rows_) {
    ++row_;
  }
  touch();
}

void ScreenModel::put_char(uint8_t ch) {
  if (col_ > cols_) newline();
  cells_[cell_index(row_, col_)] = Cell{ch, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
  int& used_cols = slot_at(row_).used_cols;
  used_cols = std::max(used_cols, col_);
  row_changed(row_);
  ++col_;
}

void ScreenModel::print(const std::string& text) {
  if (text.empty()) return;
  const int room = cols_ - col_ + 1;
  if (static_cast<int>(text.size()) > room && col_ > 1) newline();
  // Row by row: as much of the text as fits the rest of the row at once.
  const Cell pen = blank();
  std::size_t done = 0;
  while (done < text.size()) {
    if (col_ > cols_) newline();
    const std::size_t run =
        std::min(text.size() - done, static_cast<std::size_t>(cols_ - col_ + 1));
    Cell* cell = &cells_[cell_index(row_, col_)];
    for (std::size_t i = 0; i < run; ++i) {
      cell[i] = pen;
      cell[i].ch = static_cast<uint8_t>(text[done + i]);
    }
    done += run;
    col_ += static_cast<int>(run);
    Slot& slot = slot_at(row_);
    slot.used_cols = std::max(slot.used_cols, col_ - 1);
    slot.changed_at = version_ + 1;
  }
  touch();
}

void ScreenModel::print_number(double value) { print(number_print(value)); }

void ScreenModel::print_picture(const std::string& picture, double value) {
  print(number_picture(picture, value));
}

void ScreenModel::tab(int col) {
  col = std::clamp(col, 1, cols_);
  if (col_ > col) newline();
  while (col_ < col) put_char(' ');
  touch();
}

void ScreenModel::backspace() {
  if (col_ > 1) {
    --col_;
  } else if (row_ > band_top_) {
    --row_;
    col_ = cols_;
  } else {
    return;
  }
  cells_[cell_index(row_, col_)] = blank();
  // In the current colours, which need not be those of the last clear.
  int& used_cols = slot_at(row_).used_cols;
  used_cols = std::max(used_cols, col_);
  row_changed(row_);
  touch();
}

void ScreenModel::set_scroll_band(int first_row, int last_row) {
  first_row = std::clamp(first_row, 1, rows_);
  last_row = std::clamp(last_row, first_row, rows_);
  band_top_ = first_row;
  band_bottom_ = last_row;
  row_ = band_top_;
  col_ = 1;
  touch();
}

void ScreenModel::clear_scroll_band() {
  band_top_ = 1;
  band_bottom_ = rows_;
  touch();
}

void ScreenModel::select_font(int32_t handle) {
  font_ = handle;
  touch();
}

std::string ScreenModel::row_text(int row) const {
  std::string text(static_cast<std::size_t>(cols_), ' ');
  if (row < 1 || row > rows_) return text;
  for (int c = 1; c <= cols_; ++c)
    text[static_cast<std::size_t>(c - 1)] = static_cast<char>(cell(row, c).ch);
  return text;
}

}  // namespace grimewell::platform
