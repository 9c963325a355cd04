// map_watch [--until WxH] CLASS-NAME [COMMAND [ARGS...]]: watches the X
// server for a window of the class name CLASS-NAME, as a window manager or
// task bar would, and prints what it saw, one "key value..." line each:
//
//   ready                       watching (printed before anything else)
//   mapped_ms MS                from the start until the MapNotify
//   class NAME CLASS            WM_CLASS at the map ("-" when missing)
//   net_wm_name TEXT            _NET_WM_NAME at the map ("-" when missing)
//   icon WxH                    the first image of _NET_WM_ICON ("-" when none)
//   pid N                       _NET_WM_PID at the map (0 when missing)
//   changed_after_map ATOM...   watched properties set again after the map
//   first_content_ms MS         the first screenshot with two colours or more
//   black_frames N              screenshots with a pixel row all black
//   frames N                    screenshots taken from the map on
//   size WxH                    the window's size at the end
//   size_hints OK|WRONG TEXT    WM_NORMAL_HINTS against that size
//
// The properties are read at the MapNotify with the server grabbed, and any
// change of them that the X server made between the map and that read is
// reported, so what is printed is what the window had when it was mapped.
// From the map on the window's content is read again and again (with no
// pause) until the window has content at the size --until asks for (or,
// without --until, until its first content), then 100 more times.
//
// With COMMAND it is started first (the times count from just before its
// start) and ended at the end; without, the watch starts at once and the
// program is started by the caller after "ready".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "x_watch.h"

namespace {

using x_watch::Clock;
using x_watch::ms_since;

// Screenshots taken after the awaited content, to see it settle.
constexpr int kFramesAfterContent = 100;
// Only a watch that has gone wrong takes this long.
constexpr auto kGiveUpAfter = std::chrono::seconds(60);

std::string class_of(Display* display, Window window) {
  XClassHint hint{};
  if (XGetClassHint(display, window, &hint) == 0) return "";
  std::string text = std::string(hint.res_name != nullptr ? hint.res_name : "") + " " +
                     (hint.res_class != nullptr ? hint.res_class : "");
  if (hint.res_name != nullptr) XFree(hint.res_name);
  if (hint.res_class != nullptr) XFree(hint.res_class);
  return text;
}

// A property's items (at most `max_items`), or none when it is missing.
template <typename Item>
std::vector<Item> property_items(Display* display, Window window, Atom property, Atom type,
                                 long max_items) {
  Atom actual_type = 0;
  int actual_format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::vector<Item> items;
  if (XGetWindowProperty(display, window, property, 0, max_items, False, type, &actual_type,
                         &actual_format, &count, &left, &data) == Success &&
      data != nullptr) {
    const auto* first = reinterpret_cast<const Item*>(data);
    items.assign(first, first + count);
  }
  if (data != nullptr) XFree(data);
  return items;
}

struct Image {
  int width = 0;
  int height = 0;
  bool has_content = false;  // two colours or more
  bool black_row = false;    // some pixel row all black
};

// Reads the window's pixels as they are on screen.
bool read_window(Display* display, Window window, Image& out) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      attributes.map_state != IsViewable) {
    return false;
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long mask = image->red_mask | image->green_mask | image->blue_mask;
  out = Image{image->width, image->height, false, false};
  bool have_first = false;
  unsigned long first = 0;
  for (int y = 0; y < image->height; ++y) {
    bool all_black = true;
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel =
          (image->bits_per_pixel == 32
               ? reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line)[x]
               : XGetPixel(image, x, y)) &
          mask;
      if (pixel != 0) all_black = false;
      if (!have_first) {
        first = pixel;
        have_first = true;
      } else if (pixel != first) {
        out.has_content = true;
      }
    }
    if (all_black) out.black_row = true;
  }
  XDestroyImage(image);
  return true;
}

