#include "platform/desktop/window.h"

// GLFW makes the window and runs its events, with no client API: every
// frame is painted on the CPU and put into the window through Xlib, in X
// shared memory when the X server shares this machine's memory.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/cp437.h"
#include "platform/desktop/frame_painter.h"
#include "platform/desktop/icon.h"
#include "platform/desktop/keys.h"
#include "platform/desktop/text_geometry.h"

namespace grimewell::platform::desktop {

namespace {

using Clock = std::chrono::steady_clock;

// Blinking text is shown and hidden for this long each, about 2 Hz.
constexpr double kBlinkHalfPeriodS = 0.25;
// How long the window waits for the game's first screen before it opens
// anyway (a game that never waits would otherwise never be seen).
constexpr auto kFirstFrameWait = std::chrono::seconds(5);
// How long a new grid waits for the window to take its size; a window
// manager may refuse or change the size, and then the grid is drawn into
// whatever size the window has.
constexpr auto kResizeWait = std::chrono::milliseconds(500);
// Glyph sets kept for sizes recently shown (a hand resize passes many).
constexpr std::size_t kCachedGlyphSets = 4;
// The shared segment is readied for larger windows this long after the map,
// so that it takes nothing from the window's first moments on screen.
constexpr auto kWarmDelay = std::chrono::milliseconds(500);
// Task bars and window managers group and name windows by this class.
constexpr const char* kClassName = "Grimewell";
constexpr const char* kInstanceName = "grimewell";
// The exit status when the window cannot be shown at all.
constexpr int kWindowFailedStatus = 1;
// Frames are painted as 32-bit pixels with 8 bits a channel.
constexpr int kBitsPerPixel = 32;
constexpr int kBytesPerPixel = 4;
constexpr unsigned long kChannelMask = 0xFF;
// A shared segment this many times larger than the frame it holds, and
// larger than the screen, is given back.
constexpr std::size_t kSegmentShrinkFactor = 4;
// The smallest memory page of the machines the program runs on (larger
// pages are simply touched more than once), and how many of them a step of
// readying the shared segment takes (a few milliseconds at most).
constexpr std::size_t kPageBytes = 4096;
constexpr int kWarmStepPages = 256;
constexpr std::size_t kWarmStepBytes = kPageBytes * kWarmStepPages;

double ms_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// One font's glyphs at one cell size.
struct GlyphEntry {
  int32_t font_handle = 0;
  CellSize max_cell;
  GlyphAtlas atlas;
};

// Where a true-colour visual keeps its channels, when each is 8 bits wide.
std::optional<PixelFormat> pixel_format_of(const Visual* visual) {
  if (visual == nullptr || visual->c_class != TrueColor) return std::nullopt;
  const auto shift_of = [](unsigned long mask) -> std::optional<int> {
    if (mask == 0) return std::nullopt;
    const int shift = std::countr_zero(mask);
    if ((mask >> shift) != kChannelMask || shift + 8 > kBitsPerPixel) return std::nullopt;
    return shift;
  };
  const std::optional<int> red = shift_of(visual->red_mask);
  const std::optional<int> green = shift_of(visual->green_mask);
  const std::optional<int> blue = shift_of(visual->blue_mask);
  if (!red || !green || !blue) return std::nullopt;
  return PixelFormat{*red, *green, *blue};
}

// Set while a request is tried whose failure the X server reports as an
// error (attaching shared memory); Xlib's own handler would end the program.
std::atomic<bool> x_request_failed{false};
int note_x_error(Display* /*display*/, XErrorEvent* /*error*/) {
  x_request_failed = true;
  return 0;
}

// Whether the X server runs on this machine and can read this process's
// shared memory: a display on another machine (ssh -X, a remote X server)
// cannot, even when it offers the extension.
bool display_shares_memory(Display* display) {
  if (XShmQueryExtension(display) != True) return false;
  const char* name = DisplayString(display);
  return name != nullptr && (name[0] == ':' || std::strncmp(name, "unix:", 5) == 0);
}

// The window's pixels on the client's side, one frame at the window's size:
// in a segment of X shared memory, so that putting them on screen is one
// short request and no copy through the connection, or else in ordinary
// memory sent with the request.
class FrameImage {
 public:
  // `screen_bytes` is the size of a frame that fills the screen.
  FrameImage(Display* display, Visual* visual, int depth, PixelFormat format, bool shared,
             std::size_t screen_bytes)
      : display_(display),
        visual_(visual),
        depth_(depth),
        format_(format),
        shared_(shared),
        screen_bytes_(screen_bytes) {}
  ~FrameImage() {
    drop_image();
    drop_segment();
  }
  FrameImage(const FrameImage&) = delete;
  FrameImage& operator=(const FrameImage&) = delete;

  // Gives the image the size `width_px` x `height_px`; its pixels are then
  // undefined. False when no image can be made.
  bool resize(int width_px, int height_px) {
    if (image_ != nullptr && width_px == width_px_ && height_px == height_px_) return true;
    wait_until_read();
    drop_image();
    const std::size_t needed_bytes =
        static_cast<std::size_t>(width_px) * static_cast<std::size_t>(height_px) * kBytesPerPixel;
    if (shared_ && !make_shared_image(width_px, height_px, needed_bytes)) {
      // Shared memory refused (a full system limit, a server that cannot
      // attach it): the pixels go through the connection from now on.
      drop_image();
      drop_segment();
      shared_ = false;
    }
    if (!shared_) {
      plain_pixels_.assign(needed_bytes / kBytesPerPixel, 0);
      plain_pixels_.shrink_to_fit();
      image_ = XCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, 0,
                            reinterpret_cast<char*>(plain_pixels_.data()),
                            static_cast<unsigned>(width_px), static_cast<unsigned>(height_px),
                            kBitsPerPixel, width_px * kBytesPerPixel);
      // The pixels are in this machine's byte order; Xlib converts them
      // for a server of the other order.
      if (image_ != nullptr) {
        image_->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
      }
    }
    if (image_ == nullptr || image_->bits_per_pixel != kBitsPerPixel ||
        image_->bytes_per_line != width_px * kBytesPerPixel) {
      drop_image();
      return false;
    }
    width_px_ = width_px;
    height_px_ = height_px;
    return true;
  }

