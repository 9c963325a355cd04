#include "platform/desktop/glyph_set.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_BBOX_H
#include FT_OUTLINE_H
#include FT_GLYPH_H

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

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
struct GlyphDeleter {
  void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
using LibraryPtr = std::unique_ptr<FT_LibraryRec_, LibraryDeleter>;
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;
using GlyphPtr = std::unique_ptr<FT_GlyphRec_, GlyphDeleter>;

// The outline of a glyph loaded at the size drawn, copied out of the glyph
// slot: the glyph is drawn from this rather than loaded (and hinted) again.
// The copy's storage is kept for the next size, so that copying allocates
// nothing once it has grown.
class LoadedGlyph {
 public:
  // Null when there is no outline. It may be moved.
  FT_Outline* outline() { return present_ ? &outline_ : nullptr; }
  const FT_Outline* outline() const { return present_ ? &outline_ : nullptr; }
  // A whole copy of the glyph, kept only for an outline that FreeType's own
  // rendering of glyphs must draw (one with overlapping contours); the
  // outline is that copy's.
  GlyphPtr& whole_glyph() { return whole_glyph_; }

  void clear() {
    present_ = false;
    whole_glyph_.reset();
  }

  void copy(FT_GlyphSlot slot) {
    clear();
    const FT_Outline& from = slot->outline;
    if ((from.flags & FT_OUTLINE_OVERLAP) != 0) {
      FT_Glyph glyph = nullptr;
      if (FT_Get_Glyph(slot, &glyph) != 0) return;
      whole_glyph_.reset(glyph);
      outline_ = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
      present_ = true;
      return;
    }
    points_.assign(from.points, from.points + from.n_points);
    tags_.assign(from.tags, from.tags + from.n_points);
    contours_.assign(from.contours, from.contours + from.n_contours);
    outline_ = from;
    outline_.points = points_.data();
    outline_.tags = tags_.data();
    outline_.contours = contours_.data();
    present_ = true;
  }

 private:
  bool present_ = false;
  FT_Outline outline_{};
  std::vector<FT_Vector> points_;
  std::vector<std::remove_pointer_t<decltype(FT_Outline::tags)>> tags_;
  std::vector<std::remove_pointer_t<decltype(FT_Outline::contours)>> contours_;
  GlyphPtr whole_glyph_;
};
// By code page byte.
using LoadedGlyphs = std::array<LoadedGlyph, GlyphSet::kGlyphCount>;

// FreeType's library and a face of one font's data, which must outlive
// them. Drawing a size sets the face's size: one size at a time.
class FreeTypeFace {
 public:
  explicit FreeTypeFace(const std::vector<uint8_t>& font_bytes) {
    FT_Library raw_library = nullptr;
    if (font_bytes.empty() || FT_Init_FreeType(&raw_library) != 0) return;
    library_.reset(raw_library);
    FT_Face raw_face = nullptr;
    if (FT_New_Memory_Face(library_.get(), font_bytes.data(),
                           static_cast<FT_Long>(font_bytes.size()), 0, &raw_face) == 0) {
      face_.reset(raw_face);
    }
  }
  // Null when FreeType cannot read the data.
  FT_Face face() const { return face_.get(); }

