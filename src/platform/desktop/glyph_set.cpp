#include "platform/desktop/glyph_set.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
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

}  // namespace

std::optional<GlyphSet> truetype_glyphs(const std::vector<uint8_t>& font_bytes, int height_px,
                                        const std::string& options) {
  if (font_bytes.empty() || height_px <= 0) return std::nullopt;
  FT_Library raw_library = nullptr;
  if (FT_Init_FreeType(&raw_library) != 0) return std::nullopt;
  const LibraryPtr library(raw_library);
  FT_Face raw_face = nullptr;
  if (FT_New_Memory_Face(library.get(), font_bytes.data(), static_cast<FT_Long>(font_bytes.size()),
                         0, &raw_face) != 0) {
    return std::nullopt;
  }
  const FacePtr face(raw_face);
  if (FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(height_px)) != 0) return std::nullopt;
  const bool embolden =
      options.find("bold") != std::string::npos && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0;

  // Monospaced cells: as wide as the widest advance of the letters we draw,
  // as tall as the face's line spacing.
  const FT_Size_Metrics& metrics = face->size->metrics;
  const int ascender_px = pixels_26_6(metrics.ascender);
  GlyphSet set;
  set.cell_height_px = std::max(height_px, pixels_26_6(metrics.height));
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

}  // namespace grimewell::platform::desktop