  int width_px() const { return width_px_; }
  int height_px() const { return height_px_; }
  bool shared() const { return shared_; }

  // The pixels to paint into; waits until the X server has read them for
  // the last put, which it may still be doing.
  PixelSurface surface() {
    wait_until_read();
    return {reinterpret_cast<uint32_t*>(image_->data), width_px_, height_px_, width_px_, format_};
  }

  // Puts the image's rectangle of `width_px` x `height_px` at `source_*`
  // on `drawable` at `target_*`, in one request: the X server shows none of
  // it or all of it.
  void put(Drawable drawable, GC gc, int source_left_px, int source_top_px, int target_left_px,
           int target_top_px, int width_px, int height_px) {
    if (image_ == nullptr || width_px <= 0 || height_px <= 0) return;
    if (shared_) {
      read_by_request_ = NextRequest(display_);
      XShmPutImage(display_, drawable, gc, image_, source_left_px, source_top_px, target_left_px,
                   target_top_px, static_cast<unsigned>(width_px), static_cast<unsigned>(height_px),
                   False);
      read_pending_ = true;
    } else {
      XPutImage(display_, drawable, gc, image_, source_left_px, source_top_px, target_left_px,
                target_top_px, static_cast<unsigned>(width_px), static_cast<unsigned>(height_px));
    }
  }

  // Asks for the first `bytes` of the shared segment to be made ready ahead
  // of use (see warm_step); a larger window than that pays on its own.
  void plan_warm(std::size_t bytes) {
    if (!shared_ || !segment_attached_) return;
    const std::size_t whole_pages = std::min(bytes, segment_bytes_) / kPageBytes * kPageBytes;
    warm_target_bytes_ = std::max(warm_target_bytes_, whole_pages);
  }
  std::size_t warmed_bytes() const { return warmed_bytes_; }
  bool warming() const {
    return shared_ && segment_attached_ && warmed_bytes_ < warm_target_bytes_;
  }
  // Makes the next part of the planned bytes ready for a larger frame, in
  // this process and in the X server: on some machines (virtual ones above
  // all) the first use of a page costs far more than painting it, and a
  // window made larger than ever before would show its bare background
  // for that long. Each page gets one byte written here, and one pixel of
  // it read by the X server (a put of one pixel per page into a pixmap one
  // pixel wide). The bytes of the image in use are left alone: they are
  // painted and put already. Taken a step at a time, so that the window
  // answers events in between; each step waits until the X server is done.
  void warm_step(Drawable drawable, GC gc) {
    if (!warming()) return;
    const std::size_t in_use_bytes =
        static_cast<std::size_t>(width_px_) * static_cast<std::size_t>(height_px_) * kBytesPerPixel;
    const std::size_t from =
        std::max(warmed_bytes_, (in_use_bytes + kPageBytes - 1) / kPageBytes * kPageBytes);
    const std::size_t to = std::min(warm_target_bytes_, from + kWarmStepBytes);
    if (from >= to) {
      finish_warm();
      return;
    }
    wait_until_read();
    volatile char* bytes = segment_.shmaddr;
    for (std::size_t at = from; at < to; at += kPageBytes) bytes[at] = 0;
    const int pages = static_cast<int>((to - from) / kPageBytes);
    if (warm_pixmap_ == 0) {
      warm_pixmap_ = XCreatePixmap(display_, drawable, 1, static_cast<unsigned>(kWarmStepPages),
                                   static_cast<unsigned>(depth_));
    }
    XImage* pages_as_rows = XShmCreateImage(
        display_, visual_, static_cast<unsigned>(depth_), ZPixmap, segment_.shmaddr + from,
        &segment_, kPageBytes / kBytesPerPixel, static_cast<unsigned>(pages));
    if (pages_as_rows == nullptr) {
      finish_warm();
      return;
    }
    read_by_request_ = NextRequest(display_);
    XShmPutImage(display_, warm_pixmap_, gc, pages_as_rows, 0, 0, 0, 0, 1,
                 static_cast<unsigned>(pages), False);
    pages_as_rows->data = nullptr;  // the segment's
    XDestroyImage(pages_as_rows);
    XSync(display_, False);
    warmed_bytes_ = to;
    if (!warming()) finish_warm();
  }

 private:
  bool make_shared_image(int width_px, int height_px, std::size_t needed_bytes) {
    // One segment serves every size up to the screen's, so that a resize
    // costs no round trips to the X server for a new one; only the pages
    // painted take memory. One far larger than the screen (a window made
    // huge) is given back once the window is small again.
    const std::size_t wanted_bytes = std::max(needed_bytes, screen_bytes_);
    const bool too_small = needed_bytes > segment_bytes_;
    const bool far_too_large =
        segment_bytes_ > screen_bytes_ && needed_bytes * kSegmentShrinkFactor < segment_bytes_;
    if (segment_attached_ && (too_small || far_too_large)) drop_segment();
    if (!segment_attached_ && !attach_segment(wanted_bytes)) return false;
    image_ = XShmCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap,
                             segment_.shmaddr, &segment_, static_cast<unsigned>(width_px),
                             static_cast<unsigned>(height_px));
    return image_ != nullptr;
  }