 private:
  LibraryPtr library_;
  FacePtr face_;  // after the library, so that it goes first
};

int pixels_26_6(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }

// Far beyond any window: keeps a hand-made huge size from exhausting memory.
constexpr double kMaxHeightPx = 1000.0;
// The smallest size tried; a cell too small for the glyphs at that size
// gets them sampled from the font's own size instead.
constexpr double kMinPixelSizePx = 1.0;
// Sizes measured glyph by glyph before giving up: each attempt follows
// what hinting did at the last one, which moves ink by whole pixels.
constexpr int kSizeAttempts = 8;
constexpr FT_Pos kPixel26_6 = 64;

// Box drawing and block elements: meant to meet the same glyphs in the
// cells around them, so they share one map onto the whole cell, or a line
// would step where a corner meets it.
bool is_box_or_block(char32_t unicode) { return unicode >= U'\u2500' && unicode <= U'\u259F'; }

// Of those, the lines and the solid blocks (not the shades) are made of
// straight edges only: they are fitted to the pixel grid here, the lines
// apart from the blocks so that the middle of a block does not thicken a
// line that crosses it.
bool is_box_line(char32_t unicode) { return unicode >= U'\u2500' && unicode <= U'\u257F'; }
bool is_solid_block(char32_t unicode) {
  return unicode >= U'\u2580' && unicode <= U'\u259F' &&
         (unicode < U'\u2591' || unicode > U'\u2593');
}

// Glyphs drawn edge to edge of their cell by that map: box drawing and
// blocks, the halves of the integral sign (stacked in two rows) and the
// inverse bullet and circle. They are drawn without the face's hints, which
// some fonts apply to one block and not to the others.
bool fills_cell(char32_t unicode) {
  return is_box_or_block(unicode) || unicode == U'\u2320' || unicode == U'\u2321' ||
         unicode == U'\u25D8' || unicode == U'\u25D9';
}

bool set_pixel_size(FT_Face face, double size_px) {
  // At 72 dots per inch a point is a pixel, so this takes fractional pixel
  // sizes (in 1/64 pixel) and gives whole ones exactly as a pixel size would.
  const auto size_26_6 = static_cast<FT_F26Dot6>(std::llround(size_px * 64.0));
  return FT_Set_Char_Size(face, 0, std::max<FT_F26Dot6>(size_26_6, 1), 72, 72) == 0;
}

// An extent around the pen position in 1/64 pixel, x to the right and y
// up: a cell, or the exact extent of a glyph's ink, outside which the
// rasteriser puts no coverage.
struct Box26 {
  FT_Pos left = 0;
  FT_Pos right = 0;
  FT_Pos bottom = 0;
  FT_Pos top = 0;
  bool empty() const { return left >= right || bottom >= top; }
};

Box26 outline_ink(FT_Outline& outline) {
  if (outline.n_points == 0) return {};
  FT_BBox box{};
  FT_Outline_Get_BBox(&outline, &box);
  return {box.xMin, box.xMax, box.yMin, box.yMax};
}

// A glyph as loaded at one size.
struct SizedGlyph {
  bool tried = false;    // loaded at this size (or found to have no outline)
  bool outline = false;  // has an outline, copied into the loaded glyphs
  Box26 ink;
};

// The letters whose advances make a cell's width.
constexpr int kFirstLetter = 32;
constexpr int kLastLetter = 126;

// Loads glyphs at the size the face is set to, each at most once a size
// (hinted unless it fills its cell): its outline copied into `loaded`, its
// ink kept for the next look. The letters' advances at the size asked for
// come from the loads made at that size, the rest loaded before the face
// leaves it.
class GlyphLoader {
 public:
  GlyphLoader(FT_Face face, bool embolden, double asked_size_px, LoadedGlyphs& loaded)
      : face_(face), embolden_(embolden), asked_size_px_(asked_size_px), loaded_(loaded) {}

  // The glyphs of another size are forgotten (their copies stay in
  // `loaded` until loaded again).
  bool set_size(double size_px) {
    if (size_px == size_px_) return true;
    if (size_px_ == asked_size_px_) load_letter_advances();
    glyphs_.fill({});
    if (!set_pixel_size(face_, size_px)) return false;
    size_px_ = size_px;
    return true;
  }

