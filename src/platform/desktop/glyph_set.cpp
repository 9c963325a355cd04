#include "platform/desktop/glyph_set.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/cp437.h"
#include "platform/desktop/builtin_font_data.h"

namespace grimewell::platform::desktop {

int GlyphSet::ink_px(int code) const {
  const std::size_t size = static_cast<std::size_t>(cell_width_px) * cell_height_px;
  const auto first = coverage.begin() + static_cast<std::ptrdiff_t>(code * size);
  return static_cast<int>(std::count_if(first, first + static_cast<std::ptrdiff_t>(size),
                                        [](uint8_t c) { return c != 0; }));
}

GlyphSet builtin_glyphs() {
  GlyphSet set;
  set.cell_width_px = kBuiltinFontWidthPx;
  set.cell_height_px = kBuiltinFontHeightPx;
  set.coverage.assign(
      static_cast<std::size_t>(GlyphSet::kGlyphCount) * set.cell_width_px * set.cell_height_px, 0);
  std::size_t out = 0;
  for (int code = 0; code < GlyphSet::kGlyphCount; ++code) {
    for (int y = 0; y < set.cell_height_px; ++y) {
      const uint16_t row = kBuiltinFontRows[code * set.cell_height_px + y];
      for (int x = 0; x < set.cell_width_px; ++x) {
        set.coverage[out++] = (row & (0x8000u >> x)) != 0 ? 255 : 0;
      }
    }
  }
  return set;
}

namespace {

struct LibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<FT_LibraryRec_, LibraryDeleter>;
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

int pixels_26_6(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }

// Far beyond any window: keeps a hand-made huge size from exhausting memory.
constexpr double kMaxHeightPx = 1000.0;

}  // namespace

std::optional<GlyphSet> truetype_glyphs(const std::vector<uint8_t>& font_bytes, double height_px,
                                        const std::string& options) {
  if (font_bytes.empty() || !(height_px > 0) || height_px > kMaxHeightPx) return std::nullopt;
  FT_Library raw_library = nullptr;
  if (FT_Init_FreeType(&raw_library) != 0) return std::nullopt;
  const LibraryPtr library(raw_library);
  FT_Face raw_face = nullptr;
  if (FT_New_Memory_Face(library.get(), font_bytes.data(), static_cast<FT_Long>(font_bytes.size()),
                         0, &raw_face) != 0) {
    return std::nullopt;
  }
  const FacePtr face(raw_face);
  // At 72 dots per inch a point is a pixel, so this takes fractional pixel
  // sizes (in 1/64 pixel) and gives whole ones exactly as a pixel size would.
  const auto height_26_6 = static_cast<FT_F26Dot6>(std::llround(height_px * 64.0));
  if (FT_Set_Char_Size(face.get(), 0, std::max<FT_F26Dot6>(height_26_6, 1), 72, 72) != 0) {
    return std::nullopt;
  }
  const bool embolden =
      options.find("bold") != std::string::npos && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0;

  // Monospaced cells: as wide as the widest advance of the letters we draw,
  // as tall as the face's line spacing.
  const FT_Size_Metrics& metrics = face->size->metrics;
  const int ascender_px = pixels_26_6(metrics.ascender);
  GlyphSet set;
  set.cell_height_px =
      std::max(static_cast<int>(std::ceil(height_px)), pixels_26_6(metrics.height));
  set.cell_width_px = 1;
  for (int code = 32; code < 127; ++code) {
    if (FT_Load_Char(face.get(), cp437_to_unicode(static_cast<uint8_t>(code)), FT_LOAD_DEFAULT) ==
        0) {
      set.cell_width_px = std::max(set.cell_width_px, pixels_26_6(face->glyph->advance.x));
    }
  }
  set.coverage.assign(
      static_cast<std::size_t>(GlyphSet::kGlyphCount) * set.cell_width_px * set.cell_height_px, 0);

  for (int code = 0; code < GlyphSet::kGlyphCount; ++code) {
    const char32_t unicode = cp437_to_unicode(static_cast<uint8_t>(code));
    if (unicode <= U' ') continue;
    const FT_UInt index = FT_Get_Char_Index(face.get(), unicode);
    if (index == 0 || FT_Load_Glyph(face.get(), index, FT_LOAD_DEFAULT) != 0) continue;
    if (embolden) FT_GlyphSlot_Embolden(face->glyph);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) continue;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int left = face->glyph->bitmap_left;
    const int top = ascender_px - face->glyph->bitmap_top;
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
      const int y = top + row;
      if (y < 0 || y >= set.cell_height_px) continue;
      for (int col = 0; col < static_cast<int>(bitmap.width); ++col) {
        const int x = left + col;
        if (x < 0 || x >= set.cell_width_px) continue;
        const uint8_t value = bitmap.buffer[row * bitmap.pitch + col];
        uint8_t& cell = set.coverage[(static_cast<std::size_t>(code) * set.cell_height_px + y) *
                                         set.cell_width_px +
                                     x];
        cell = std::max(cell, value);
      }
    }
  }
  return set;
}

