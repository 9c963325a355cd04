// window_map_timer NAME COMMAND [ARGS...]: starts COMMAND and prints the
// milliseconds from just before its start until the X server reports a
// window whose class name is NAME mapped, then ends COMMAND half a second
// later (time for a first frame). The window benchmark uses it to time
// start-up without the lag of polling for the window from outside.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Whether `window` or one of its children (a window manager may map a
// frame around the program's own window) has the class name `name`.
bool has_class_name(Display* display, Window window, const std::string& name) {
  XClassHint hint{};
  if (XGetClassHint(display, window, &hint) != 0) {
    const bool match = hint.res_name != nullptr && name == hint.res_name;
    if (hint.res_name != nullptr) XFree(hint.res_name);
    if (hint.res_class != nullptr) XFree(hint.res_class);
    if (match) return true;
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return false;
  bool found = false;
  for (unsigned i = 0; i < count && !found; ++i) found = has_class_name(display, children[i], name);
  if (children != nullptr) XFree(children);
  return found;
}

int ignore_errors(Display*, XErrorEvent*) { return 0; }  // a window may go while looked at

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s CLASS-NAME COMMAND [ARGS...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_map_timer: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(ignore_errors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  if (child < 0) return 1;
  const std::string name = argv[1];
  double mapped_ms = -1;
  while (mapped_ms < 0) {
    XEvent event{};
    XNextEvent(display, &event);
    if (event.type != MapNotify) continue;
    const auto at = std::chrono::steady_clock::now();
    // The class is set once the window exists; a window mapped without it
    // yet is looked at again after a moment.
    for (int attempt = 0; attempt < 100 && mapped_ms < 0; ++attempt) {
      if (has_class_name(display, event.xmap.window, name)) {
        mapped_ms = std::chrono::duration<double, std::milli>(at - started).count();
      } else {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
          std::fprintf(stderr, "window_map_timer: %s ended without a window\n", argv[2]);
          return 1;
        }
        usleep(1000);
      }
    }
  }
  std::printf("%.1f\n", mapped_ms);
  std::fflush(stdout);
  usleep(500000);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  return 0;
}