  const SizedGlyph& load(int code) {
    SizedGlyph& glyph = glyphs_[static_cast<std::size_t>(code)];
    if (glyph.tried) return glyph;
    glyph.tried = true;
    LoadedGlyph& copy = loaded_[static_cast<std::size_t>(code)];
    copy.clear();
    const char32_t unicode = cp437_to_unicode(static_cast<uint8_t>(code));
    const FT_UInt index = FT_Get_Char_Index(face_, unicode);
    const FT_Int32 flags = fills_cell(unicode) ? FT_LOAD_NO_HINTING : FT_LOAD_DEFAULT;
    if (index == 0 || FT_Load_Glyph(face_, index, flags) != 0) return glyph;
    if (flags == FT_LOAD_DEFAULT && size_px_ == asked_size_px_) {
      advances_[static_cast<std::size_t>(code)] = face_->glyph->advance.x;
    }
    if (face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return glyph;
    if (embolden_) FT_GlyphSlot_Embolden(face_->glyph);
    copy.copy(face_->glyph);
    glyph.outline = true;
    glyph.ink = outline_ink(face_->glyph->outline);
    return glyph;
  }

  // The widest advance of the letters at the size asked for, in whole
  // pixels (at least 1).
  int letter_width_px() {
    if (size_px_ == asked_size_px_) load_letter_advances();
    int width_px = 1;
    for (int code = kFirstLetter; code <= kLastLetter; ++code) {
      const std::optional<FT_Pos>& advance = advances_[static_cast<std::size_t>(code)];
      if (advance) width_px = std::max(width_px, pixels_26_6(*advance));
    }
    return width_px;
  }

 private:
  // The hinted advances of the letters not loaded yet at the size asked for
  // (the face is at that size).
  void load_letter_advances() {
    if (letter_advances_loaded_) return;
    letter_advances_loaded_ = true;
    for (int code = kFirstLetter; code <= kLastLetter; ++code) {
      std::optional<FT_Pos>& advance = advances_[static_cast<std::size_t>(code)];
      if (advance ||
          FT_Load_Char(face_, cp437_to_unicode(static_cast<uint8_t>(code)), FT_LOAD_DEFAULT) != 0) {
        continue;
      }
      advance = face_->glyph->advance.x;
    }
  }

  FT_Face face_ = nullptr;
  bool embolden_ = false;
  double asked_size_px_ = 0;
  LoadedGlyphs& loaded_;
  double size_px_ = 0;
  std::array<SizedGlyph, GlyphSet::kGlyphCount> glyphs_{};
  // How far the pen moves after each glyph at the size asked for, hinted
  // and before any emboldening.
  std::array<std::optional<FT_Pos>, GlyphSet::kGlyphCount> advances_{};
  bool letter_advances_loaded_ = false;
};

// Whole pixel rows that ink up to `top` takes above the baseline, and that
// ink down to `bottom` takes below it.
int rows_above(FT_Pos top) { return static_cast<int>((top + 63) >> 6); }
int rows_below(FT_Pos bottom) { return static_cast<int>(-(bottom >> 6)); }

// A move along one axis, in 1/64 pixel: v becomes to + (v - from) * scale.
struct AxisMap {
  FT_Pos from = 0;
  double scale = 1.0;
  FT_Pos to = 0;
  bool moves() const { return scale != 1.0 || to != from; }
  FT_Pos apply(FT_Pos v) const {
    return to + static_cast<FT_Pos>(std::llround(static_cast<double>(v - from) * scale));
  }
};

// Takes low..high exactly onto new_low..new_high.
AxisMap stretch(FT_Pos low, FT_Pos high, FT_Pos new_low, FT_Pos new_high) {
  if (low >= high) return {};
  return {low, static_cast<double>(new_high - new_low) / static_cast<double>(high - low), new_low};
}

// The move that keeps ink spanning low..high within cell_low..cell_high:
// none when it is inside; by whole pixels when that is enough, else by the
// least fraction; squeezed onto the cell when it is larger.
AxisMap fit_span(FT_Pos low, FT_Pos high, FT_Pos cell_low, FT_Pos cell_high) {
  if (low >= high || (low >= cell_low && high <= cell_high)) return {};
  if (high - low > cell_high - cell_low) return stretch(low, high, cell_low, cell_high);
  // The shifts that keep it inside run from `least` to `most`.
  const FT_Pos least = cell_low - low;
  const FT_Pos most = cell_high - high;
  FT_Pos shift = least > 0 ? (least + kPixel26_6 - 1) / kPixel26_6 * kPixel26_6
                           : -((-most + kPixel26_6 - 1) / kPixel26_6 * kPixel26_6);
  if (shift < least || shift > most) shift = least > 0 ? least : most;
  return {0, 1.0, shift};
}

void move_outline(FT_Outline& outline, const AxisMap& x_map, const AxisMap& y_map) {
  for (int i = 0; i < outline.n_points; ++i) {
    FT_Vector& point = outline.points[i];
    point.x = x_map.apply(point.x);
    point.y = y_map.apply(point.y);
  }
}

// The largest scale at which ink from `lowest` to `highest` would fit in
// `cell_h_px` rows split at some whole-pixel baseline, if it scaled evenly.
double scale_to_fit_rows(FT_Pos highest, FT_Pos lowest, int cell_h_px) {
  double scale = 0;
  for (int up = 0; up <= cell_h_px; ++up) {
    const double up_scale = highest > 0 ? up * 64.0 / static_cast<double>(highest) : 1.0;
    const double down_scale =
        lowest < 0 ? (cell_h_px - up) * 64.0 / static_cast<double>(-lowest) : 1.0;
    scale = std::max(scale, std::min(up_scale, down_scale));
  }
  return scale;
}

// The highest and lowest ink of glyphs that do not fill their cell, with
// the glyphs that reach them.
struct TextInk {
  FT_Pos highest = 0;
  FT_Pos lowest = 0;
  int highest_code = 0;
  int lowest_code = 0;
  int rows() const { return rows_above(highest) + rows_below(lowest); }
  void include(int code, const Box26& ink) {
    if (ink.empty()) return;
    if (ink.top > highest) {
      highest = ink.top;
      highest_code = code;
    }
    if (ink.bottom < lowest) {
      lowest = ink.bottom;
      lowest_code = code;
    }
  }
};

bool is_text_glyph(char32_t unicode) { return unicode > U' ' && !fills_cell(unicode); }

// The codes of the glyphs that do not fill their cell.
const std::vector<int>& text_codes() {
  static const std::vector<int> codes = [] {
    std::vector<int> text;
    for (int code = 0; code < GlyphSet::kGlyphCount; ++code) {
      if (is_text_glyph(cp437_to_unicode(static_cast<uint8_t>(code)))) text.push_back(code);
    }
    return text;
  }();
  return codes;
}

TextInk measure_text(GlyphLoader& glyphs, const std::vector<int>& codes) {
  TextInk text;
  for (const int code : codes) {
    const SizedGlyph& glyph = glyphs.load(code);
    if (glyph.outline) text.include(code, glyph.ink);
  }
  return text;
}

// Glyphs that reach highest and lowest in most fonts: accented capitals,
// the square root, descenders, brackets, "_" and "|". A size is looked for
// on these few before every glyph is loaded at it (which then shows any
// other glyph that reaches further).
std::vector<int> likely_extremes() {
  return {143, 142, 144, 153, 154, 165, 251, 171, 'i', 'j', 'd', 'l', 'f',
          '_', '|', 'p', 'q', 'g', 'y', 230, 135, 168, '(', '[', '{', '$'};
}

// The size a cell's glyphs are drawn at and where their baseline runs.
struct RowFit {
  double size_px = 0;
  int baseline_px = 0;  // rows from the cell's top edge down to the baseline
};

// The largest size up to `height_px` at which the ink of every glyph
// but those filling the cell fits in `cell_h_px` rows above and below one
// whole-pixel baseline, each glyph kept in the loaded glyphs at that size.
// The line height a cell takes from the face is rounded and can be a row
// short of its ascent and descent, so the size asked for may not fit. Empty
// when no size of at least a pixel fits (or none is found in a few attempts).
std::optional<RowFit> fit_rows(GlyphLoader& glyphs, double height_px, int cell_h_px) {
  std::vector<int> probes = likely_extremes();
  double size_px = height_px;
  for (int attempt = 0; attempt < kSizeAttempts; ++attempt) {
    // Smaller sizes until the probes fit. A face may round sizes to whole
    // pixels, so several sizes can draw the same: each step takes at least
    // 1 % off.
    for (;;) {
      if (size_px < kMinPixelSizePx || !glyphs.set_size(size_px)) return std::nullopt;
      const TextInk probed = measure_text(glyphs, probes);
      if (probed.rows() <= cell_h_px) break;
      size_px *= std::min(scale_to_fit_rows(probed.highest, probed.lowest, cell_h_px), 0.99);
    }
    // Then every glyph, which hinting may have taken further.
    const TextInk text = measure_text(glyphs, text_codes());
    if (text.rows() <= cell_h_px) {
      // Spare rows are shared out, the odd one below.
      return RowFit{size_px, rows_above(text.highest) + (cell_h_px - text.rows()) / 2};
    }
    probes.push_back(text.highest_code);
    probes.push_back(text.lowest_code);
  }
  return std::nullopt;
}

// The map that takes the joint ink of the box drawing and block glyphs
// onto `cell`, so that each reaches the edges its design reaches.
std::pair<AxisMap, AxisMap> box_and_block_map(GlyphLoader& glyphs, const Box26& cell) {
  std::optional<Box26> joint;
  for (int code = 0; code < GlyphSet::kGlyphCount; ++code) {
    if (!is_box_or_block(cp437_to_unicode(static_cast<uint8_t>(code)))) continue;
    const SizedGlyph& glyph = glyphs.load(code);
    if (!glyph.outline) continue;
    const Box26& ink = glyph.ink;
    if (ink.empty()) continue;
    if (!joint) joint = ink;
    joint->left = std::min(joint->left, ink.left);
    joint->right = std::max(joint->right, ink.right);
    joint->bottom = std::min(joint->bottom, ink.bottom);
    joint->top = std::max(joint->top, ink.top);
  }
  if (!joint) return {};
  return {stretch(joint->left, joint->right, cell.left, cell.right),
          stretch(joint->bottom, joint->top, cell.bottom, cell.top)};
}

// Fits straight-edged glyphs to the pixel grid along one axis, as a font's
// hints would: the positions their edges take (mapped onto the cell) are
// moved to whole pixels, every run between two edges (a stroke, or the gap
// of a double line) made a whole number of pixels and at least one, runs
// of the same width alike, the group centred where it was and the cell's
// ends kept. Points between edges move in proportion. No move when the
// cell has too few pixels for that.
class EdgeFit {
 public:
  EdgeFit() = default;

