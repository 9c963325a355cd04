// frame_grabber CLASS-NAME CONTROL-DIR ARTIFACTS-DIR: reads a window's
// pixels from its map on, as fast as the X server gives them, and judges
// every distinct frame it saw. For the window tests.
//
// It waits for the map of a window of the class name CLASS-NAME, then
// reads the whole window with XGetImage again and again until the file
// CONTROL-DIR/stop appears. When the file CONTROL-DIR/mark appears it takes
// two more readings and removes it: a test that has seen the program put a
// frame on screen makes a mark, and knows once it is gone that the frame
// was read.
//
// A run of readings with the same pixels is one showing. The whole frames
// at each window size are the frames of the showings that lasted
// kSettledMs or more and of the last showing before the size changed (the
// frame the window settled on). Every other showing is a fault, named
// after what it shows:
//   blank           the window all one colour (bare background; the
//                   screens watched all have text, so it is never whole);
//                   allowed as the first showing after a change of size
//                   made from outside, while the program paints the new
//                   size, never at the map or at the program's own change
//                   of size (the first one);
//   black-banded    a whole pixel row or column pure black;
//   stale           the frame of the size before, in the top left corner
//                   or in the middle;
//   partial         anything else that is not a whole frame of its size.
// A settled frame that is black-banded is a fault too, and so is a size at
// which no whole frame came. A reading during
// which the window changed size is dropped.
//
// Prints "ready" once it watches, then at the end one line for each showing
// that is not a whole frame ("showing N at MS ms: WxH, K readings over MS ms,
// KIND": from its first reading to the first reading of something else),
// "FAULT ..." lines, and a summary: "readings N frames N sizes N faults N
// brief_blanks N longest_blank_readings N longest_blank_ms MS readings_per_s
// N". Each faulty frame is written to ARTIFACTS-DIR as a PPM image. With FRAME_GRABBER_LIST_ALL set
// in the environment every showing is listed ("all ..."). Exits with 0 when there is no fault, 3
// when there are, 1 when it could not watch.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "x_watch.h"

namespace {

using x_watch::Clock;
using x_watch::ms_since;

// A showing this long is a frame the program meant (a blink phase lasts
// 250 ms); the faults seen on screen last a few readings.
constexpr double kSettledMs = 100;
// Readings taken after a mark is seen.
constexpr int kReadingsAfterMark = 2;
// Only a watch that has gone wrong takes this long.
constexpr auto kGiveUpAfter = std::chrono::seconds(600);
constexpr auto kMapWaitLimit = std::chrono::seconds(60);
constexpr uint32_t kBlack = 0;
// Set to list every showing, whole or not, for looking into a failure.
constexpr const char* kListAllEnv = "FRAME_GRABBER_LIST_ALL";

// One distinct frame: its size and pixels (0xRRGGBB), each row as runs of
// one colour, which keeps a text screen small.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::vector<std::pair<uint32_t, int>>> rows;

  std::vector<uint32_t> row(int y) const {
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width));
    for (const auto& [color, count] : rows[static_cast<std::size_t>(y)]) {
      pixels.insert(pixels.end(), static_cast<std::size_t>(count), color);
    }
    return pixels;
  }
  bool one_colour() const {
    const uint32_t first = rows.front().front().first;
    for (const auto& row_runs : rows) {
      if (row_runs.size() != 1 || row_runs.front().first != first) return false;
    }
    return true;
  }
  bool black_band() const {
    std::vector<bool> column_black(static_cast<std::size_t>(width), true);
    for (int y = 0; y < height; ++y) {
      const auto& row_runs = rows[static_cast<std::size_t>(y)];
      if (row_runs.size() == 1 && row_runs.front().first == kBlack) return true;
      int x = 0;
      for (const auto& [color, count] : row_runs) {
        if (color != kBlack) {
          for (int i = x; i < x + count; ++i) column_black[static_cast<std::size_t>(i)] = false;
        }
        x += count;
      }
    }
    for (const bool black : column_black) {
      if (black) return true;
    }
    return false;
  }
};

