// What the window tests' X clients (grimewell-map-watch,
// grimewell-frame-grabber) share: a connection that sees every window mapped
// on the screen, and the clock they report in.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>

namespace x_watch {

using Clock = std::chrono::steady_clock;

inline double ms_since(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// A window may go while it is looked at: its errors are expected, not fatal.
inline int ignore_errors(Display*, XErrorEvent*) { return 0; }

// Opens the display and listens for the root window's children being mapped;
// prints "ready" once the X server has taken that, so a test starts the
// program only then. Null, with a line on standard error, when there is no
// display.
inline Display* open_display_watching_maps(const char* program) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", program);
    return nullptr;
  }
  XSetErrorHandler(ignore_errors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  return display;
}

}  // namespace x_watch