  bool attach_segment(std::size_t bytes) {
    const int id = shmget(IPC_PRIVATE, std::max<std::size_t>(bytes, 1), IPC_CREAT | 0600);
    if (id < 0) return false;
    void* address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
      shmctl(id, IPC_RMID, nullptr);
      return false;
    }
    segment_ = XShmSegmentInfo{};
    segment_.shmid = id;
    segment_.shmaddr = static_cast<char*>(address);
    segment_.readOnly = False;
    x_request_failed = false;
    XErrorHandler previous = XSetErrorHandler(note_x_error);
    const Status attached = XShmAttach(display_, &segment_);
    XSync(display_, False);
    XSetErrorHandler(previous);
    // Marked for removal now: the system frees it once both this process
    // and the X server have let go, however this process ends.
    shmctl(id, IPC_RMID, nullptr);
    if (attached != True || x_request_failed) {
      shmdt(segment_.shmaddr);
      segment_ = XShmSegmentInfo{};
      return false;
    }
    segment_attached_ = true;
    segment_bytes_ = bytes;
    return true;
  }

  void wait_until_read() {
    if (!read_pending_) return;
    // The X server reads a put's pixels while it carries the request out,
    // and every event and reply it sends tells how far it has got: once
    // one has come from beyond the put (the notice of a new size, say),
    // there is no need to ask, which would wait behind whatever the server
    // is busy with for other clients.
    if (LastKnownRequestProcessed(display_) < read_by_request_) XSync(display_, False);
    read_pending_ = false;
  }

  void drop_image() {
    if (image_ == nullptr) return;
    image_->data = nullptr;  // the pixels belong to the segment or the vector
    XDestroyImage(image_);
    image_ = nullptr;
    width_px_ = 0;
    height_px_ = 0;
  }

  void finish_warm() {
    warmed_bytes_ = warm_target_bytes_;
    if (warm_pixmap_ != 0) XFreePixmap(display_, warm_pixmap_);
    warm_pixmap_ = 0;
  }

  void drop_segment() {
    if (!segment_attached_) return;
    finish_warm();
    warm_target_bytes_ = 0;
    warmed_bytes_ = 0;
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    read_pending_ = false;
    shmdt(segment_.shmaddr);
    segment_ = XShmSegmentInfo{};
    segment_attached_ = false;
    segment_bytes_ = 0;
  }

  Display* display_ = nullptr;
  Visual* visual_ = nullptr;
  int depth_ = 0;
  PixelFormat format_;
  bool shared_ = false;
  std::size_t screen_bytes_ = 0;
  XImage* image_ = nullptr;
  int width_px_ = 0;
  int height_px_ = 0;
  XShmSegmentInfo segment_{};
  bool segment_attached_ = false;
  std::size_t segment_bytes_ = 0;
  // A shared put the X server may not have read yet, and the number of its
  // request.
  bool read_pending_ = false;
  unsigned long read_by_request_ = 0;
  // The segment's first bytes made ready for larger frames, and how many
  // are to be (see warm_step).
  std::size_t warmed_bytes_ = 0;
  std::size_t warm_target_bytes_ = 0;
  Pixmap warm_pixmap_ = 0;
  std::vector<uint32_t> plain_pixels_;
};

void report_glfw_error(int /*code*/, const char* description) {
  std::fprintf(stderr, "grimewell: window: %s\n", description);
}

