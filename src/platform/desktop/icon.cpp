/*
 * Builds the window icon in memory: a square of kIconSizePx pixels with a grey border kFramePx
 * wide, and inside it the built-in font's 'G' drawn in yellow over blue. icon_pixels yields
 * 0xAARRGGBB words. apply_icon reorders each word into the byte sequence GLFW expects and hands
 * the window a single image.
 */
#include "platform/desktop/icon.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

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

void apply_icon(GLFWwindow* window) {
  const std::vector<uint32_t> pixels = icon_pixels();
  // GLFW takes the pixels as R, G, B, A bytes.
  std::vector<unsigned char> rgba;
  rgba.reserve(pixels.size() * 4);
  for (const uint32_t px : pixels) {
    // Shifts of 16, 8, 0 and 24 take R, G, B and then A out of an 0xAARRGGBB word.
    for (const int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<unsigned char>(px >> shift));
  }
  // The image points into rgba, which lives until this function returns and so spans the
  // glfwSetWindowIcon call.
  GLFWimage image{kIconSizePx, kIconSizePx, rgba.data()};
  glfwSetWindowIcon(window, 1, &image);
}

}  // namespace grimewell::platform::desktop