  // `positions`: every coordinate the glyphs' points take on this axis,
  // none outside `low` and `high` (the cell's ends, on whole pixels).
  EdgeFit(std::vector<FT_Pos> positions, FT_Pos low, FT_Pos high) {
    positions.push_back(low);
    positions.push_back(high);
    std::sort(positions.begin(), positions.end());
    // Positions closer than a quarter pixel are one edge: a block's half
    // may end a unit short of where the other half begins, a line a unit
    // short of the cell's end.
    std::vector<Edge> edges;
    for (const FT_Pos position : positions) {
      if (!edges.empty() && position - edges.back().from_high < kPixel26_6 / 4) {
        edges.back().from_high = position;
      } else {
        edges.push_back({position, position, 0});
      }
    }
    if (edges.size() < 3 || edges.front().from_low < low || edges.back().from_high > high) return;
    const std::size_t last_inner = edges.size() - 2;
    const auto middle = [&](std::size_t i) { return (edges[i].from_low + edges[i].from_high) / 2; };
    const auto round_to_pixel = [](double position) {
      return static_cast<FT_Pos>(std::llround(position / kPixel26_6)) * kPixel26_6;
    };
    FT_Pos fitted_span = 0;
    for (std::size_t i = 1; i < last_inner; ++i) {
      fitted_span +=
          std::max(kPixel26_6, round_to_pixel(static_cast<double>(middle(i + 1) - middle(i))));
    }
    const double span = static_cast<double>(middle(last_inner) - middle(1));
    edges[1].to = round_to_pixel(static_cast<double>(middle(1)) +
                                 (span - static_cast<double>(fitted_span)) / 2);
    for (std::size_t i = 1; i < last_inner; ++i) {
      edges[i + 1].to =
          edges[i].to +
          std::max(kPixel26_6, round_to_pixel(static_cast<double>(middle(i + 1) - middle(i))));
    }
    if (edges[1].to < low + kPixel26_6 || edges[last_inner].to > high - kPixel26_6) return;
    edges.front().to = low;
    edges.back().to = high;
    edges_ = std::move(edges);
  }

