// The window's first frame painted on the CPU, while the OpenGL driver is
// still loading: the same picture the window's OpenGL drawing makes from
// the same vertex lists, pixel for pixel.
#pragma once

#include <vector>

#include "platform/desktop/text_geometry.h"

namespace grimewell::platform::desktop {

// Paints a window of `width_px` by `height_px` pixels, row after row: the
// clear colour, the background runs, then each glyph's coverage blended
// over in its colour (every texel of the atlas on one pixel), the grid at
// `placement` and clipped to the window.
std::vector<Rgb> paint_frame(const TextGeometry& geometry, const GlyphAtlas& atlas, int width_px,
                             int height_px, const GridPlacement& placement);

}  // namespace grimewell::platform::desktop