// Whether `frame` shows `before` (another size) cut to the part they share,
// placed at the top left corner or centred.
bool shows_frame_of_other_size(const Frame& frame, const Frame& before) {
  const int width = std::min(frame.width, before.width);
  const int height = std::min(frame.height, before.height);
  for (const bool centred : {false, true}) {
    const int frame_left = centred ? (frame.width - width) / 2 : 0;
    const int frame_top = centred ? (frame.height - height) / 2 : 0;
    const int before_left = centred ? (before.width - width) / 2 : 0;
    const int before_top = centred ? (before.height - height) / 2 : 0;
    bool same = true;
    bool has_content = false;
    for (int y = 0; y < height && same; ++y) {
      const std::vector<uint32_t> a = frame.row(frame_top + y);
      const std::vector<uint32_t> b = before.row(before_top + y);
      for (int x = 0; x < width && same; ++x) {
        same = a[static_cast<std::size_t>(frame_left + x)] ==
               b[static_cast<std::size_t>(before_left + x)];
        has_content = has_content || a[static_cast<std::size_t>(frame_left + x)] != a.front();
      }
    }
    if (same && has_content) return true;
  }
  return false;
}

// The pixel rows (first, last) where two frames of one size differ.
std::pair<int, int> differing_rows(const Frame& a, const Frame& b) {
  int first = -1;
  int last = -1;
  for (int y = 0; y < a.height; ++y) {
    if (a.rows[static_cast<std::size_t>(y)] != b.rows[static_cast<std::size_t>(y)]) {
      if (first < 0) first = y;
      last = y;
    }
  }
  return {first, last};
}

// What a reading of the window gave.
enum class Reading { kFrame, kDropped, kWindowGone };

// Reads the window as it is on screen into `out`. A reading during which
// the window changed size is dropped: its rectangle was the old size's.
Reading read_window(Display* display, Window window, Frame& out) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      attributes.map_state != IsViewable) {
    return Reading::kWindowGone;
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  XWindowAttributes after{};
  if (XGetWindowAttributes(display, window, &after) == 0) {
    if (image != nullptr) XDestroyImage(image);
    return Reading::kWindowGone;
  }
  if (image == nullptr || after.width != attributes.width || after.height != attributes.height) {
    if (image != nullptr) XDestroyImage(image);
    return Reading::kDropped;
  }
  out.width = image->width;
  out.height = image->height;
  out.rows.assign(static_cast<std::size_t>(image->height), {});
  // Each channel scaled to 8 bits; the usual 24-bit layout is taken as it is.
  const auto shift_of = [](unsigned long mask) {
    int shift = 0;
    while (mask != 0 && ((mask >> shift) & 1) == 0) ++shift;
    return shift;
  };
  const unsigned long masks[3] = {image->red_mask, image->green_mask, image->blue_mask};
  const int shifts[3] = {shift_of(masks[0]), shift_of(masks[1]), shift_of(masks[2])};
  const bool plain_24_bit =
      masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF && image->bits_per_pixel == 32;
  const auto color_of = [&](unsigned long pixel) -> uint32_t {
    uint32_t color = 0;
    for (int i = 0; i < 3; ++i) {
      const unsigned long top = masks[i] >> shifts[i];
      const unsigned long value = top == 0 ? 0 : ((pixel & masks[i]) >> shifts[i]) * 255 / top;
      color = (color << 8) | static_cast<uint32_t>(value);
    }
    return color;
  };
  for (int y = 0; y < image->height; ++y) {
    auto& runs = out.rows[static_cast<std::size_t>(y)];
    const auto* row = reinterpret_cast<const uint32_t*>(image->data + y * image->bytes_per_line);
    for (int x = 0; x < image->width; ++x) {
      const uint32_t color = plain_24_bit ? row[x] & 0xFFFFFFu : color_of(XGetPixel(image, x, y));
      if (!runs.empty() && runs.back().first == color) {
        ++runs.back().second;
      } else {
        runs.emplace_back(color, 1);
      }
    }
  }
  XDestroyImage(image);
  return Reading::kFrame;
}

void write_ppm(const std::string& path, const Frame& frame) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << frame.width << ' ' << frame.height << "\n255\n";
  for (int y = 0; y < frame.height; ++y) {
    for (const uint32_t color : frame.row(y)) {
      const char rgb[3] = {static_cast<char>(color >> 16), static_cast<char>(color >> 8),
                           static_cast<char>(color)};
      out.write(rgb, 3);
    }
  }
}