  FT_Pos apply(FT_Pos v) const {
    if (edges_.empty()) return v;
    if (v <= edges_.front().from_high) return edges_.front().to;
    for (std::size_t i = 1; i < edges_.size(); ++i) {
      const Edge& below = edges_[i - 1];
      const Edge& edge = edges_[i];
      if (v < edge.from_low) {
        return below.to + static_cast<FT_Pos>(
                              std::llround(static_cast<double>(v - below.from_high) *
                                           static_cast<double>(edge.to - below.to) /
                                           static_cast<double>(edge.from_low - below.from_high)));
      }
      if (v <= edge.from_high) return edge.to;
    }
    return edges_.back().to;
  }

 private:
  struct Edge {
    FT_Pos from_low = 0;  // the positions taken as this edge
    FT_Pos from_high = 0;
    FT_Pos to = 0;
  };
  std::vector<Edge> edges_;  // from the lowest; empty for no move
};

struct GridFit {
  EdgeFit x;
  EdgeFit y;
};

// The grid fit of the glyphs `member` picks out, once `x_map` and `y_map`
// have put them on `cell`.
template <typename Member>
GridFit fit_to_grid(const LoadedGlyphs& loaded, Member member, const AxisMap& x_map,
                    const AxisMap& y_map, const Box26& cell) {
  std::vector<FT_Pos> xs;
  std::vector<FT_Pos> ys;
  for (int code = 0; code < GlyphSet::kGlyphCount; ++code) {
    const FT_Outline* outline = loaded[static_cast<std::size_t>(code)].outline();
    if (outline == nullptr || !member(cp437_to_unicode(static_cast<uint8_t>(code)))) continue;
    for (int i = 0; i < outline->n_points; ++i) {
      xs.push_back(x_map.apply(outline->points[i].x));
      ys.push_back(y_map.apply(outline->points[i].y));
    }
  }
  return {EdgeFit(std::move(xs), cell.left, cell.right),
          EdgeFit(std::move(ys), cell.bottom, cell.top)};
}

void fit_outline(FT_Outline& outline, const GridFit& fit) {
  for (int i = 0; i < outline.n_points; ++i) {
    FT_Vector& point = outline.points[i];
    point.x = fit.x.apply(point.x);
    point.y = fit.y.apply(point.y);
  }
}

// The pixels of one glyph's cell, row after row from the top.
struct CellPixels {
  uint8_t* pixels = nullptr;  // all blank before the glyph is drawn
  int width_px = 0;
  int height_px = 0;
};

// Draws the outline of `glyph` into `cell`, its pen `pen_x_px` from the
// cell's left edge and `pen_y_px` rows below its top; ink outside the cell
// is lost.
void draw_in_cell(FT_Library library, LoadedGlyph& glyph, int pen_x_px, int pen_y_px,
                  const CellPixels& cell) {
  FT_Outline& outline = *glyph.outline();
  GlyphPtr& whole_glyph = glyph.whole_glyph();
  if (!whole_glyph) {
    // Straight into the cell, as a bitmap whose bottom row is at y 0: moved
    // there by whole pixels, the outline covers each pixel as it would in a
    // bitmap of its own, which would only be made and copied.
    FT_Outline_Translate(&outline, pen_x_px * kPixel26_6, (cell.height_px - pen_y_px) * kPixel26_6);
    FT_Bitmap target{};
    target.rows = static_cast<unsigned>(cell.height_px);
    target.width = static_cast<unsigned>(cell.width_px);
    target.pitch = cell.width_px;
    target.buffer = cell.pixels;
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Raster_Params params{};
    params.target = &target;
    params.source = &outline;
    params.flags = FT_RASTER_FLAG_AA;
    FT_Outline_Render(library, &outline, &params);
    return;
  }
  // Overlapping contours are drawn oversampled, which only FreeType's own
  // rendering of a glyph does: its bitmap is copied into the cell. The glyph
  // is replaced by its bitmap when that is made, kept when not.
  FT_Glyph drawn = whole_glyph.get();
  if (FT_Glyph_To_Bitmap(&drawn, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) != 0) return;
  static_cast<void>(whole_glyph.release());
  whole_glyph.reset(drawn);
  const auto* bitmap_glyph = reinterpret_cast<const FT_BitmapGlyphRec*>(drawn);
  const FT_Bitmap& bitmap = bitmap_glyph->bitmap;
  const int left = pen_x_px + bitmap_glyph->left;
  const int top = pen_y_px - bitmap_glyph->top;
  for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
    const int y = top + row;
    if (y < 0 || y >= cell.height_px) continue;
    for (int col = 0; col < static_cast<int>(bitmap.width); ++col) {
      const int x = left + col;
      if (x < 0 || x >= cell.width_px) continue;
      uint8_t& pixel = cell.pixels[y * cell.width_px + x];
      pixel = std::max(pixel, bitmap.buffer[row * bitmap.pitch + col]);
    }
  }
}

// The glyphs of `face` for `height_px`, as truetype_glyphs tells.
std::optional<GlyphSet> draw_glyphs(FT_Face face, double height_px, const std::string& options,
                                    int margin_px, LoadedGlyphs& loaded) {
  if (face == nullptr || !(height_px > 0) || height_px > kMaxHeightPx) return std::nullopt;
  const bool embolden =
      options.find("bold") != std::string::npos && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0;
  for (LoadedGlyph& glyph : loaded) glyph.clear();
  GlyphLoader glyphs(face, embolden, height_px, loaded);
  if (!glyphs.set_size(height_px)) return std::nullopt;

  // Monospaced cells at the size asked for: as wide as the widest advance of
  // the letters we draw, as tall as the face's line spacing.
  const int cell_h_px =
      std::max(static_cast<int>(std::ceil(height_px)), pixels_26_6(face->size->metrics.height));
  // The glyphs are drawn at the size that fits them, which may be smaller.
  const std::optional<RowFit> rows = fit_rows(glyphs, height_px, cell_h_px);
  if (!rows) return std::nullopt;
  const int cell_w_px = glyphs.letter_width_px();
  const Box26 cell{0, cell_w_px * kPixel26_6, (rows->baseline_px - cell_h_px) * kPixel26_6,
                   rows->baseline_px * kPixel26_6};
  const auto [filling_x, filling_y] = box_and_block_map(glyphs, cell);
  const GridFit line_fit = fit_to_grid(loaded, is_box_line, filling_x, filling_y, cell);
  const GridFit block_fit = fit_to_grid(loaded, is_solid_block, filling_x, filling_y, cell);

  GlyphSet set;
  set.font_height_px = height_px;
  set.cell_width_px = cell_w_px + 2 * margin_px;
  set.cell_height_px = cell_h_px + 2 * margin_px;
  set.coverage.assign(
      static_cast<std::size_t>(GlyphSet::kGlyphCount) * set.cell_width_px * set.cell_height_px, 0);
  for (int code = 0; code < GlyphSet::kGlyphCount; ++code) {
    const char32_t unicode = cp437_to_unicode(static_cast<uint8_t>(code));
    LoadedGlyph& glyph = loaded[static_cast<std::size_t>(code)];
    if (glyph.outline() == nullptr && unicode > U' ') glyphs.load(code);
    if (glyph.outline() == nullptr) continue;
    FT_Outline& outline = *glyph.outline();
    if (fills_cell(unicode)) move_outline(outline, filling_x, filling_y);
    if (is_box_line(unicode)) fit_outline(outline, line_fit);
    if (is_solid_block(unicode)) fit_outline(outline, block_fit);
    // Whatever still crosses an edge of the cell is moved or squeezed into
    // it on its own: a letter a little wider than its advance, a glyph
    // filling the cell that reaches beyond the boxes. Points are kept in
    // 1/64 pixel, so a squeezed curve may come out a hair outside: a second
    // pass moves it back. A letter's ink is known from its load.
    Box26 ink = fills_cell(unicode) ? outline_ink(outline) : glyphs.load(code).ink;
    for (int pass = 0; pass < 2; ++pass) {
      const AxisMap x_fit = fit_span(ink.left, ink.right, cell.left, cell.right);
      const AxisMap y_fit = fit_span(ink.bottom, ink.top, cell.bottom, cell.top);
      if (!x_fit.moves() && !y_fit.moves()) break;
      move_outline(outline, x_fit, y_fit);
      if (pass == 0) ink = outline_ink(outline);
    }
    const CellPixels cell_pixels{
        &set.coverage[static_cast<std::size_t>(code) * set.cell_height_px * set.cell_width_px],
        set.cell_width_px, set.cell_height_px};
    draw_in_cell(face->glyph->library, glyph, margin_px, margin_px + rows->baseline_px,
                 cell_pixels);
  }
  return set;
}

}  // namespace