GlyphSet resample_glyphs(const GlyphSet& glyphs, CellSize cell, bool smooth) {
  GlyphSet out;
  out.cell_width_px = std::max(1, cell.width_px);
  out.cell_height_px = std::max(1, cell.height_px);
  out.coverage.assign(
      static_cast<std::size_t>(GlyphSet::kGlyphCount) * out.cell_width_px * out.cell_height_px, 0);
  const double step_x = static_cast<double>(glyphs.cell_width_px) / out.cell_width_px;
  const double step_y = static_cast<double>(glyphs.cell_height_px) / out.cell_height_px;
  // The source pixels an output pixel covers, with the share of each.
  struct Span {
    int first = 0;
    std::vector<double> weights;
  };
  const auto spans = [smooth](int out_size, double step, int in_size) {
    std::vector<Span> result(static_cast<std::size_t>(out_size));
    for (int i = 0; i < out_size; ++i) {
      Span& span = result[static_cast<std::size_t>(i)];
      if (!smooth) {
        span.first = std::min(in_size - 1, static_cast<int>((i + 0.5) * step));
        span.weights = {1.0};
        continue;
      }
      const double from = i * step;
      const double to = (i + 1) * step;
      span.first = static_cast<int>(from);
      for (int s = span.first; s < in_size && s < to; ++s) {
        span.weights.push_back((std::min<double>(to, s + 1) - std::max<double>(from, s)) / step);
      }
    }
    return result;
  };
  const std::vector<Span> xs = spans(out.cell_width_px, step_x, glyphs.cell_width_px);
  const std::vector<Span> ys = spans(out.cell_height_px, step_y, glyphs.cell_height_px);
  std::size_t index = 0;
  for (int code = 0; code < GlyphSet::kGlyphCount; ++code) {
    for (const Span& y : ys) {
      for (const Span& x : xs) {
        double sum = 0;
        for (std::size_t j = 0; j < y.weights.size(); ++j) {
          for (std::size_t i = 0; i < x.weights.size(); ++i) {
            sum += y.weights[j] * x.weights[i] *
                   glyphs.at(code, x.first + static_cast<int>(i), y.first + static_cast<int>(j));
          }
        }
        out.coverage[index++] = static_cast<uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
      }
    }
  }
  return out;
}

namespace {

// The largest cell of the shape of `natural` that fits in `max_cell`.
CellSize proportional_cell(CellSize natural, CellSize max_cell) {
  CellSize cell;
  if (static_cast<long long>(max_cell.width_px) * natural.height_px <=
      static_cast<long long>(max_cell.height_px) * natural.width_px) {
    cell = {max_cell.width_px, static_cast<int>(static_cast<long long>(max_cell.width_px) *
                                                natural.height_px / natural.width_px)};
  } else {
    cell = {static_cast<int>(static_cast<long long>(max_cell.height_px) * natural.width_px /
                             natural.height_px),
            max_cell.height_px};
  }
  return {std::max(1, cell.width_px), std::max(1, cell.height_px)};
}

CellSize at_least_one_pixel(CellSize cell) {
  return {std::max(1, cell.width_px), std::max(1, cell.height_px)};
}

class BitmapFont : public ScalableFont {
 public:
  explicit BitmapFont(GlyphSet glyphs)
      : natural_(std::make_shared<const GlyphSet>(std::move(glyphs))) {}

