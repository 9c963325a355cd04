/*
 * Paints text geometry into 32-bit pixels on the CPU. paint_rows works on one horizontal band. It
 * clears the band, fills each six-vertex background quad with its first vertex's colour, and then
 * lays each glyph quad's atlas coverage over the result. Every quad is reduced to the integer
 * pixel box it covers and clipped to the band. paint_frame runs paint_rows over the whole height
 * of a fresh buffer in the default format and converts the result to Rgb.
 */
#include "platform/desktop/frame_painter.h"

#include <algorithm>
#include <cmath>

namespace grimewell::platform::desktop {

namespace {

// A quad of a vertex list (two triangles, six vertices) as the pixels it
// covers: left and top included, right and bottom not.
struct QuadBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

template <typename Vertex>
QuadBox quad_box(const Vertex* six, const GridPlacement& placement) {
  // The box comes from the minimum and maximum over all six vertices, so vertex order does not
  // matter. It is rounded and then shifted by the placement; for example, x from 0.4 to 8.6 with
  // left_px 10 gives left 10 and right 19.
  float left = six[0].x;
  float right = left;
  float top = six[0].y;
  float bottom = top;
  for (int i = 1; i < 6; ++i) {
    left = std::min(left, six[i].x);
    right = std::max(right, six[i].x);
    top = std::min(top, six[i].y);
    bottom = std::max(bottom, six[i].y);
  }
  return {static_cast<int>(std::lround(left)) + placement.left_px,
          static_cast<int>(std::lround(top)) + placement.top_px,
          static_cast<int>(std::lround(right)) + placement.left_px,
          static_cast<int>(std::lround(bottom)) + placement.top_px};
}

uint8_t blend(uint8_t ink, uint8_t under, int coverage) {
  // Rounds to the nearest value: ink 255 over 0 at coverage 128 gives (32640 + 127) / 255 = 128.
  // Coverage 0 keeps the pixel underneath and 255 gives the ink.
  return static_cast<uint8_t>((ink * coverage + under * (255 - coverage) + 127) / 255);
}

}  // namespace

void paint_rows(const TextGeometry& geometry, const GlyphAtlas& atlas,
                const GridPlacement& placement, int top_px, int bottom_px, PixelSurface& surface) {
  const int band_top = std::max(top_px, 0);
  const int band_bottom = std::min(bottom_px, surface.height_px);
  // A band that clamps to nothing, or a zero-width surface, leaves every pixel untouched.
  if (band_top >= band_bottom || surface.width_px <= 0) return;
  const PixelFormat& format = surface.format;
  const auto row_at = [&surface](int y) {
    // The product is widened first so that y times the stride cannot overflow an int.
    return surface.pixels + static_cast<std::ptrdiff_t>(y) * surface.stride_px;
  };
  // Clipping can leave left past right or top past bottom; the callers treat such a box as empty.
  const auto clipped = [&](QuadBox box) {
    return QuadBox{std::max(box.left, 0), std::max(box.top, band_top),
                   std::min(box.right, surface.width_px), std::min(box.bottom, band_bottom)};
  };
  const uint32_t clear_pixel = format.pixel_of(geometry.clear_color);
  for (int y = band_top; y < band_bottom; ++y)
    std::fill_n(row_at(y), surface.width_px, clear_pixel);
  // Leftover vertices that do not make a full quad are ignored.
  for (std::size_t first = 0; first + 6 <= geometry.backgrounds.size(); first += 6) {
    const QuadBox box = clipped(quad_box(&geometry.backgrounds[first], placement));
    const uint32_t pixel = format.pixel_of(geometry.backgrounds[first].color);
    for (int y = box.top; y < box.bottom; ++y) {
      std::fill_n(row_at(y) + box.left, std::max(0, box.right - box.left), pixel);
    }
  }
  for (std::size_t first = 0; first + 6 <= geometry.glyphs.size(); first += 6) {
    const GlyphVertex* quad = &geometry.glyphs[first];
    const QuadBox whole = quad_box(quad, placement);
    const QuadBox box = clipped(whole);
    if (box.top >= box.bottom || box.left >= box.right) continue;
    // The quad's texels start at its smallest u and v, scaled to the atlas size and rounded.
    float u = quad[0].u;
    float v = quad[0].v;
    for (int i = 1; i < 6; ++i) {
      u = std::min(u, quad[i].u);
      v = std::min(v, quad[i].v);
    }
    const int texel_left = static_cast<int>(std::lround(u * static_cast<float>(atlas.width_px)));
    const int texel_top = static_cast<int>(std::lround(v * static_cast<float>(atlas.height_px)));
    const Rgb ink = quad[0].color;
    const uint32_t ink_pixel = format.pixel_of(ink);
    for (int y = box.top; y < box.bottom; ++y) {
      // The offset uses the unclipped box, so a clipped glyph keeps its texels aligned: pixel x
      // reads texel texel_left + x - whole.left.
      const uint8_t* coverage_row =
          &atlas.coverage[static_cast<std::size_t>(texel_top + y - whole.top) * atlas.width_px +
                          (texel_left - whole.left)];
      uint32_t* row = row_at(y);
      for (int x = box.left; x < box.right; ++x) {
        const int coverage = coverage_row[x];
        // Full and zero coverage skip reading the pixel back.
        if (coverage == 0) continue;
        if (coverage == 255) {
          row[x] = ink_pixel;
          continue;
        }
        // Blending reads what is already painted, so glyphs that overlap blend over each other in
        // list order.
        const Rgb under = format.color_of(row[x]);
        row[x] = format.pixel_of({blend(ink.r, under.r, coverage), blend(ink.g, under.g, coverage),
                                  blend(ink.b, under.b, coverage)});
      }
    }
  }
}

std::vector<Rgb> paint_frame(const TextGeometry& geometry, const GlyphAtlas& atlas, int width_px,
                             int height_px, const GridPlacement& placement) {
  std::vector<uint32_t> pixels(static_cast<std::size_t>(width_px) * height_px);
  // The stride equals the width and the format is the default one, so color_of below reverses
  // pixel_of exactly.
  PixelSurface surface{pixels.data(), width_px, height_px, width_px, PixelFormat{}};
  paint_rows(geometry, atlas, placement, 0, height_px, surface);
  std::vector<Rgb> colors(pixels.size());
  std::transform(pixels.begin(), pixels.end(), colors.begin(),
                 [&surface](uint32_t pixel) { return surface.format.color_of(pixel); });
  return colors;
}

}  // namespace grimewell::platform::desktop
