// refusing_wm: a window manager that maps every window asked for and
// refuses every change of size or place, answering each request with the
// window's unchanged geometry (a synthetic ConfigureNotify, as ICCCM asks of
// a window manager that does not grant a request). Prints "ready" once it
// manages the screen and "refused WxH" for each size asked for; runs until
// its X server goes.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "refusing_wm: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  while (true) {
    XEvent event{};
    XNextEvent(display, &event);
    if (event.type == MapRequest) {
      XMapWindow(display, event.xmaprequest.window);
    } else if (event.type == ConfigureRequest) {
      const XConfigureRequestEvent& request = event.xconfigurerequest;
      if ((request.value_mask & (CWWidth | CWHeight)) != 0) {
        std::printf("refused %dx%d\n", request.width, request.height);
        std::fflush(stdout);
      }
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(display, request.window, &attributes) == 0) continue;
      XEvent answer{};
      answer.xconfigure.type = ConfigureNotify;
      answer.xconfigure.event = request.window;
      answer.xconfigure.window = request.window;
      answer.xconfigure.x = attributes.x;
      answer.xconfigure.y = attributes.y;
      answer.xconfigure.width = attributes.width;
      answer.xconfigure.height = attributes.height;
      answer.xconfigure.border_width = attributes.border_width;
      XSendEvent(display, request.window, False, StructureNotifyMask, &answer);
      XFlush(display);
    }
  }
}