// Called by Xlib when the connection to the X server is gone, on whichever
// thread found it so: the window's, or the game thread in the middle of a
// wake-up and holding the platform's lock, so nothing here may wait for the
// other thread (and Xlib would call exit() after it returns, running the
// program's destructors under the running game). The program ends here at
// once. A SAVE in progress is lost at worst, never left half written: it
// writes a temporary and renames it into place.
int display_lost(Display* /*display*/) {
  static std::atomic<bool> reported{false};
  if (!reported.exchange(true)) {
    constexpr char kMessage[] = "grimewell: the connection to the X server is lost; ending\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  }
  std::_Exit(kWindowFailedStatus);
}

// Which pixel rows of the grid's picture a paint covers.
struct PaintedRows {
  int top_px = 0;
  int bottom_px = 0;
  bool whole = false;  // the whole picture
  bool empty() const { return bottom_px <= top_px; }
};

class Window {
 public:
  Window(DesktopPlatform& platform, const WindowOptions& options)
      : platform_(platform), options_(options) {
    if (const char* path = std::getenv(kFrameLogEnv); path != nullptr && *path != '\0') {
      frame_log_ = std::make_unique<std::ofstream>(path);
    }
  }
  ~Window() { platform_.set_frame_listener(nullptr); }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void start_game(const std::function<int()>& game);
  // Opens the window once the game has shown its first screen, and runs it
  // until the game ends or the window is closed. Returns the status the
  // window itself ends the program with: 0, or kWindowFailedStatus when it
  // could not be shown.
  int run();
  // Ends the game (its waits throw ProgramExit), waits for its thread and
  // returns the program's status.
  int finish(int window_status);

  // GLFW's callbacks, reached through the window's user pointer.
  void framebuffer_resized(int width_px, int height_px);
  void refresh_wanted() {
    // The X server has lost some of the window's pixels.
    redraw_wanted_ = true;
    whole_wanted_ = true;
    put_all_wanted_ = true;
  }
  void key(const KeyEvent& event);

 private:
  bool open();
  void close();
  void wait_for_events();
  void take_game_updates();
  void apply_window_changes(const WindowChanges& changes);
  void take_frame(std::shared_ptr<const PublishedFrame> frame);
  CellSize opening_size(int cols, int rows, int32_t font_handle);
  // A font's glyphs at a cell size, from the cache or made anew.
  GlyphEntry& glyph_entry(int32_t font_handle, CellSize max_cell);
  // Paints the grid as a window of `width_px` x `height_px` shows it into
  // the image, which holds the grid alone (the window's background colour
  // is the frame's clear colour, and the X server fills the rest of the
  // window with it): only the rows that changed since the picture the
  // image holds, unless `whole`.
  PaintedRows paint(int width_px, int height_px, bool whole, Clock::time_point now);
  // Paints what changed and puts it on the window.
  void update_window(const char* log_key);
  // Where the image goes in a window of `width_px` x `height_px`: centred.
  GridPlacement image_placement(int width_px, int height_px) const;
  // Puts the image's pixel rows `top_px` to `bottom_px` at `placement` on
  // `target`, a drawable of `width_px` x `height_px`, clipped to it.
  // Returns the rows of `target` put.
  PaintedRows put_image_rows(Drawable target, int width_px, int height_px,
                             const GridPlacement& placement, int top_px, int bottom_px);
  // A picture of the whole frame at `width_px` x `height_px`: the image
  // centred on the clear colour, made by the X server.
  Pixmap frame_picture(int width_px, int height_px);
  // Makes the window's X background a picture of the frame at
  // `width_px` x `height_px`, so that the X server shows that frame itself
  // wherever it paints the window: at the map, and at the size asked for a
  // new grid.
  void show_frame_as_background(int width_px, int height_px);
  // Plans the shared segment's readying for the largest picture of the
  // grid on this screen (see FrameImage::warm_step).
  void plan_warm_for_screen();
  // Gives the window the plain background colour again: a window resized
  // by someone else shows that colour until its frame at the new size is in.
  void set_window_background(const Rgb& color);
  // One line of the frame log: a frame at `width_px` x `height_px` whose
  // pixel rows `rows` were put.
  void log_frame(const char* key, Clock::time_point started, Clock::time_point painted,
                 Clock::time_point ended, int width_px, int height_px, const PaintedRows& rows);
  bool blink_visible_at(Clock::time_point when) const;
  Clock::time_point next_blink_flip(Clock::time_point when) const;
  std::optional<Clock::time_point> next_deadline() const;
  bool game_done() const {
    return game_result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  DesktopPlatform& platform_;
  WindowOptions options_;
  bool glfw_ready_ = false;
  GLFWwindow* window_ = nullptr;
  Display* display_ = nullptr;
  ::Window x_window_ = 0;
  GC gc_ = nullptr;
  PixelFormat pixel_format_;
  int window_depth_ = 0;
  std::unique_ptr<FrameImage> image_;
  std::optional<Rgb> window_background_;
  // The window's background is a picture of a frame (see show_image_as_background).
  bool background_is_frame_ = false;
  bool leaving_ = false;
  bool redraw_wanted_ = false;
  bool whole_wanted_ = false;
  // The shared segment is readied (FrameImage::warm_step) from then on.
  Clock::time_point warm_not_before_;
  // The whole picture is to be put (a new window size, an exposure).
  bool put_all_wanted_ = false;
  int window_w_px_ = 0;
  int window_h_px_ = 0;
  int screen_w_px_ = 0;
  int screen_h_px_ = 0;
  // Where the picture was last put.
  GridPlacement put_placement_;
  // When the window learnt of a new size it has not drawn a frame for yet.
  std::optional<Clock::time_point> resized_at_;
  bool smooth_ = false;

  std::shared_ptr<const PublishedFrame> frame_;
  // The grid and font the window's size was last chosen for: only a new
  // grid or font resizes the window, a size the player chose stays.
  struct FittedGrid {
    int cols = 0;
    int rows = 0;
    int32_t font_handle = -1;
    bool operator==(const FittedGrid&) const = default;
  };
  FittedGrid fitted_;
  // A size asked of the window for a new grid; nothing is drawn until the
  // window has it (or the wait is over), so no frame shows a grid in a
  // window of the wrong size.
  std::optional<CellSize> awaited_size_;
  Clock::time_point awaited_until_;

  // What the image holds: the frame, its glyphs, its clear colour and blink
  // phase; `painted_` is false while it holds none.
  bool painted_ = false;
  TextFrame painted_text_;
  GlyphEntry* painted_glyphs_ = nullptr;
  Rgb painted_clear_;
  bool painted_blink_visible_ = true;
  bool frame_blinks_ = false;
  Clock::time_point blink_flip_at_;

  std::list<GlyphEntry> glyph_entries_;  // most recently used first
  TextGeometry geometry_;
  std::unique_ptr<std::ofstream> frame_log_;

  std::thread game_thread_;
  // Becomes ready with the game's exit status when the game thread ends.
  std::future<int> game_result_;
  bool closed_by_user_ = false;
};

Window& window_of(GLFWwindow* window) {
  return *static_cast<Window*>(glfwGetWindowUserPointer(window));
}

void framebuffer_size_cb(GLFWwindow* window, int width_px, int height_px) {
  window_of(window).framebuffer_resized(width_px, height_px);
}
void refresh_cb(GLFWwindow* window) { window_of(window).refresh_wanted(); }
void char_cb(GLFWwindow* window, unsigned int code_point) {
  window_of(window).key(key_from_code_point(code_point));
}
// GLFW names a key by its place on a US keyboard; a letter typed with Ctrl
// is taken by the letter the keyboard's layout gives that key, so Ctrl+C is
// the C key on any layout that has one.
int key_by_layout(int key, int scancode) {
  const char* name = glfwGetKeyName(key, scancode);
  if (name == nullptr || name[0] < 'a' || name[0] > 'z' || name[1] != '\0') return key;
  return GLFW_KEY_A + (name[0] - 'a');
}

void key_cb(GLFWwindow* window, int key, int scancode, int action, int mods) {
  if (action == GLFW_RELEASE) return;
  if ((mods & GLFW_MOD_CONTROL) != 0) key = key_by_layout(key, scancode);
  window_of(window).key(key_from_glfw_key(key, mods));
}

void Window::start_game(const std::function<int()>& game) {
  std::packaged_task<int()> task(game);
  game_result_ = task.get_future();
  game_thread_ = std::thread([this, task = std::move(task)]() mutable {
    task();
    // The last screen (an error message, say) still shows until the
    // window goes.
    platform_.publish_frame();
    // The window may be asleep with no event to come (the key that ended
    // the game already taken): wake it to see that the game is over.
    platform_.notify_listener();
  });
}

int Window::run() {
  glfwSetErrorCallback(report_glfw_error);
  if (glfwInit() != GLFW_TRUE) return kWindowFailedStatus;
  glfw_ready_ = true;
  XSetIOErrorHandler(display_lost);
  platform_.set_frame_listener([] { glfwPostEmptyEvent(); });
  // The window opens at the size of the game's first screen, with that
  // screen: never a default grid first and the real one later.
  const Clock::time_point waited = Clock::now();
  platform_.wait_for_first_frame(kFirstFrameWait);
  if (game_done()) return 0;
  const Clock::time_point screen_ready = Clock::now();
  if (!open()) return kWindowFailedStatus;
  if (frame_log_) {
    *frame_log_ << "start_ms window_thread_ready " << ms_between(options_.start, waited)
                << " first_screen " << ms_between(options_.start, screen_ready) << " window_shown "
                << ms_between(options_.start, Clock::now()) << '\n';
    frame_log_->flush();
  }
  while (!leaving_) {
    wait_for_events();
    if (game_done()) break;
    if (glfwWindowShouldClose(window_) == GLFW_TRUE) {
      closed_by_user_ = true;
      break;
    }
    if (leaving_) break;
    take_game_updates();
    const Clock::time_point now = Clock::now();
    if (awaited_size_ && now >= awaited_until_) {
      // The window manager did not give the size: draw into the one there is.
      awaited_size_.reset();
      redraw_wanted_ = true;
    }
    if (background_is_frame_ && !awaited_size_ &&
        glfwGetWindowAttrib(window_, GLFW_VISIBLE) == GLFW_TRUE) {
      set_window_background(painted_clear_);
    }
    if (redraw_wanted_ && !awaited_size_) {
      update_window("draw_ms");
    } else if (frame_blinks_ && !awaited_size_ && now >= blink_flip_at_) {
      update_window("blink_ms");
    } else if (image_->warming() && !awaited_size_ && now >= warm_not_before_) {
      image_->warm_step(x_window_, gc_);
      if (!image_->warming() && frame_log_) {
        *frame_log_ << "warmed_ms " << ms_between(options_.start, Clock::now()) << " bytes "
                    << image_->warmed_bytes() << '\n';
        frame_log_->flush();
      }
    }
  }
  return 0;
}

bool Window::open() {
  std::shared_ptr<const PublishedFrame> frame = platform_.latest_frame();
  const WindowChanges changes = platform_.take_window_changes();
  if (changes.smooth) smooth_ = *changes.smooth;
  int cols = platform_.screen_cols();
  int rows = platform_.screen_rows();
  int32_t font_handle = 0;
  if (frame) {
    cols = frame->text.cols;
    rows = frame->text.rows;
    font_handle = frame->font_handle;
  }
  fitted_ = {cols, rows, font_handle};
  frame_ = std::move(frame);
  const CellSize size = opening_size(cols, rows, font_handle);
  window_w_px_ = size.width_px;
  window_h_px_ = size.height_px;
  // Made hidden, with its class, names and icon, and shown only with its
  // first frame: a desktop that looks at the window when it maps finds all
  // of it there, and the window never shows empty.
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
  glfwWindowHintString(GLFW_X11_CLASS_NAME, kClassName);
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, kInstanceName);
  const std::string title = cp437_to_utf8(changes.title.value_or("Grimewell"));
  window_ = glfwCreateWindow(size.width_px, size.height_px, title.c_str(), nullptr, nullptr);
  if (window_ == nullptr) return false;
  display_ = glfwGetX11Display();
  x_window_ = glfwGetX11Window(window_);
  if (changes.icon) apply_icon(window_);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display_, x_window_, &attributes) == 0) return false;
  const std::optional<PixelFormat> format = pixel_format_of(attributes.visual);
  if (!format) {
    std::fprintf(stderr, "grimewell: the window needs a true-colour screen of 24 bits or more\n");
    return false;
  }
  pixel_format_ = *format;
  window_depth_ = attributes.depth;
  screen_w_px_ = WidthOfScreen(attributes.screen);
  screen_h_px_ = HeightOfScreen(attributes.screen);
  const std::size_t screen_bytes = static_cast<std::size_t>(screen_w_px_) *
                                   static_cast<std::size_t>(screen_h_px_) * kBytesPerPixel;
  image_ = std::make_unique<FrameImage>(display_, attributes.visual, attributes.depth, *format,
                                        display_shares_memory(display_), screen_bytes);
  XGCValues gc_values{};
  gc_values.graphics_exposures = False;
  gc_ = XCreateGC(display_, x_window_, GCGraphicsExposures, &gc_values);
  glfwSetWindowUserPointer(window_, this);
  glfwSetFramebufferSizeCallback(window_, framebuffer_size_cb);
  glfwSetWindowRefreshCallback(window_, refresh_cb);
  glfwSetCharCallback(window_, char_cb);
  glfwSetKeyCallback(window_, key_cb);

  // The first frame is the window's background when it is mapped: the X
  // server paints all of it as it shows the window, in the same step.
  const Clock::time_point started = Clock::now();
  if (frame_) {
    const PaintedRows rows_painted = paint(window_w_px_, window_h_px_, /*whole=*/true, started);
    if (rows_painted.empty()) return false;
    show_frame_as_background(window_w_px_, window_h_px_);
    log_frame("draw_ms", started, Clock::now(), Clock::now(), window_w_px_, window_h_px_,
              {0, window_h_px_, true});
  }
  glfwShowWindow(window_);
  plan_warm_for_screen();
  warm_not_before_ = Clock::now() + kWarmDelay;
  if (frame_log_) {
    *frame_log_ << "first_frame_ms " << ms_between(options_.start, Clock::now()) << '\n';
    frame_log_->flush();
  }
  return true;
}

