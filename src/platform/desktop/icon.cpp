#include "platform/desktop/icon.h"

#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/desktop/glyph_set.h"

namespace grimewell::platform::desktop {

namespace {
constexpr uint32_t kBlue = 0xFF0000AAu;
constexpr uint32_t kYellow = 0xFFFFFF55u;
constexpr uint32_t kGrey = 0xFFAAAAAAu;
constexpr int kFramePx = 2;
}  // namespace

std::vector<uint32_t> icon_pixels() {
  const GlyphSet font = builtin_glyphs();
  std::vector<uint32_t> pixels(static_cast<std::size_t>(kIconSizePx) * kIconSizePx, kBlue);
  const int inner = kIconSizePx - 2 * kFramePx;
  for (int y = 0; y < kIconSizePx; ++y) {
    for (int x = 0; x < kIconSizePx; ++x) {
      uint32_t& px = pixels[static_cast<std::size_t>(y) * kIconSizePx + x];
      if (x < kFramePx || y < kFramePx || x >= kIconSizePx - kFramePx ||
          y >= kIconSizePx - kFramePx) {
        px = kGrey;
        continue;
      }
      // The glyph cell stretched over the inside of the frame.
      const int gx = (x - kFramePx) * font.cell_width_px / inner;
      const int gy = (y - kFramePx) * font.cell_height_px / inner;
      if (font.at('G', gx, gy) != 0) px = kYellow;
    }
  }
  return pixels;
}

void apply_icon() {
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable window = glXGetCurrentDrawable();
  if (display == nullptr || window == 0) return;
  const std::vector<uint32_t> pixels = icon_pixels();
  // The property holds width, height, then the pixels, each as a C long.
  std::vector<unsigned long> data;
  data.reserve(pixels.size() + 2);
  data.push_back(kIconSizePx);
  data.push_back(kIconSizePx);
  for (const uint32_t px : pixels) data.push_back(px);
  const Atom net_wm_icon = XInternAtom(display, "_NET_WM_ICON", False);
  XChangeProperty(display, window, net_wm_icon, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
  XFlush(display);
}

}  // namespace grimewell::platform::desktop