void print_hints(Display* display, Window window, int width, int height) {
  XSizeHints hints{};
  long supplied = 0;
  if (XGetWMNormalHints(display, window, &hints, &supplied) == 0) {
    std::printf("size_hints OK none\n");
    return;
  }
  std::string wrong;
  char text[160];
  if ((hints.flags & (PSize | USSize)) != 0 && (hints.width != width || hints.height != height)) {
    std::snprintf(text, sizeof text, " size %dx%d", hints.width, hints.height);
    wrong += text;
  }
  if ((hints.flags & PMinSize) != 0 && (width < hints.min_width || height < hints.min_height)) {
    std::snprintf(text, sizeof text, " min %dx%d", hints.min_width, hints.min_height);
    wrong += text;
  }
  if ((hints.flags & PMaxSize) != 0 && (width > hints.max_width || height > hints.max_height)) {
    std::snprintf(text, sizeof text, " max %dx%d", hints.max_width, hints.max_height);
    wrong += text;
  }
  std::printf("size_hints %s flags 0x%lx%s\n", wrong.empty() ? "OK" : "WRONG", hints.flags,
              wrong.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  int until_w = 0;
  int until_h = 0;
  if (arg + 1 < argc && std::strcmp(argv[arg], "--until") == 0) {
    if (std::sscanf(argv[arg + 1], "%dx%d", &until_w, &until_h) != 2) return 2;
    arg += 2;
  }
  if (arg >= argc) {
    std::fprintf(stderr, "usage: %s [--until WxH] CLASS-NAME [COMMAND [ARGS...]]\n", argv[0]);
    return 2;
  }
  const std::string name = argv[arg++];
  Display* display = x_watch::open_display_watching_maps("map_watch");
  if (display == nullptr) return 1;

  const Clock::time_point started = Clock::now();
  pid_t child = 0;
  if (arg < argc) {
    child = fork();
    if (child == 0) {
      close(ConnectionNumber(display));
      execvp(argv[arg], argv + arg);
      _exit(127);
    }
    if (child < 0) return 1;
  }
  const auto end_child = [child] {
    if (child <= 0) return;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
  };

  const Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom net_wm_icon = XInternAtom(display, "_NET_WM_ICON", False);
  const Atom net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const std::set<Atom> watched = {XA_WM_CLASS, XA_WM_NORMAL_HINTS, net_wm_name, net_wm_icon,
                                  net_wm_pid};

  // Every new top-level window reports its property changes from now on,
  // so that a change after its map shows in the queue behind the map.
  Window window = 0;
  while (window == 0) {
    if (Clock::now() - started > kGiveUpAfter) {
      std::fprintf(stderr, "map_watch: no window of class %s mapped\n", name.c_str());
      end_child();
      return 1;
    }
    XEvent event{};
    XNextEvent(display, &event);
    if (event.type == CreateNotify) {
      XSelectInput(display, event.xcreatewindow.window, PropertyChangeMask | StructureNotifyMask);
      continue;
    }
    if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(display)) continue;
    const double mapped_ms = ms_since(started);
    XGrabServer(display);
    XSync(display, False);
    // A window mapped before it has any class may be the one watched for:
    // it is taken, and shows as "class -".
    const std::string window_class = class_of(display, event.xmap.window);
    if (!window_class.empty() && window_class.rfind(name + " ", 0) != 0) {
      XUngrabServer(display);
      continue;
    }
    window = event.xmap.window;
    std::printf("mapped_ms %.1f\n", mapped_ms);
    std::printf("class %s\n", window_class.empty() ? "-" : window_class.c_str());
    const std::vector<char> title = property_items<char>(display, window, net_wm_name, utf8, 1024);
    std::printf("net_wm_name %s\n",
                title.empty() ? "-" : std::string(title.begin(), title.end()).c_str());
    const std::vector<long> icon =
        property_items<long>(display, window, net_wm_icon, XA_CARDINAL, 1 << 20);
    if (icon.size() >= 2) {
      std::printf("icon %ldx%ld\n", icon[0], icon[1]);
    } else {
      std::printf("icon -\n");
    }
    const std::vector<long> pid = property_items<long>(display, window, net_wm_pid, XA_CARDINAL, 1);
    std::printf("pid %ld\n", pid.empty() ? 0L : pid[0]);
    std::string changed;
    XEvent later{};
    while (XCheckTypedWindowEvent(display, window, PropertyNotify, &later) == True) {
      if (watched.count(later.xproperty.atom) == 0) continue;
      char* atom_name = XGetAtomName(display, later.xproperty.atom);
      changed += std::string(" ") + (atom_name != nullptr ? atom_name : "?");
      if (atom_name != nullptr) XFree(atom_name);
    }
    XUngrabServer(display);
    std::printf("changed_after_map%s\n", changed.c_str());
    std::fflush(stdout);
  }

  // The content from the map on.
  int frames = 0;
  int black_frames = 0;
  int frames_after_content = -1;
  bool content_seen = false;
  Image image;
  while (frames_after_content < kFramesAfterContent && Clock::now() - started < kGiveUpAfter) {
    if (!read_window(display, window, image)) break;
    ++frames;
    if (image.black_row) ++black_frames;
    if (image.has_content && !content_seen) {
      content_seen = true;
      std::printf("first_content_ms %.1f\n", ms_since(started));
      std::fflush(stdout);
    }
    const bool awaited_size = until_w == 0 || (image.width == until_w && image.height == until_h);
    if (frames_after_content >= 0) {
      ++frames_after_content;
    } else if (image.has_content && awaited_size) {
      frames_after_content = 0;
    }
  }
  std::printf("black_frames %d\n", black_frames);
  std::printf("frames %d\n", frames);
  std::printf("size %dx%d\n", image.width, image.height);
  print_hints(display, window, image.width, image.height);
  std::fflush(stdout);
  end_child();
  XCloseDisplay(display);
  return 0;
}