void Window::close() {
  // No more wake-ups from the game thread: GLFW is about to go.
  platform_.set_frame_listener(nullptr);
  if (window_ != nullptr) {
    image_.reset();
    if (gc_ != nullptr) {
      XFreeGC(display_, gc_);
      gc_ = nullptr;
    }
    glfwDestroyWindow(window_);
    window_ = nullptr;
  }
  if (glfw_ready_) {
    glfwTerminate();
    glfw_ready_ = false;
  }
}

void Window::wait_for_events() {
  const bool warm_work = image_ != nullptr && image_->warming() && Clock::now() >= warm_not_before_;
  if ((redraw_wanted_ || warm_work) && !awaited_size_) {
    glfwPollEvents();
    return;
  }
  // Nothing due: sleep until an event or the game's wake-up (there is no timer).
  const std::optional<Clock::time_point> deadline = next_deadline();
  if (!deadline) {
    glfwWaitEvents();
    return;
  }
  const double wait_s = std::chrono::duration<double>(*deadline - Clock::now()).count();
  if (wait_s > 0) {
    glfwWaitEventsTimeout(wait_s);
  } else {
    glfwPollEvents();
  }
}

std::optional<Clock::time_point> Window::next_deadline() const {
  std::optional<Clock::time_point> deadline;
  if (awaited_size_) deadline = awaited_until_;
  if (image_ != nullptr && image_->warming() && (!deadline || warm_not_before_ < *deadline)) {
    deadline = warm_not_before_;
  }
  if (frame_blinks_ && (!deadline || blink_flip_at_ < *deadline)) deadline = blink_flip_at_;
  return deadline;
}

