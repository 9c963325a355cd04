// resize_watch WINDOW_ID WxH...: resizes a window from outside, as a window
// manager or a drag would, to each size in turn, and times how long the
// window shows nothing but its background colour after each: from the X
// server's having carried the resize out (it fills the window with the
// background colour as it does) to the first look that finds more than
// one colour. Looks are a few pixel columns read across the window's
// height (at a quarter, half and three quarters of its width), each a
// small request, so that one takes a small fraction of a millisecond; a
// screen with text crosses at least one of them.
//
// Prints one line a size, "WxH blank_ms MS looks N" (looks: how many
// readings found the background alone), then "sizes N over_5_ms N".
// A size whose frame never comes within kGiveUp is printed with
// "blank_ms never". The window benchmark runs it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Only a window that has stopped drawing takes this long.
constexpr auto kGiveUp = std::chrono::seconds(10);
// A frame of a 200-a-second grabber.
constexpr double kOneCaptureMs = 5.0;
// Time for the window to settle at a size before the next resize.
constexpr auto kSettle = std::chrono::milliseconds(300);

int ignore_errors(Display*, XErrorEvent*) { return 0; }

// How many colours the window's pixel column at `x_px` shows: 1, or 2 for
// more than one; -1 when it cannot be read (the window gone).
int column_colours(Display* display, Window window, int x_px, int height_px) {
  XImage* image =
      XGetImage(display, window, x_px, 0, 1, static_cast<unsigned>(height_px), AllPlanes, ZPixmap);
  if (image == nullptr) return -1;
  const unsigned long first = XGetPixel(image, 0, 0);
  int colours = 1;
  for (int y = 1; y < height_px && colours == 1; ++y) {
    if (XGetPixel(image, 0, y) != first) colours = 2;
  }
  XDestroyImage(image);
  return colours;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s WINDOW_ID WxH...\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "resize_watch: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignore_errors);
  const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  int over_one_capture = 0;
  for (int i = 2; i < argc; ++i) {
    int width_px = 0;
    int height_px = 0;
    if (std::sscanf(argv[i], "%dx%d", &width_px, &height_px) != 2 || width_px <= 0 ||
        height_px <= 0) {
      std::fprintf(stderr, "resize_watch: not a size: %s\n", argv[i]);
      return 2;
    }
    XResizeWindow(display, window, static_cast<unsigned>(width_px),
                  static_cast<unsigned>(height_px));
    XSync(display, False);
    const Clock::time_point resized = Clock::now();
    int looks = 0;
    bool framed = false;
    while (!framed && Clock::now() - resized < kGiveUp) {
      for (const int quarter : {2, 1, 3}) {
        const int colours = column_colours(display, window, width_px * quarter / 4, height_px);
        if (colours < 0) return 1;
        if (colours > 1) framed = true;
      }
      if (!framed) ++looks;
    }
    const double blank_ms =
        std::chrono::duration<double, std::milli>(Clock::now() - resized).count();
    if (framed) {
      std::printf("%dx%d blank_ms %.2f looks %d\n", width_px, height_px, blank_ms, looks);
    } else {
      std::printf("%dx%d blank_ms never looks %d\n", width_px, height_px, looks);
    }
    if (!framed || blank_ms >= kOneCaptureMs) ++over_one_capture;
    std::fflush(stdout);
    std::this_thread::sleep_for(kSettle);
  }
  std::printf("sizes %d over_5_ms %d\n", argc - 2, over_one_capture);
  XCloseDisplay(display);
  return 0;
}
