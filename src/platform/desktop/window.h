// The desktop window (GLFW and Xlib): runs its event loop on the calling
// (main) thread and the game on a thread of its own, and shows the
// platform's screen, every frame painted on the CPU.
#pragma once

#include <chrono>
#include <functional>

#include "platform/desktop/desktop_platform.h"

namespace grimewell::platform::desktop {

// Writes frame timings to the named file when set (tests and measurements
// only): "first_frame_ms N" when the window is shown with its first frame,
// the start-up steps ("start_ms ..."), "draw_ms N COLSxROWS paint_ms N
// window WxH cell WxH font N put_ms N rows_px TOP-BOTTOM shared|plain" for
// every frame painted (all of it or the rows that changed), "blink_ms ..."
// likewise for every blink, "resized_ms N window WxH" from the window's
// learning of a new size to its frame at that size on screen, and "key
// B..." with the bytes of every key put in the key ring.
inline constexpr const char* kFrameLogEnv = "GRIMEWELL_TEST_FRAME_LOG";

struct WindowOptions {
  // When the program started, for the time to the first frame.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Starts `game` on its own thread, opens the window with the game's first
// screen and runs until the game ends (its status is returned) or the
// window is closed or Ctrl+C or Pause/Break is pressed (status 0: the
// game's waits then throw ProgramExit and its thread is joined before this
// returns). A window that cannot be opened (no display, a screen of fewer than 24 bits)
// gives one line on standard error and status 1.
int run_window(DesktopPlatform& platform, const std::function<int()>& game,
               const WindowOptions& options);

}  // namespace grimewell::platform::desktop