void Window::take_game_updates() {
  apply_window_changes(platform_.take_window_changes());
  std::shared_ptr<const PublishedFrame> frame = platform_.latest_frame();
  if (frame && (!frame_ || frame->serial != frame_->serial)) take_frame(std::move(frame));
}

void Window::apply_window_changes(const WindowChanges& changes) {
  if (changes.title) glfwSetWindowTitle(window_, cp437_to_utf8(*changes.title).c_str());
  if (changes.icon) apply_icon(window_);
  if (changes.smooth && *changes.smooth != smooth_) {
    smooth_ = *changes.smooth;
    glyph_entries_.clear();
    painted_glyphs_ = nullptr;
    redraw_wanted_ = true;
    whole_wanted_ = true;
  }
}

CellSize Window::opening_size(int cols, int rows, int32_t font_handle) {
  // The grid at its font's own size when the screen has room for it, else
  // at the largest whole-pixel cells that fit in the screen's usable part.
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode* mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
  const int screen_w_px = mode != nullptr ? mode->width : 0;
  const int screen_h_px = mode != nullptr ? mode->height : 0;
  const CellSize cell =
      opening_cell(*platform_.font(font_handle), cols, rows, screen_w_px, screen_h_px, smooth_);
  return {cols * cell.width_px, rows * cell.height_px};
}

void Window::take_frame(std::shared_ptr<const PublishedFrame> frame) {
  frame_ = std::move(frame);
  redraw_wanted_ = true;
  const FittedGrid grid{frame_->text.cols, frame_->text.rows, frame_->font_handle};
  if (grid == fitted_) return;
  fitted_ = grid;
  const CellSize size = opening_size(grid.cols, grid.rows, grid.font_handle);
  if (size.width_px == window_w_px_ && size.height_px == window_h_px_) return;
  // The new grid is painted at the size asked for and made the window's
  // background before the size is asked: the X server paints it as it
  // resizes the window, so the old grid is followed by the new one whole,
  // with nothing in between.
  const Clock::time_point started = Clock::now();
  const PaintedRows rows_painted = paint(size.width_px, size.height_px, /*whole=*/true, started);
  if (!rows_painted.empty()) {
    show_frame_as_background(size.width_px, size.height_px);
    log_frame("draw_ms", started, Clock::now(), Clock::now(), size.width_px, size.height_px,
              {0, size.height_px, true});
  }
  glfwSetWindowSize(window_, size.width_px, size.height_px);
  // A grid of another shape may reach larger pictures.
  plan_warm_for_screen();
  awaited_size_ = size;
  awaited_until_ = Clock::now() + kResizeWait;
}

GlyphEntry& Window::glyph_entry(int32_t font_handle, CellSize max_cell) {
  const auto found =
      std::find_if(glyph_entries_.begin(), glyph_entries_.end(), [&](const GlyphEntry& entry) {
        return entry.font_handle == font_handle && entry.max_cell == max_cell;
      });
  if (found != glyph_entries_.end()) {
    glyph_entries_.splice(glyph_entries_.begin(), glyph_entries_, found);
    return glyph_entries_.front();
  }
  if (glyph_entries_.size() >= kCachedGlyphSets) {
    if (painted_glyphs_ == &glyph_entries_.back()) painted_glyphs_ = nullptr;
    glyph_entries_.pop_back();
  }
  GlyphEntry& entry = glyph_entries_.emplace_front();
  entry.font_handle = font_handle;
  entry.max_cell = max_cell;
  entry.atlas = make_atlas(platform_.font(font_handle)->glyphs_fitting(max_cell, smooth_));
  return entry;
}

GridPlacement Window::image_placement(int width_px, int height_px) const {
  return centred_grid(width_px, height_px, image_->width_px(), image_->height_px());
}

