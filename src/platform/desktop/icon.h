// The program's window icon: a yellow "G" from the built-in font on the
// game's blue, with a light grey frame.
#pragma once

#include <cstdint>
#include <vector>

struct GLFWwindow;

namespace grimewell::platform::desktop {

inline constexpr int kIconSizePx = 32;

// kIconSizePx * kIconSizePx pixels as 0xAARRGGBB, row after row.
std::vector<uint32_t> icon_pixels();

// Gives the window the icon (X11's _NET_WM_ICON). The thread that runs the
// window only.
void apply_icon(GLFWwindow* window);

}  // namespace grimewell::platform::desktop
