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

}  // namespace

std::vector<Rgb> paint_frame(const TextGeometry& geometry, const GlyphAtlas& atlas, int width_px,
                             int height_px, const GridPlacement& placement) {
  std::vector<Rgb> pixels(static_cast<std::size_t>(width_px) * height_px, geometry.clear_color);
  const auto clipped = [width_px, height_px](QuadBox box) {
    return QuadBox{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width_px),
                   std::min(box.bottom, height_px)};
  };
  for (std::size_t first = 0; first + 6 <= geometry.backgrounds.size(); first += 6) {
    const QuadBox box = clipped(quad_box(&geometry.backgrounds[first], placement));
    for (int y = box.top; y < box.bottom; ++y) {
      std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width_px + box.left,
                  std::max(0, box.right - box.left), geometry.backgrounds[first].color);
    }
  }
  const auto blend = [](uint8_t ink, uint8_t under, int coverage) {
    return static_cast<uint8_t>((ink * coverage + under * (255 - coverage) + 127) / 255);
  };
  for (std::size_t first = 0; first + 6 <= geometry.glyphs.size(); first += 6) {
    const GlyphVertex* quad = &geometry.glyphs[first];
    const QuadBox whole = quad_box(quad, placement);
    const QuadBox box = clipped(whole);
    float u = quad[0].u;
    float v = quad[0].v;
    for (int i = 1; i < 6; ++i) {
      u = std::min(u, quad[i].u);
      v = std::min(v, quad[i].v);
    }
    const int texel_left = static_cast<int>(std::lround(u * static_cast<float>(atlas.width_px)));
    const int texel_top = static_cast<int>(std::lround(v * static_cast<float>(atlas.height_px)));
    const Rgb ink = quad[0].color;
    for (int y = box.top; y < box.bottom; ++y) {
      const uint8_t* coverage_row =
          &atlas.coverage[static_cast<std::size_t>(texel_top + y - whole.top) * atlas.width_px +
                          (texel_left - whole.left)];
      Rgb* row = &pixels[static_cast<std::size_t>(y) * width_px];
      for (int x = box.left; x < box.right; ++x) {
        const int coverage = coverage_row[x];
        if (coverage == 0) continue;
        row[x] = {blend(ink.r, row[x].r, coverage), blend(ink.g, row[x].g, coverage),
                  blend(ink.b, row[x].b, coverage)};
      }
    }
  }
  return pixels;
}

}  // namespace grimewell::platform::desktop