PaintedRows Window::put_image_rows(Drawable target, int width_px, int height_px,
                                   const GridPlacement& placement, int top_px, int bottom_px) {
  const int left_px = std::max(placement.left_px, 0);
  const int right_px = std::min(placement.left_px + image_->width_px(), width_px);
  const int put_top_px = std::max(placement.top_px + top_px, 0);
  const int put_bottom_px = std::min(placement.top_px + bottom_px, height_px);
  if (left_px >= right_px || put_top_px >= put_bottom_px) return {};
  image_->put(target, gc_, left_px - placement.left_px, put_top_px - placement.top_px, left_px,
              put_top_px, right_px - left_px, put_bottom_px - put_top_px);
  return {put_top_px, put_bottom_px, false};
}

Pixmap Window::frame_picture(int width_px, int height_px) {
  const Pixmap picture =
      XCreatePixmap(display_, x_window_, static_cast<unsigned>(width_px),
                    static_cast<unsigned>(height_px), static_cast<unsigned>(window_depth_));
  XSetForeground(display_, gc_, pixel_format_.pixel_of(painted_clear_));
  XFillRectangle(display_, picture, gc_, 0, 0, static_cast<unsigned>(width_px),
                 static_cast<unsigned>(height_px));
  put_image_rows(picture, width_px, height_px, image_placement(width_px, height_px), 0,
                 image_->height_px());
  return picture;
}

void Window::show_frame_as_background(int width_px, int height_px) {
  const Pixmap picture = frame_picture(width_px, height_px);
  XSetWindowBackgroundPixmap(display_, x_window_, picture);
  // The window keeps the picture for as long as it is its background.
  XFreePixmap(display_, picture);
  XFlush(display_);
  background_is_frame_ = true;
  window_background_.reset();
}

void Window::plan_warm_for_screen() {
  if (!frame_ || !image_->shared() || screen_w_px_ <= 0 || screen_h_px_ <= 0) return;
  // A window that fills the screen (maximised, full screen) shows the
  // largest picture of the grid there is to be ready for. Its cells are
  // about the font's own scaled to the screen's cell box: an estimate,
  // which spares drawing the glyphs at that size only to learn their cell.
  const TextFrame& text = frame_->text;
  const CellSize box = cell_box(screen_w_px_, screen_h_px_, text.cols, text.rows);
  const CellSize natural = platform_.font(frame_->font_handle)->natural_glyphs()->cell();
  const double scale = std::min(static_cast<double>(box.width_px) / natural.width_px,
                                static_cast<double>(box.height_px) / natural.height_px);
  const auto scaled = [scale](int natural_px, int box_px) {
    return std::min(box_px, static_cast<int>(std::ceil(natural_px * scale)));
  };
  image_->plan_warm(static_cast<std::size_t>(text.cols) * scaled(natural.width_px, box.width_px) *
                    text.rows * scaled(natural.height_px, box.height_px) * kBytesPerPixel);
}

void Window::set_window_background(const Rgb& color) {
  if (window_background_ == color && !background_is_frame_) return;
  window_background_ = color;
  background_is_frame_ = false;
  XSetWindowBackground(display_, x_window_, pixel_format_.pixel_of(color));
}

void Window::key(const KeyEvent& event) {
  switch (event.action) {
    case KeyAction::Push:
      platform_.push_key(event.bytes);
      if (frame_log_) {
        // The bytes the game will read, so a test can type through the
        // X server and see what reached the key ring.
        *frame_log_ << "key";
        for (const char byte : event.bytes) *frame_log_ << ' ' << int{static_cast<uint8_t>(byte)};
        *frame_log_ << '\n';
        frame_log_->flush();
      }
      break;
    case KeyAction::EndProgram:
      closed_by_user_ = true;
      leaving_ = true;
      break;
    case KeyAction::Ignore:
      break;
  }
}

void Window::framebuffer_resized(int width_px, int height_px) {
  window_w_px_ = width_px;
  window_h_px_ = height_px;
  resized_at_ = Clock::now();
  // The X server has filled the window with its background colour.
  put_all_wanted_ = true;
  // Whatever size came, the grid is drawn into it now (a frame already
  // painted at that size is already shown and is left as it is).
  awaited_size_.reset();
  redraw_wanted_ = true;
}

bool Window::blink_visible_at(Clock::time_point when) const {
  const double since_start_s = std::chrono::duration<double>(when - options_.start).count();
  return static_cast<long long>(std::floor(since_start_s / kBlinkHalfPeriodS)) % 2 == 0;
}

Clock::time_point Window::next_blink_flip(Clock::time_point when) const {
  const double since_start_s = std::chrono::duration<double>(when - options_.start).count();
  const double next_s = (std::floor(since_start_s / kBlinkHalfPeriodS) + 1) * kBlinkHalfPeriodS;
  return options_.start +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(next_s));
}