  std::shared_ptr<const GlyphSet> natural_glyphs() const override { return natural_; }

  GlyphSet glyphs_fitting(CellSize max_cell, bool smooth) const override {
    max_cell = at_least_one_pixel(max_cell);
    const CellSize natural = natural_->cell();
    // Whole multiples keep every stroke equally thick; smaller cells (and
    // smoothed scaling) have to resample.
    const int multiple =
        std::min(max_cell.width_px / natural.width_px, max_cell.height_px / natural.height_px);
    if (multiple == 1 && !smooth) return *natural_;
    if (multiple > 1 && !smooth) {
      return resample_glyphs(*natural_, {natural.width_px * multiple, natural.height_px * multiple},
                             false);
    }
    const CellSize cell = proportional_cell(natural, max_cell);
    if (cell == natural) return *natural_;
    return resample_glyphs(*natural_, cell, smooth);
  }

 private:
  std::shared_ptr<const GlyphSet> natural_;
};

class TrueTypeFont : public ScalableFont {
 public:
  TrueTypeFont(std::vector<uint8_t> bytes, int height_px, std::string options, GlyphSet natural)
      : bytes_(std::move(bytes)),
        height_px_(height_px),
        options_(std::move(options)),
        natural_(std::make_shared<const GlyphSet>(std::move(natural))) {}

  std::shared_ptr<const GlyphSet> natural_glyphs() const override { return natural_; }

  GlyphSet glyphs_fitting(CellSize max_cell, bool /*smooth*/) const override {
    max_cell = at_least_one_pixel(max_cell);
    const CellSize natural = natural_->cell();
    double scale = std::min(static_cast<double>(max_cell.width_px) / natural.width_px,
                            static_cast<double>(max_cell.height_px) / natural.height_px);
    // Rendered again at the size shown. A size's cell follows the face's
    // rounded metrics, so a first guess may come out a pixel too large;
    // each retry shrinks by what was too much.
    constexpr int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      if (scale == 1.0) return *natural_;
      const double height_px = height_px_ * scale;
      if (height_px < 1.0) break;
      std::optional<GlyphSet> glyphs = truetype_glyphs(bytes_, height_px, options_);
      if (!glyphs) break;
      if (glyphs->cell_width_px <= max_cell.width_px &&
          glyphs->cell_height_px <= max_cell.height_px) {
        return std::move(*glyphs);
      }
      const double too_large =
          std::min(static_cast<double>(max_cell.width_px) / glyphs->cell_width_px,
                   static_cast<double>(max_cell.height_px) / glyphs->cell_height_px);
      scale = scale * too_large - 0.25 / height_px_;
    }
    // Too small for the face to be drawn (or it failed at this size):
    // sample the glyphs of its own size instead.
    return resample_glyphs(*natural_, proportional_cell(natural, max_cell), false);
  }

 private:
  std::vector<uint8_t> bytes_;
  int height_px_ = 0;
  std::string options_;
  std::shared_ptr<const GlyphSet> natural_;
};

}  // namespace

std::shared_ptr<const ScalableFont> builtin_font() {
  return std::make_shared<const BitmapFont>(builtin_glyphs());
}

std::shared_ptr<const ScalableFont> truetype_font(std::vector<uint8_t> font_bytes, int height_px,
                                                  const std::string& options) {
  std::optional<GlyphSet> natural = truetype_glyphs(font_bytes, height_px, options);
  if (!natural) return nullptr;
  return std::make_shared<const TrueTypeFont>(std::move(font_bytes), height_px, options,
                                              std::move(*natural));
}

}  // namespace grimewell::platform::desktop