std::optional<GlyphSet> truetype_glyphs(const std::vector<uint8_t>& font_bytes, double height_px,
                                        const std::string& options, int margin_px) {
  const FreeTypeFace face(font_bytes);
  const auto loaded = std::make_unique<LoadedGlyphs>();
  return draw_glyphs(face.face(), height_px, options, margin_px, *loaded);
}

GlyphSet resample_glyphs(const GlyphSet& glyphs, CellSize cell, Sampling sampling) {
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
  const auto spans = [sampling](int out_size, double step, int in_size) {
    std::vector<Span> result(static_cast<std::size_t>(out_size));
    for (int i = 0; i < out_size; ++i) {
      Span& span = result[static_cast<std::size_t>(i)];
      if (sampling == Sampling::kNearest) {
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
        int strongest = 0;
        for (std::size_t j = 0; j < y.weights.size(); ++j) {
          for (std::size_t i = 0; i < x.weights.size(); ++i) {
            const uint8_t value =
                glyphs.at(code, x.first + static_cast<int>(i), y.first + static_cast<int>(j));
            sum += y.weights[j] * x.weights[i] * value;
            strongest = std::max<int>(strongest, value);
          }
        }
        out.coverage[index++] = sampling == Sampling::kStrongest
                                    ? static_cast<uint8_t>(strongest)
                                    : static_cast<uint8_t>(std::clamp(std::lround(sum), 0L, 255L));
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
                             Sampling::kNearest);
    }
    const CellSize cell = proportional_cell(natural, max_cell);
    if (cell == natural) return *natural_;
    return resample_glyphs(*natural_, cell, smooth ? Sampling::kMean : Sampling::kNearest);
  }

 private:
  std::shared_ptr<const GlyphSet> natural_;
};