PaintedRows Window::paint(int width_px, int height_px, bool whole, Clock::time_point now) {
  const TextFrame& text = frame_->text;
  GlyphEntry& glyphs =
      glyph_entry(frame_->font_handle, cell_box(width_px, height_px, text.cols, text.rows));
  const GlyphAtlas& atlas = glyphs.atlas;
  const int grid_w_px = text.cols * atlas.cell_width_px;
  const int grid_h_px = text.rows * atlas.cell_height_px;
  const bool blink_visible = blink_visible_at(now);
  build_geometry(text, atlas, blink_visible, geometry_);
  // A window of another size with the same cells shows the same picture,
  // elsewhere: nothing is painted for it.
  const bool same_layout = painted_ && image_->width_px() == grid_w_px &&
                           image_->height_px() == grid_h_px && painted_glyphs_ == &glyphs &&
                           painted_text_.cols == text.cols && painted_text_.rows == text.rows &&
                           painted_clear_ == geometry_.clear_color;
  PaintedRows rows{0, grid_h_px, true};
  if (!whole && same_layout) {
    // Only the rows whose pixels change are painted and put.
    const std::vector<bool> changed =
        rows_to_repaint(painted_text_, painted_blink_visible_, text, blink_visible, atlas);
    const auto first = std::find(changed.begin(), changed.end(), true);
    if (first == changed.end()) {
      rows = {0, 0, false};
    } else {
      const auto last = std::find(changed.rbegin(), changed.rend(), true);
      const int first_row = static_cast<int>(first - changed.begin());
      const int last_row = static_cast<int>(changed.rend() - last) - 1;
      rows = {first_row * atlas.cell_height_px, (last_row + 1) * atlas.cell_height_px, false};
    }
  } else if (!image_->resize(grid_w_px, grid_h_px)) {
    painted_ = false;
    return {0, 0, false};
  }
  if (!rows.empty()) {
    PixelSurface surface = image_->surface();
    paint_rows(geometry_, atlas, GridPlacement{}, rows.top_px, rows.bottom_px, surface);
  }
  painted_ = true;
  painted_text_ = text;
  painted_glyphs_ = &glyphs;
  painted_clear_ = geometry_.clear_color;
  painted_blink_visible_ = blink_visible;
  frame_blinks_ = frame_blinks(text, atlas);
  blink_flip_at_ = next_blink_flip(now);
  return rows;
}

void Window::update_window(const char* log_key) {
  redraw_wanted_ = false;
  if (!frame_ || window_ == nullptr) return;
  const Clock::time_point started = Clock::now();
  // The window's size is the one its last notice gave (framebuffer_resized):
  // asking the X server would wait behind whatever it is busy with, and a
  // newer size brings its own notice and another frame. The exposures that
  // come with a new size ask for nothing more than the whole picture put
  // again, which the new size gets anyway: the picture is repainted only
  // when the cells change.
  const bool whole = whole_wanted_ && !resized_at_;
  // The window shows this colour around the grid: every frame put has it
  // there, and a resize fills new room with the window's background, which
  // is this colour too.
  const Rgb clear_before = painted_clear_;
  const PaintedRows painted = paint(window_w_px_, window_h_px_, whole, started);
  whole_wanted_ = false;
  if (!painted_) return;
  if (!background_is_frame_) set_window_background(painted_clear_);
  const Clock::time_point painted_at = Clock::now();
  const GridPlacement placement = image_placement(window_w_px_, window_h_px_);
  const bool moved =
      placement.left_px != put_placement_.left_px || placement.top_px != put_placement_.top_px;
  const bool has_margins = placement.left_px > 0 || placement.top_px > 0 ||
                           placement.left_px + image_->width_px() < window_w_px_ ||
                           placement.top_px + image_->height_px() < window_h_px_;
  PaintedRows put;
  if (has_margins && clear_before != painted_clear_) {
    // The colour around the grid changes with it: the X server makes the
    // whole frame in a pixmap, and one copy shows it.
    const Pixmap picture = frame_picture(window_w_px_, window_h_px_);
    XCopyArea(display_, picture, x_window_, gc_, 0, 0, static_cast<unsigned>(window_w_px_),
              static_cast<unsigned>(window_h_px_), 0, 0);
    XFreePixmap(display_, picture);
    put = {0, window_h_px_, true};
  } else if (put_all_wanted_ || moved || painted.whole) {
    put = put_image_rows(x_window_, window_w_px_, window_h_px_, placement, 0, image_->height_px());
  } else if (!painted.empty()) {
    put = put_image_rows(x_window_, window_w_px_, window_h_px_, placement, painted.top_px,
                         painted.bottom_px);
  }
  put_all_wanted_ = false;
  put_placement_ = placement;
  if (!put.empty()) XFlush(display_);
  if (!frame_log_) {
    resized_at_.reset();
    return;
  }
  // Timed to the moment the X server has shown the pixels.
  XSync(display_, False);
  const Clock::time_point ended = Clock::now();
  if (!put.empty()) {
    log_frame(log_key, started, painted_at, ended, window_w_px_, window_h_px_, put);
  }
  if (resized_at_) {
    *frame_log_ << "resized_ms " << ms_between(*resized_at_, ended) << " window " << window_w_px_
                << 'x' << window_h_px_ << '\n';
    frame_log_->flush();
    resized_at_.reset();
  }
}

void Window::log_frame(const char* key, Clock::time_point started, Clock::time_point painted,
                       Clock::time_point ended, int width_px, int height_px,
                       const PaintedRows& rows) {
  if (!frame_log_ || painted_glyphs_ == nullptr) return;
  const GlyphAtlas& atlas = painted_glyphs_->atlas;
  *frame_log_ << key << ' ' << ms_between(started, ended) << ' ' << painted_text_.cols << 'x'
              << painted_text_.rows << " paint_ms " << ms_between(started, painted) << " window "
              << width_px << 'x' << height_px << " cell " << atlas.cell_width_px << 'x'
              << atlas.cell_height_px << " font " << frame_->font_handle << " put_ms "
              << ms_between(painted, ended) << " rows_px " << rows.top_px << '-' << rows.bottom_px
              << (image_->shared() ? " shared" : " plain") << '\n';
  frame_log_->flush();
}

int Window::finish(int window_status) {
  close();
  // Closed from the window (or the window failed): every wait of the game
  // now throws ProgramExit, and the game unwinds from wherever it is; a
  // SAVE under way finishes first.
  if (!game_done()) platform_.request_close();
  game_thread_.join();
  const int game_status = game_result_.get();
  if (window_status != 0) return window_status;
  return closed_by_user_ ? 0 : game_status;
}

}  // namespace

int run_window(DesktopPlatform& platform, const std::function<int()>& game,
               const WindowOptions& options) {
  Window window(platform, options);
  // The game draws its first screen while GLFW starts up.
  window.start_game(game);
  const int window_status = window.run();
  return window.finish(window_status);
}

}  // namespace grimewell::platform::desktop
