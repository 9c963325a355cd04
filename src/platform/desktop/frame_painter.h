// Paints the window's frames on the CPU from the vertex lists of a
// TextGeometry: the clear colour, the background runs, then each glyph's
// coverage blended over in its colour, every texel of the atlas on one
// pixel. The window puts the painted pixels on screen as they are.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/desktop/text_geometry.h"

namespace grimewell::platform::desktop {

// Where the 8-bit red, green and blue channels sit in a 32-bit pixel.
struct PixelFormat {
  int red_shift = 16;
  int green_shift = 8;
  int blue_shift = 0;

  uint32_t pixel_of(const Rgb& color) const {
    return (uint32_t{color.r} << red_shift) | (uint32_t{color.g} << green_shift) |
           (uint32_t{color.b} << blue_shift);
  }
  Rgb color_of(uint32_t pixel) const {
    return {static_cast<uint8_t>(pixel >> red_shift), static_cast<uint8_t>(pixel >> green_shift),
            static_cast<uint8_t>(pixel >> blue_shift)};
  }
};

// Pixels of a window-sized picture, row after row, `stride_px` apart.
struct PixelSurface {
  uint32_t* pixels = nullptr;
  int width_px = 0;
  int height_px = 0;
  int stride_px = 0;
  PixelFormat format;
};

// Paints the pixel rows top_px (included) to bottom_px (excluded) of a
// window the size of `surface`, with the grid at `placement` and clipped to
// the window; the rest of the surface is left as it is.
void paint_rows(const TextGeometry& geometry, const GlyphAtlas& atlas,
                const GridPlacement& placement, int top_px, int bottom_px, PixelSurface& surface);

// Paints a whole window of `width_px` by `height_px` pixels, row after row.
std::vector<Rgb> paint_frame(const TextGeometry& geometry, const GlyphAtlas& atlas, int width_px,
                             int height_px, const GridPlacement& placement);

}  // namespace grimewell::platform::desktop
