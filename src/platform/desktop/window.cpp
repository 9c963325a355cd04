#include "platform/desktop/window.h"

// GLEW before any other OpenGL header.
#include <GL/glew.h>
// freeglut and GLX after GLEW.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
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
#include "platform/desktop/icon.h"
#include "platform/desktop/keys.h"
#include "platform/desktop/text_geometry.h"

namespace grimewell::platform::desktop {

namespace {

using Clock = std::chrono::steady_clock;

// Blinking text is shown and hidden for this long each, about 2 Hz.
constexpr double kBlinkHalfPeriodS = 0.25;
// How long a closed window waits for the game thread to unwind.
constexpr auto kShutdownGrace = std::chrono::milliseconds(300);
// How long the window waits for the game's first screen before it opens
// anyway (a game that never waits would otherwise never be seen).
constexpr auto kFirstFrameWait = std::chrono::seconds(5);
// How long a new grid waits for the window to take its size; a window
// manager may refuse or change the size, and then the grid is drawn into
// whatever size the window has.
constexpr auto kResizeWait = std::chrono::milliseconds(500);
// Glyph sets kept for sizes recently shown (a hand resize passes many).
constexpr std::size_t kCachedGlyphSets = 4;

double ms_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// One font's glyphs at one cell size, as a texture.
struct GlyphTexture {
  int32_t font_handle = 0;
  CellSize max_cell;
  GlyphAtlas atlas;
  GLuint texture = 0;
};

// The eventfd the game thread writes to when it has something new for the
// window; the window's loop waits on it next to the X connection.
class WakeFd {
 public:
  WakeFd() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
  ~WakeFd() {
    if (fd_ >= 0) close(fd_);
  }
  WakeFd(const WakeFd&) = delete;
  WakeFd& operator=(const WakeFd&) = delete;

  int fd() const { return fd_; }
  void wake() const {
    const uint64_t one = 1;
    // A full counter already wakes the window: nothing is lost.
    [[maybe_unused]] const ssize_t written = write(fd_, &one, sizeof one);
  }
  void drain() const {
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = read(fd_, &count, sizeof count);
  }

 private:
  int fd_ = -1;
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

  void init(int& argc, char** argv);
  void start_game(const std::function<int()>& game);
  // Opens the window once the game has shown its first screen, and runs the
  // window until the game ends or the window is closed.
  void run();
  int finish();

  // GLUT callbacks, reached through the window's user data.
  void display();
  void reshape(int width_px, int height_px);
  void key(const KeyEvent& event);
  void closed();