bool file_exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// A run of readings with the same frame.
struct Showing {
  std::size_t frame = 0;  // index into the distinct frames
  double first_ms = 0;    // from the map
  double until_ms = 0;    // the reading that saw something else, or the last
  int readings = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s CLASS-NAME CONTROL-DIR ARTIFACTS-DIR\n", argv[0]);
    return 2;
  }
  const std::string name = argv[1];
  const std::string stop_file = std::string(argv[2]) + "/stop";
  const std::string mark_file = std::string(argv[2]) + "/mark";
  const std::string artifacts = argv[3];
  Display* display = x_watch::open_display_watching_maps("frame_grabber");
  if (display == nullptr) return 1;

  const Clock::time_point started = Clock::now();
  Window window = 0;
  while (window == 0) {
    if (Clock::now() - started > kMapWaitLimit) {
      std::fprintf(stderr, "frame_grabber: no window of class %s mapped\n", name.c_str());
      return 1;
    }
    XEvent event{};
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(display)) continue;
    XClassHint hint{};
    bool wanted = false;
    if (XGetClassHint(display, event.xmap.window, &hint) != 0) {
      wanted = hint.res_name != nullptr && name == hint.res_name;
      if (hint.res_name != nullptr) XFree(hint.res_name);
      if (hint.res_class != nullptr) XFree(hint.res_class);
    }
    if (wanted) window = event.xmap.window;
  }

  // Distinct frames, found again by a hash of their pixels.
  std::vector<Frame> frames;
  std::multimap<uint64_t, std::size_t> frame_by_hash;
  std::vector<Showing> showings;
  const Clock::time_point mapped = Clock::now();
  int readings = 0;
  int readings_to_mark = -1;
  Frame frame;
  while (!file_exists(stop_file) && Clock::now() - started < kGiveUpAfter) {
    const double at_ms = ms_since(mapped);
    const Reading reading = read_window(display, window, frame);
    if (reading == Reading::kWindowGone) break;
    if (reading == Reading::kDropped) continue;
    ++readings;
    uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    mix(static_cast<uint64_t>(frame.width) << 32 | static_cast<uint32_t>(frame.height));
    for (const auto& runs : frame.rows) {
      for (const auto& [color, count] : runs) mix(static_cast<uint64_t>(color) << 32 | count);
    }
    std::size_t index = frames.size();
    const auto [from, to] = frame_by_hash.equal_range(hash);
    for (auto it = from; it != to; ++it) {
      const Frame& known = frames[it->second];
      if (known.width == frame.width && known.height == frame.height && known.rows == frame.rows) {
        index = it->second;
      }
    }
    if (index == frames.size()) {
      frames.push_back(frame);
      frame_by_hash.emplace(hash, index);
    }
    if (!showings.empty()) showings.back().until_ms = at_ms;
    if (showings.empty() || showings.back().frame != index) {
      showings.push_back({index, at_ms, at_ms, 0});
    }
    ++showings.back().readings;
    if (readings_to_mark < 0 && file_exists(mark_file)) readings_to_mark = kReadingsAfterMark;
    if (readings_to_mark > 0 && --readings_to_mark == 0) {
      std::remove(mark_file.c_str());
      readings_to_mark = -1;
    }
  }
  if (showings.empty()) {
    std::fprintf(stderr, "frame_grabber: the window could not be read\n");
    return 1;
  }
  showings.back().until_ms = ms_since(mapped);

  // The whole frames: settled ones, and the last at each size.
  std::vector<bool> whole(frames.size(), false);
  for (std::size_t i = 0; i < showings.size(); ++i) {
    const Showing& showing = showings[i];
    const Frame& shown = frames[showing.frame];
    const bool last_at_size = i + 1 == showings.size() ||
                              frames[showings[i + 1].frame].width != shown.width ||
                              frames[showings[i + 1].frame].height != shown.height;
    // The screens watched all have text: a frame of one colour is never whole.
    if (shown.one_colour()) continue;
    if (last_at_size || showing.until_ms - showing.first_ms >= kSettledMs) {
      whole[showing.frame] = true;
    }
  }

  int faults = 0;
  int brief_blanks = 0;
  int longest_blank = 0;
  double longest_blank_ms = 0;
  int size_changes = 0;
  std::size_t last_whole_before = frames.size();  // the settled frame of the size before
  std::size_t last_whole = frames.size();
  bool whole_at_size = false;  // a whole frame shown since the size last changed
  const auto fault = [&](std::size_t i, const std::string& kind, const std::string& detail) {
    const Showing& showing = showings[i];
    const Frame& shown = frames[showing.frame];
    const std::string path = artifacts + "/fault-" + std::to_string(faults) + "-" + kind + ".ppm";
    write_ppm(path, shown);
    std::printf("FAULT %s frame: showing %zu at %.1f ms, %dx%d, %d readings%s (%s)\n", kind.c_str(),
                i, showing.first_ms, shown.width, shown.height, showing.readings, detail.c_str(),
                path.c_str());
    ++faults;
  };
  const bool list_all = std::getenv(kListAllEnv) != nullptr;
  for (std::size_t i = 0; i < showings.size(); ++i) {
    const Showing& showing = showings[i];
    const Frame& shown = frames[showing.frame];
    if (list_all) {
      std::printf("all %zu at %.1f ms until %.1f: %dx%d frame %zu, %d readings whole %d blank %d\n",
                  i, showing.first_ms, showing.until_ms, shown.width, shown.height, showing.frame,
                  showing.readings, int(whole[showing.frame]), int(shown.one_colour()));
    }
    const bool new_size = i > 0 && (frames[showings[i - 1].frame].width != shown.width ||
                                    frames[showings[i - 1].frame].height != shown.height);
    if (new_size) {
      if (!whole_at_size) fault(i - 1, "blank", ", the last at its size: no whole frame came");
      ++size_changes;
      last_whole_before = last_whole;
      whole_at_size = false;
    }
    const bool blank = shown.one_colour();
    const bool banded = shown.black_band();
    if (whole[showing.frame]) {
      if (banded) fault(i, "black-banded", " settled");
      last_whole = showing.frame;
      whole_at_size = true;
      continue;
    }
    std::printf("showing %zu at %.1f ms: %dx%d, %d readings over %.1f ms, ", i, showing.first_ms,
                shown.width, shown.height, showing.readings, showing.until_ms - showing.first_ms);
    if (blank) {
      // Only a change of size made from outside, not the program's own
      // (the first), may show the background while the new size is painted.
      const bool outside_resize = new_size && size_changes > 1;
      std::printf("blank\n");
      if (outside_resize) {
        ++brief_blanks;
        longest_blank = std::max(longest_blank, showing.readings);
        longest_blank_ms = std::max(longest_blank_ms, showing.until_ms - showing.first_ms);
      } else {
        fault(i, "blank", i == 0 ? " at the map" : " not after a resize from outside");
      }
      continue;
    }
    if (banded) {
      std::printf("black-banded\n");
      fault(i, "black-banded", "");
      continue;
    }
    if (last_whole_before < frames.size() &&
        (frames[last_whole_before].width != shown.width ||
         frames[last_whole_before].height != shown.height) &&
        shows_frame_of_other_size(shown, frames[last_whole_before])) {
      const Frame& before = frames[last_whole_before];
      std::printf("stale\n");
      fault(i, "stale",
            ", the frame of " + std::to_string(before.width) + "x" + std::to_string(before.height));
      continue;
    }
    std::string detail;
    for (std::size_t j = i + 1; j < showings.size(); ++j) {
      const Frame& later = frames[showings[j].frame];
      if (later.width != shown.width || later.height != shown.height) break;
      if (!whole[showings[j].frame]) continue;
      const auto [first, last] = differing_rows(shown, later);
      detail = ", pixel rows " + std::to_string(first) + "-" + std::to_string(last) +
               " differ from the whole frame";
      break;
    }
    std::printf("partial\n");
    fault(i, "partial", i == 0 ? " at the map" + detail : detail);
  }
  if (!whole_at_size) {
    fault(showings.size() - 1, "blank", ", the last at its size: no whole frame came");
  }
  const double watched_s = showings.back().until_ms / 1000;
  std::printf(
      "readings %d frames %zu sizes %d faults %d brief_blanks %d longest_blank_readings %d "
      "longest_blank_ms %.1f "
      "readings_per_s %.0f\n",
      readings, frames.size(), size_changes + 1, faults, brief_blanks, longest_blank,
      longest_blank_ms, watched_s > 0 ? readings / watched_s : 0.0);
  std::fflush(stdout);
  XCloseDisplay(display);
  return faults == 0 ? 0 : 3;
}