class TrueTypeFont : public ScalableFont {
 public:
  // Without natural glyphs when FreeType cannot read the data at `height_px`.
  TrueTypeFont(std::vector<uint8_t> bytes, int height_px, std::string options)
      : bytes_(std::move(bytes)), height_px_(height_px), options_(std::move(options)) {
    std::optional<GlyphSet> natural =
        draw_glyphs(face_.face(), height_px, options_, /*margin_px=*/0, *loaded_);
    if (natural) natural_ = std::make_shared<const GlyphSet>(std::move(*natural));
  }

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
      std::optional<GlyphSet> glyphs = glyphs_at(height_px);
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
    // Too small for the face to be drawn whole (or it failed at this size):
    // sample the glyphs of its own size instead, keeping every inked
    // pixel's ink.
    return resample_glyphs(*natural_, proportional_cell(natural, max_cell), Sampling::kStrongest);
  }

 private:
  std::optional<GlyphSet> glyphs_at(double height_px) const {
    const std::lock_guard<std::mutex> lock(face_mutex_);
    const auto drawn = std::find_if(recent_.begin(), recent_.end(),
                                    [&](const Drawn& d) { return d.height_px == height_px; });
    if (drawn != recent_.end()) return drawn->glyphs;
    if (recent_.size() == kRecentSizes) recent_.pop_back();
    recent_.push_front(
        {height_px, draw_glyphs(face_.face(), height_px, options_, /*margin_px=*/0, *loaded_)});
    return recent_.front().glyphs;
  }

  // The sizes drawn last, the latest first. Resizing a window along the side
  // that does not limit its cells asks for new cell boxes that take the
  // glyphs of the same size.
  static constexpr std::size_t kRecentSizes = 2;
  struct Drawn {
    double height_px = 0;
    std::optional<GlyphSet> glyphs;
  };

  std::vector<uint8_t> bytes_;
  int height_px_ = 0;
  std::string options_;
  std::shared_ptr<const GlyphSet> natural_;
  // One face draws every size, each in turn, rather than a library and a
  // face made (and the font's program run) anew for each size. What follows
  // is used under face_mutex_ too.
  mutable std::mutex face_mutex_;
  const FreeTypeFace face_{bytes_};  // after bytes_, which it reads from
  // The outlines of the size drawn last, their storage kept for the next.
  const std::unique_ptr<LoadedGlyphs> loaded_ = std::make_unique<LoadedGlyphs>();
  mutable std::deque<Drawn> recent_;
};

}  // namespace

std::shared_ptr<const ScalableFont> builtin_font() {
  return std::make_shared<const BitmapFont>(builtin_glyphs());
}

std::shared_ptr<const ScalableFont> truetype_font(std::vector<uint8_t> font_bytes, int height_px,
                                                  const std::string& options) {
  auto font = std::make_shared<const TrueTypeFont>(std::move(font_bytes), height_px, options);
  if (font->natural_glyphs() == nullptr) return nullptr;
  return font;
}

}  // namespace grimewell::platform::desktop