 private:
  void open();
  void wait_for_events();
  void take_game_updates();
  void apply_window_changes(const WindowChanges& changes);
  void set_window_name(const std::string& title);
  void take_frame(std::shared_ptr<const PublishedFrame> frame);
  CellSize opening_size(int cols, int rows, int32_t font_handle);
  GlyphTexture& glyph_texture(int32_t font_handle, CellSize max_cell);
  void clear_glyph_textures();
  // Takes the window's size from the X server; true when it changed.
  bool sync_window_size();
  void resize_buffers();
  void draw_full();
  void draw_blink();
  void draw(const GlyphTexture& glyphs, bool clear);
  // Shows part of the back buffer (needs copy_sub_buffer_).
  void present_part(const PixelRect& rect);
  bool blink_visible_at(Clock::time_point when) const;
  Clock::time_point next_blink_flip(Clock::time_point when) const;
  std::optional<Clock::time_point> next_deadline() const;
  bool game_done() const {
    return game_result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  DesktopPlatform& platform_;
  WindowOptions options_;
  WakeFd wake_;
  Display* display_ = nullptr;
  GLXDrawable drawable_ = 0;
  PFNGLXCOPYSUBBUFFERMESAPROC copy_sub_buffer_ = nullptr;
  bool software_renderer_ = false;
  int window_id_ = 0;
  bool window_open_ = false;
  bool leaving_ = false;
  int window_w_px_ = 0;
  int window_h_px_ = 0;
  // The size OpenGL's buffers were last made for.
  int buffers_w_px_ = 0;
  int buffers_h_px_ = 0;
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

  // What the last full frame drew, for the blink's partial redraws.
  GlyphTexture* drawn_glyphs_ = nullptr;
  GridPlacement placement_;
  bool frame_blinks_ = false;
  bool drawn_blink_visible_ = true;
  Clock::time_point blink_flip_at_;

  std::list<GlyphTexture> glyph_textures_;  // most recently used first
  TextGeometry geometry_;
  GLuint buffers_[2] = {0, 0};
  std::unique_ptr<std::ofstream> frame_log_;
  bool first_frame_drawn_ = false;

  std::thread game_thread_;
  // Becomes ready with the game's exit status when the game thread ends.
  std::future<int> game_result_;
  bool closed_by_user_ = false;
};

Window* current_window() { return static_cast<Window*>(glutGetWindowData()); }

void display_cb() { current_window()->display(); }
void reshape_cb(int w, int h) { current_window()->reshape(w, h); }
void keyboard_cb(unsigned char c, int, int) { current_window()->key(key_from_char(c)); }
void special_cb(int k, int, int) { current_window()->key(key_from_special(k)); }
void close_cb() { current_window()->closed(); }

void Window::init(int& argc, char** argv) {
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
  platform_.set_frame_listener([this] { wake_.wake(); });
  // Whatever the game published before the listener was set is seen by
  // the first look of the loop.
  wake_.wake();
}

void Window::start_game(const std::function<int()>& game) {
  std::packaged_task<int()> task(game);
  game_result_ = task.get_future();
  game_thread_ = std::thread([this, task = std::move(task)]() mutable {
    task();
    // The last screen (an error message, say) still shows until the
    // window goes.
    platform_.publish_frame();
    wake_.wake();
  });
}

void Window::run() {
  // The window opens at the size of the game's first screen, with that
  // screen: never a default grid first and the real one later.
  const Clock::time_point waited = Clock::now();
  platform_.wait_for_first_frame(kFirstFrameWait);
  if (game_done()) return;
  const Clock::time_point screen_ready = Clock::now();
  open();
  if (frame_log_) {
    *frame_log_ << "start_ms window_thread_ready " << ms_between(options_.start, waited)
                << " first_screen " << ms_between(options_.start, screen_ready) << " window_open "
                << ms_between(options_.start, Clock::now()) << '\n';
  }
  while (!leaving_) {
    wait_for_events();
    wake_.drain();
    if (game_done()) break;
    take_game_updates();
    // X events, then GLUT's callbacks and pending redraws.
    glutMainLoopEvent();
    if (leaving_) break;
    const Clock::time_point now = Clock::now();
    if (awaited_size_ && now >= awaited_until_) {
      awaited_size_.reset();
      draw_full();
    }
    if (frame_blinks_ && now >= blink_flip_at_) draw_blink();
  }
  if (window_open_) {
    window_open_ = false;
    clear_glyph_textures();
    glutDestroyWindow(window_id_);
  }
  glutExit();
}

void Window::open() {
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
  const CellSize size = opening_size(cols, rows, font_handle);
  glutInitWindowSize(size.width_px, size.height_px);
  window_w_px_ = size.width_px;
  window_h_px_ = size.height_px;
  // freeglut maps the window here and waits until it is mapped.
  window_id_ = glutCreateWindow(changes.title ? changes.title->c_str() : "Grimewell");
  window_open_ = true;
  glutSetWindowData(this);
  glewExperimental = GL_TRUE;
  if (glewInit() != GLEW_OK || !GLEW_VERSION_1_5) {
    std::fprintf(stderr, "grimewell: OpenGL 1.5 is needed to draw the window\n");
    std::exit(1);
  }
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  software_renderer_ = renderer != nullptr && (std::strstr(renderer, "llvmpipe") != nullptr ||
                                               std::strstr(renderer, "softpipe") != nullptr);
  display_ = glXGetCurrentDisplay();
  drawable_ = glXGetCurrentDrawable();
  // With a way to show part of the back buffer, a blink redraws and shows
  // only the cells that blink instead of the whole grid.
  const char* extensions = glXQueryExtensionsString(display_, DefaultScreen(display_));
  if (extensions != nullptr && std::strstr(extensions, "GLX_MESA_copy_sub_buffer") != nullptr) {
    copy_sub_buffer_ = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
  }
  // Task bars and window managers group and name windows by their class.
  XClassHint class_hint{};
  std::string res_name = "grimewell";
  std::string res_class = "Grimewell";
  class_hint.res_name = res_name.data();
  class_hint.res_class = res_class.data();
  XSetClassHint(display_, drawable_, &class_hint);
  apply_window_changes(changes);

  glGenBuffers(2, buffers_);
  glDisable(GL_DEPTH_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glutDisplayFunc(display_cb);
  glutReshapeFunc(reshape_cb);
  glutKeyboardFunc(keyboard_cb);
  glutSpecialFunc(special_cb);
  glutCloseFunc(close_cb);
  fitted_ = {cols, rows, font_handle};
  frame_ = std::move(frame);
}

void Window::wait_for_events() {
  // Events Xlib has already read would not wake poll().
  if (XPending(display_) > 0) return;
  int timeout_ms = -1;  // nothing due: sleep until an event or the game
  if (const std::optional<Clock::time_point> deadline = next_deadline()) {
    const double ms = std::ceil(ms_between(Clock::now(), *deadline));
    timeout_ms = static_cast<int>(std::clamp(ms, 0.0, 60000.0));
  }
  pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {wake_.fd(), POLLIN, 0}};
  poll(fds, 2, timeout_ms);
}

std::optional<Clock::time_point> Window::next_deadline() const {
  std::optional<Clock::time_point> deadline;
  if (awaited_size_) deadline = awaited_until_;
  if (frame_blinks_ && (!deadline || blink_flip_at_ < *deadline)) deadline = blink_flip_at_;
  return deadline;
}

void Window::take_game_updates() {
  apply_window_changes(platform_.take_window_changes());
  std::shared_ptr<const PublishedFrame> frame = platform_.latest_frame();
  if (frame && (!frame_ || frame->serial != frame_->serial)) take_frame(std::move(frame));
}

void Window::apply_window_changes(const WindowChanges& changes) {
  if (changes.title) set_window_name(*changes.title);
  if (changes.icon) apply_icon();
  if (changes.smooth && *changes.smooth != smooth_) {
    smooth_ = *changes.smooth;
    clear_glyph_textures();
    glutPostRedisplay();
  }
}

void Window::set_window_name(const std::string& title) {
  glutSetWindowTitle(title.c_str());
  // The title bar of a modern window manager reads the UTF-8 name.
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  const std::string name = cp437_to_utf8(title);
  for (const char* property : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
    XChangeProperty(display_, drawable_, XInternAtom(display_, property, False), utf8, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(name.data()),
                    static_cast<int>(name.size()));
  }
  XFlush(display_);
}

CellSize Window::opening_size(int cols, int rows, int32_t font_handle) {
  // The grid at its font's own size when the screen has room for it, else
  // at the largest whole-pixel cells that fit in the screen's usable part.
  const CellSize cell =
      opening_cell(*platform_.font(font_handle), cols, rows, glutGet(GLUT_SCREEN_WIDTH),
                   glutGet(GLUT_SCREEN_HEIGHT), smooth_);
  return {cols * cell.width_px, rows * cell.height_px};
}

void Window::take_frame(std::shared_ptr<const PublishedFrame> frame) {
  frame_ = std::move(frame);
  // The blink redraws cells of the frame drawn last; a new one is drawn whole first.
  frame_blinks_ = false;
  const FittedGrid grid{frame_->text.cols, frame_->text.rows, frame_->font_handle};
  if (grid != fitted_) {
    fitted_ = grid;
    const CellSize size = opening_size(grid.cols, grid.rows, grid.font_handle);
    if (size.width_px != window_w_px_ || size.height_px != window_h_px_) {
      glutReshapeWindow(size.width_px, size.height_px);
      awaited_size_ = size;
      awaited_until_ = Clock::now() + kResizeWait;
      return;
    }
  }
  glutPostRedisplay();
}

GlyphTexture& Window::glyph_texture(int32_t font_handle, CellSize max_cell) {
  const auto found =
      std::find_if(glyph_textures_.begin(), glyph_textures_.end(), [&](const GlyphTexture& entry) {
        return entry.font_handle == font_handle && entry.max_cell == max_cell;
      });
  if (found != glyph_textures_.end()) {
    glyph_textures_.splice(glyph_textures_.begin(), glyph_textures_, found);
    return glyph_textures_.front();
  }
  if (glyph_textures_.size() >= kCachedGlyphSets) {
    GlyphTexture& oldest = glyph_textures_.back();
    if (drawn_glyphs_ == &oldest) drawn_glyphs_ = nullptr;
    glDeleteTextures(1, &oldest.texture);
    glyph_textures_.pop_back();
  }
  GlyphTexture& entry = glyph_textures_.emplace_front();
  entry.font_handle = font_handle;
  entry.max_cell = max_cell;
  entry.atlas = make_atlas(platform_.font(font_handle)->glyphs_fitting(max_cell, smooth_));
  // Every texel lands on one screen pixel: the glyphs are made at the size
  // shown, so no filtering is wanted.
  glGenTextures(1, &entry.texture);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, entry.atlas.width_px, entry.atlas.height_px, 0,
               GL_ALPHA, GL_UNSIGNED_BYTE, entry.atlas.coverage.data());
  return entry;
}

void Window::clear_glyph_textures() {
  for (GlyphTexture& entry : glyph_textures_) glDeleteTextures(1, &entry.texture);
  glyph_textures_.clear();
  drawn_glyphs_ = nullptr;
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

void Window::closed() {
  // freeglut destroys the window after this returns.
  closed_by_user_ = true;
  leaving_ = true;
  window_open_ = false;
  drawn_glyphs_ = nullptr;
}

void Window::reshape(int width_px, int height_px) {
  window_w_px_ = width_px;
  window_h_px_ = height_px;
  // Whatever size came, the grid is drawn into it now (freeglut redraws
  // after every reshape).
  awaited_size_.reset();
}

void Window::display() {
  if (awaited_size_) return;  // the grid waits for its window size
  draw_full();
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

bool Window::sync_window_size() {
  ::Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (XGetGeometry(display_, drawable_, &root, &x, &y, &width, &height, &border, &depth) == 0) {
    return false;
  }
  if (static_cast<int>(width) == window_w_px_ && static_cast<int>(height) == window_h_px_) {
    return false;
  }
  window_w_px_ = static_cast<int>(width);
  window_h_px_ = static_cast<int>(height);
  return true;
}

void Window::resize_buffers() {
  // Mesa's software renderer looks up the window's size only after a swap:
  // the first frame after a resize would be drawn at the old size. A swap
  // first, of a back buffer that still holds the frame on screen (that
  // renderer keeps it), changes nothing to see and sets the new size.
  // (The first frame needs none: the window was made at its size.)
  if (software_renderer_ && buffers_w_px_ > 0) glutSwapBuffers();
  glViewport(0, 0, window_w_px_, window_h_px_);
  buffers_w_px_ = window_w_px_;
  buffers_h_px_ = window_h_px_;
}

void Window::draw_full() {
  if (!frame_ || !window_open_) return;
  const Clock::time_point started = Clock::now();
  // The window may have a new size whose notice has not come yet.
  sync_window_size();
  if (window_w_px_ != buffers_w_px_ || window_h_px_ != buffers_h_px_) resize_buffers();
  const TextFrame& text = frame_->text;
  GlyphTexture& glyphs = glyph_texture(frame_->font_handle,
                                       cell_box(window_w_px_, window_h_px_, text.cols, text.rows));
  drawn_glyphs_ = &glyphs;
  const GlyphAtlas& atlas = glyphs.atlas;
  placement_ = centred_grid(window_w_px_, window_h_px_, text.cols * atlas.cell_width_px,
                            text.rows * atlas.cell_height_px);
  drawn_blink_visible_ = blink_visible_at(started);
  frame_blinks_ = frame_blinks(text, atlas);
  blink_flip_at_ = next_blink_flip(started);
  build_geometry(text, atlas, drawn_blink_visible_, geometry_);
  const Clock::time_point built = Clock::now();

  draw(glyphs, /*clear=*/true);
  if (frame_log_) glFinish();
  const Clock::time_point drawn = Clock::now();
  glutSwapBuffers();

  if (frame_log_) {
    const Clock::time_point ended = Clock::now();
    if (!first_frame_drawn_) {
      *frame_log_ << "first_frame_ms " << ms_between(options_.start, ended) << '\n';
    }
    *frame_log_ << "draw_ms " << ms_between(started, ended) << ' ' << text.cols << 'x' << text.rows
                << " geometry_ms " << ms_between(started, built) << " window " << window_w_px_
                << 'x' << window_h_px_ << " cell " << atlas.cell_width_px << 'x'
                << atlas.cell_height_px << " font " << frame_->font_handle << " swap_ms "
                << ms_between(drawn, ended) << '\n';
    frame_log_->flush();
  }
  first_frame_drawn_ = true;
}

void Window::draw_blink() {
  const Clock::time_point started = Clock::now();
  const bool visible = blink_visible_at(started);
  blink_flip_at_ = next_blink_flip(started);
  if (visible == drawn_blink_visible_ || drawn_glyphs_ == nullptr || awaited_size_) return;
  if (copy_sub_buffer_ == nullptr || sync_window_size()) {
    // Without a way to show part of the back buffer, every frame is whole.
    draw_full();
    return;
  }
  drawn_blink_visible_ = visible;
  const std::vector<PixelRect> runs =
      build_blink_geometry(frame_->text, drawn_glyphs_->atlas, visible, geometry_);
  if (runs.empty()) return;
  draw(*drawn_glyphs_, /*clear=*/false);
  for (const PixelRect& run : runs) {
    present_part(
        {placement_.left_px + run.left, placement_.top_px + run.top, run.width, run.height});
  }
  if (frame_log_) {
    glFinish();
    *frame_log_ << "blink_ms " << ms_between(started, Clock::now()) << " runs " << runs.size()
                << '\n';
    frame_log_->flush();
  }
}

void Window::present_part(const PixelRect& rect) {
  // Clipped to the window; GLX counts rows from the bottom.
  const int left = std::max(0, rect.left);
  const int top = std::max(0, rect.top);
  const int right = std::min(window_w_px_, rect.left + rect.width);
  const int bottom = std::min(window_h_px_, rect.top + rect.height);
  if (right <= left || bottom <= top) return;
  copy_sub_buffer_(display_, drawable_, left, window_h_px_ - bottom, right - left, bottom - top);
}

void Window::draw(const GlyphTexture& glyphs, bool clear) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, window_w_px_, window_h_px_, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Whole pixels, so that every texel of the atlas meets one screen pixel.
  glTranslatef(static_cast<GLfloat>(placement_.left_px), static_cast<GLfloat>(placement_.top_px),
               0.0f);
  if (clear) {
    // The clear paints the most common background, also into the spare
    // space around the grid; the runs of other colours go over it.
    const Rgb color = geometry_.clear_color;
    glClearColor(static_cast<GLfloat>(color.r) / 255.0f, static_cast<GLfloat>(color.g) / 255.0f,
                 static_cast<GLfloat>(color.b) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);

  // Draw call 1: the background runs.
  if (!geometry_.backgrounds.empty()) {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry_.backgrounds.size() * sizeof(ColorVertex)),
                 geometry_.backgrounds.data(), GL_STREAM_DRAW);
    glVertexPointer(2, GL_FLOAT, sizeof(ColorVertex),
                    reinterpret_cast<const void*>(offsetof(ColorVertex, x)));
    glColorPointer(3, GL_UNSIGNED_BYTE, sizeof(ColorVertex),
                   reinterpret_cast<const void*>(offsetof(ColorVertex, color)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(geometry_.backgrounds.size()));
  }

  // Draw call 2: the glyphs, coloured coverage from the atlas blended over.
  if (!geometry_.glyphs.empty()) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, glyphs.texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry_.glyphs.size() * sizeof(GlyphVertex)),
                 geometry_.glyphs.data(), GL_STREAM_DRAW);
    glVertexPointer(2, GL_FLOAT, sizeof(GlyphVertex),
                    reinterpret_cast<const void*>(offsetof(GlyphVertex, x)));
    glTexCoordPointer(2, GL_FLOAT, sizeof(GlyphVertex),
                      reinterpret_cast<const void*>(offsetof(GlyphVertex, u)));
    glColorPointer(3, GL_UNSIGNED_BYTE, sizeof(GlyphVertex),
                   reinterpret_cast<const void*>(offsetof(GlyphVertex, color)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(geometry_.glyphs.size()));
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}

int Window::finish() {
  platform_.set_frame_listener(nullptr);
  if (!game_done()) {
    // Closed from the window: every wait of the game now throws ProgramExit.
    platform_.request_close();
    if (game_result_.wait_for(kShutdownGrace) != std::future_status::ready) {
      // The game is inside a step that does not wait; the user asked to end
      // at once, so do not wait for it.
      std::fflush(nullptr);
      std::_Exit(0);
    }
  }
  game_thread_.join();
  const int status = game_result_.get();
  return closed_by_user_ ? 0 : status;
}

// Mesa's software renderer (llvmpipe) shares every frame out among worker
// threads, one per core. A text grid is a small frame: waking those threads
// and waiting for them costs more than the drawing they share (a full
// 80x50 redraw took about a third longer with them under Xvfb), so unless
// the user has chosen a number, it draws in the window's own thread. Other
// drivers ignore the variable. It must be set before the driver loads and
// while no other thread runs, since setenv races with getenv.
void prefer_one_renderer_thread() { setenv("LP_NUM_THREADS", "0", /*overwrite=*/0); }

}  // namespace

int run_window(int& argc, char** argv, DesktopPlatform& platform, const std::function<int()>& game,
               const WindowOptions& options) {
  prefer_one_renderer_thread();
  Window window(platform, options);
  // The game draws its first screen while GLUT and OpenGL start up.
  window.start_game(game);
  window.init(argc, argv);
  window.run();
  return window.finish();
}

}  // namespace grimewell::platform::desktop
