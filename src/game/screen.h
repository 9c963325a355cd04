// The game's two screens and the colours it draws them in, beyond the
// ordinary text and backgrounds that the bonus notice shares (bonus.h).
#pragma once

#include "platform/colors.h"

namespace grimewell::game {

inline constexpr int kTitleScreenCols = 40;
inline constexpr int kTitleScreenRows = 25;
inline constexpr int kGameScreenCols = 80;
inline constexpr int kGameScreenRows = 50;

// The location heading and the welcome line stand out in white.
inline constexpr int kHeadingColor = platform::color::kWhite;
// "Press space bar or Enter" blinks: light blue on the title screen, light
// grey on the welcome and help screens.
inline constexpr int kTitleKeyPromptColor = platform::color::kLightBlue + platform::color::kBlink;
inline constexpr int kKeyPromptColor = platform::color::kLightGray + platform::color::kBlink;

// The line under the location display's header: code page 437's
// horizontal box line, the screen's width across.
inline constexpr char kSeparatorChar = static_cast<char>(196);

}  // namespace grimewell::game
