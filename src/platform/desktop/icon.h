// The program's window icon: a yellow "G" from the built-in font on the
// game's blue, with a light grey frame.
#pragma once

#include <cstdint>
#include <vector>

namespace grimewell::platform::desktop {

inline constexpr int kIconSizePx = 32;

// kIconSizePx * kIconSizePx pixels as 0xAARRGGBB, row after row.
std::vector<uint32_t> icon_pixels();

// Gives the current GLUT window the icon (X11's _NET_WM_ICON). Main thread,
// with the window's GL context current.
void apply_icon();

}  // namespace grimewell::platform::desktop
