#include "platform/desktop/window.h"

// OpenGL 1.1 from the system's headers; the few later calls are looked up
// at run time through GLX (GLFW loads no OpenGL functions).
#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glx.h>
#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>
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
// Task bars and window managers group and name windows by this class.
constexpr const char* kClassName = "Grimewell";
constexpr const char* kInstanceName = "grimewell";
// The exit status when the window cannot be shown at all.
constexpr int kWindowFailedStatus = 1;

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

// An OpenGL or GLX function of the driver by name; null when it has none.
void (*gl_function(const char* name))() {
  return glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name));
}

// Whether the display's GLX has the extension `name`.
bool glx_has_extension(Display* display, int screen, const char* name) {
  const char* extensions = glXQueryExtensionsString(display, screen);
  if (extensions == nullptr) return false;
  const std::size_t length = std::strlen(name);
  for (const char* found = std::strstr(extensions, name); found != nullptr;
       found = std::strstr(found + length, name)) {
    const bool starts_word = found == extensions || found[-1] == ' ';
    if (starts_word && (found[length] == ' ' || found[length] == '\0')) return true;
  }
  return false;
}

// A colour as a pixel of a true-colour visual: each 8-bit channel scaled
// into its mask's bits.
unsigned long pixel_of(const Visual* visual, const Rgb& color) {
  const auto channel = [](uint8_t value, unsigned long mask) -> unsigned long {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long top = mask >> shift;
    return ((value * top + 127) / 255) << shift;
  };
  return channel(color.r, visual->red_mask) | channel(color.g, visual->green_mask) |
         channel(color.b, visual->blue_mask);
}

// The OpenGL 1.5 calls the window uses beyond 1.1 (vertex buffers).
struct BufferCalls {
  PFNGLGENBUFFERSPROC gen_buffers = nullptr;
  PFNGLBINDBUFFERPROC bind_buffer = nullptr;
  PFNGLBUFFERDATAPROC buffer_data = nullptr;

  // Looks them up in the current context; false when the driver is older
  // than OpenGL 1.5 or lacks one of them.
  bool load() {
    int major = 0;
    int minor = 0;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version == nullptr || std::sscanf(version, "%d.%d", &major, &minor) != 2) return false;
    if (major < 1 || (major == 1 && minor < 5)) return false;
    gen_buffers = reinterpret_cast<PFNGLGENBUFFERSPROC>(gl_function("glGenBuffers"));
    bind_buffer = reinterpret_cast<PFNGLBINDBUFFERPROC>(gl_function("glBindBuffer"));
    buffer_data = reinterpret_cast<PFNGLBUFFERDATAPROC>(gl_function("glBufferData"));
    return gen_buffers != nullptr && bind_buffer != nullptr && buffer_data != nullptr;
  }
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
  void refresh_wanted() { redraw_wanted_ = true; }
  void key(const KeyEvent& event);

 private:
  bool open();
  // Shows the window with its first frame painted without OpenGL; false
  // when the window's visual is not one it can paint.
  bool show_painted_frame();
  // Makes an OpenGL context of the window's own visual current; false when
  // GLX has none for it.
  bool make_own_context();
  void swap_buffers();
  void close();
  void wait_for_events();
  void take_game_updates();
  void apply_window_changes(const WindowChanges& changes);
  void take_frame(std::shared_ptr<const PublishedFrame> frame);
  CellSize opening_size(int cols, int rows, int32_t font_handle);
  // A font's glyphs at a cell size, from the cache or made anew (without
  // its texture, which upload_texture makes).
  GlyphTexture& glyph_texture(int32_t font_handle, CellSize max_cell);
  void upload_texture(GlyphTexture& glyphs);
  void clear_glyph_textures();
  // Gives the X window the colour the frame clears to, so that what the
  // X server shows before a frame (at the map, in the new part of a grown
  // window) is the screen's background and never black.
  void set_window_background(const Rgb& color);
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
  bool glfw_ready_ = false;
  GLFWwindow* window_ = nullptr;
  // The window's OpenGL context when the window made it itself; null when
  // GLFW made it.
  GLXContext own_context_ = nullptr;
  BufferCalls gl_;
  Display* display_ = nullptr;
  ::Window x_window_ = 0;
  GLXDrawable drawable_ = 0;
  PFNGLXCOPYSUBBUFFERMESAPROC copy_sub_buffer_ = nullptr;
  bool software_renderer_ = false;
  std::optional<Rgb> window_background_;
  bool leaving_ = false;
  bool redraw_wanted_ = false;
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
    if (redraw_wanted_ && !awaited_size_) {
      draw_full();
    } else if (frame_blinks_ && now >= blink_flip_at_) {
      draw_blink();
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
  glfwWindowHint(GLFW_DEPTH_BITS, 0);
  glfwWindowHint(GLFW_STENCIL_BITS, 0);
  glfwWindowHintString(GLFW_X11_CLASS_NAME, kClassName);
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, kInstanceName);
  const std::string title = cp437_to_utf8(changes.title.value_or("Grimewell"));
  // The context is made for the window's own (the screen's default) visual
  // with one glXChooseFBConfig: GLFW looks at every attribute of every
  // framebuffer configuration, which with Mesa costs about 20 ms at start.
  glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
  window_ = glfwCreateWindow(size.width_px, size.height_px, title.c_str(), nullptr, nullptr);
  if (window_ == nullptr) return false;
  display_ = glfwGetX11Display();
  x_window_ = glfwGetX11Window(window_);
  if (changes.icon) apply_icon(window_);
  // Loading the OpenGL driver and building its shaders takes most of the
  // start (Mesa's llvmpipe: about 40 ms), so the first frame is painted
  // without it and the window shown with it at once; OpenGL draws every
  // frame from the next on.
  bool shown = show_painted_frame();
  if (!make_own_context()) {
    // GLX has no configuration for the window's visual: GLFW chooses the
    // visual, which needs a new window.
    glfwDestroyWindow(window_);
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_API);
    window_ = glfwCreateWindow(size.width_px, size.height_px, title.c_str(), nullptr, nullptr);
    if (window_ == nullptr) return false;
    glfwMakeContextCurrent(window_);
    x_window_ = glfwGetX11Window(window_);
    window_background_.reset();
    if (changes.icon) apply_icon(window_);
    shown = false;
  }
  glfwSetWindowUserPointer(window_, this);
  if (!gl_.load()) {
    std::fprintf(stderr, "grimewell: OpenGL 1.5 is needed to draw the window\n");
    return false;
  }
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  software_renderer_ = renderer != nullptr && (std::strstr(renderer, "llvmpipe") != nullptr ||
                                               std::strstr(renderer, "softpipe") != nullptr);
  drawable_ = glXGetCurrentDrawable();
  // With a way to show part of the back buffer, a blink redraws and shows
  // only the cells that blink instead of the whole grid.
  if (glx_has_extension(display_, DefaultScreen(display_), "GLX_MESA_copy_sub_buffer")) {
    copy_sub_buffer_ =
        reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(gl_function("glXCopySubBufferMESA"));
  }
  gl_.gen_buffers(2, buffers_);
  glDisable(GL_DEPTH_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glfwSetFramebufferSizeCallback(window_, framebuffer_size_cb);
  glfwSetWindowRefreshCallback(window_, refresh_cb);
  glfwSetCharCallback(window_, char_cb);
  glfwSetKeyCallback(window_, key_cb);

  draw_full();
  if (!shown) {
    // The frame above, swapped into the unmapped window, may have been
    // dropped: it is drawn again once the window is shown.
    glfwShowWindow(window_);
    draw_full();
  }
  if (frame_log_) *frame_log_ << "shown_ms " << ms_between(options_.start, Clock::now()) << '\n';
  return true;
}

bool Window::show_painted_frame() {
  if (!frame_) return false;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display_, x_window_, &attributes) == 0) return false;
  Visual* visual = attributes.visual;
  const int screen = XScreenNumberOfScreen(attributes.screen);
  // Painted as 32-bit pixels of a true-colour visual, through the screen's
  // own graphics context; anything else waits for OpenGL.
  if (visual == nullptr || visual->c_class != TrueColor ||
      attributes.depth != DefaultDepth(display_, screen)) {
    return false;
  }
  const TextFrame& text = frame_->text;
  GlyphTexture& glyphs = glyph_texture(frame_->font_handle,
                                       cell_box(window_w_px_, window_h_px_, text.cols, text.rows));
  const GlyphAtlas& atlas = glyphs.atlas;
  placement_ = centred_grid(window_w_px_, window_h_px_, text.cols * atlas.cell_width_px,
                            text.rows * atlas.cell_height_px);
  build_geometry(text, atlas, blink_visible_at(Clock::now()), geometry_);
  const std::vector<Rgb> colors =
      paint_frame(geometry_, atlas, window_w_px_, window_h_px_, placement_);
  std::vector<uint32_t> pixels(colors.size());
  std::transform(colors.begin(), colors.end(), pixels.begin(), [visual](const Rgb& color) {
    return static_cast<uint32_t>(pixel_of(visual, color));
  });
  XImage* image =
      XCreateImage(display_, visual, static_cast<unsigned>(attributes.depth), ZPixmap, 0,
                   reinterpret_cast<char*>(pixels.data()), static_cast<unsigned>(window_w_px_),
                   static_cast<unsigned>(window_h_px_), 32, 0);
  if (image == nullptr) return false;
  const bool usable = image->bits_per_pixel == 32;
  if (usable) {
    // The pixels are in this machine's byte order; Xlib converts them.
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    set_window_background(geometry_.clear_color);
    // Shown first and painted right after: pixels put into a window that
    // is not mapped yet are lost, and a window manager maps it in its own
    // time (glfwShowWindow waits for that). Meanwhile the window shows its
    // background colour.
    glfwShowWindow(window_);
    XPutImage(display_, x_window_, DefaultGC(display_, screen), image, 0, 0, 0, 0,
              static_cast<unsigned>(window_w_px_), static_cast<unsigned>(window_h_px_));
    XFlush(display_);
  }
  image->data = nullptr;  // the pixels belong to the vector
  XDestroyImage(image);
  if (usable && frame_log_) {
    *frame_log_ << "painted_ms " << ms_between(options_.start, Clock::now()) << '\n';
  }
  return usable;
}

bool Window::make_own_context() {
  display_ = glfwGetX11Display();
  x_window_ = glfwGetX11Window(window_);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display_, x_window_, &attributes) == 0) return false;
  const VisualID visual_id = XVisualIDFromVisual(attributes.visual);
  const int screen = XScreenNumberOfScreen(attributes.screen);
  const int wanted[] = {GLX_X_RENDERABLE,
                        True,
                        GLX_DRAWABLE_TYPE,
                        GLX_WINDOW_BIT,
                        GLX_RENDER_TYPE,
                        GLX_RGBA_BIT,
                        GLX_DOUBLEBUFFER,
                        True,
                        GLX_RED_SIZE,
                        8,
                        GLX_GREEN_SIZE,
                        8,
                        GLX_BLUE_SIZE,
                        8,
                        None};
  int count = 0;
  GLXFBConfig* configs = glXChooseFBConfig(display_, screen, wanted, &count);
  GLXFBConfig chosen = nullptr;
  for (int i = 0; i < count && chosen == nullptr; ++i) {
    int config_visual = 0;
    if (glXGetFBConfigAttrib(display_, configs[i], GLX_VISUAL_ID, &config_visual) == Success &&
        static_cast<VisualID>(config_visual) == visual_id) {
      chosen = configs[i];
    }
  }
  if (configs != nullptr) XFree(configs);
  if (chosen == nullptr) return false;
  own_context_ = glXCreateNewContext(display_, chosen, GLX_RGBA_TYPE, nullptr, True);
  if (own_context_ == nullptr) return false;
  if (glXMakeCurrent(display_, x_window_, own_context_) != True) {
    glXDestroyContext(display_, own_context_);
    own_context_ = nullptr;
    return false;
  }
  return true;
}

void Window::swap_buffers() {
  if (own_context_ != nullptr) {
    glXSwapBuffers(display_, x_window_);
  } else {
    glfwSwapBuffers(window_);
  }
}

void Window::close() {
  // No more wake-ups from the game thread: GLFW is about to go.
  platform_.set_frame_listener(nullptr);
  if (window_ != nullptr) {
    clear_glyph_textures();
    if (own_context_ != nullptr) {
      glXMakeCurrent(display_, None, nullptr);
      glXDestroyContext(display_, own_context_);
      own_context_ = nullptr;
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
  if (redraw_wanted_ && !awaited_size_) {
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
    clear_glyph_textures();
    redraw_wanted_ = true;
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
  // The blink redraws cells of the frame drawn last; a new one is drawn whole first.
  frame_blinks_ = false;
  redraw_wanted_ = true;
  const FittedGrid grid{frame_->text.cols, frame_->text.rows, frame_->font_handle};
  if (grid == fitted_) return;
  fitted_ = grid;
  const CellSize size = opening_size(grid.cols, grid.rows, grid.font_handle);
  if (size.width_px == window_w_px_ && size.height_px == window_h_px_) return;
  // The new grid is drawn as soon as the window has its size, in the same
  // pass of the loop that learns of it.
  glfwSetWindowSize(window_, size.width_px, size.height_px);
  awaited_size_ = size;
  awaited_until_ = Clock::now() + kResizeWait;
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
    if (oldest.texture != 0) glDeleteTextures(1, &oldest.texture);
    glyph_textures_.pop_back();
  }
  GlyphTexture& entry = glyph_textures_.emplace_front();
  entry.font_handle = font_handle;
  entry.max_cell = max_cell;
  entry.atlas = make_atlas(platform_.font(font_handle)->glyphs_fitting(max_cell, smooth_));
  return entry;
}

void Window::upload_texture(GlyphTexture& glyphs) {
  if (glyphs.texture != 0) return;
  // Every texel lands on one screen pixel: the glyphs are made at the size
  // shown, so no filtering is wanted.
  glGenTextures(1, &glyphs.texture);
  glBindTexture(GL_TEXTURE_2D, glyphs.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, glyphs.atlas.width_px, glyphs.atlas.height_px, 0,
               GL_ALPHA, GL_UNSIGNED_BYTE, glyphs.atlas.coverage.data());
}

void Window::clear_glyph_textures() {
  for (GlyphTexture& entry : glyph_textures_) {
    if (entry.texture != 0) glDeleteTextures(1, &entry.texture);
  }
  glyph_textures_.clear();
  drawn_glyphs_ = nullptr;
}

void Window::set_window_background(const Rgb& color) {
  if (window_background_ == color) return;
  window_background_ = color;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display_, x_window_, &attributes) == 0) return;
  const Visual* visual = attributes.visual;
  if (visual == nullptr || (visual->c_class != TrueColor && visual->c_class != DirectColor)) return;
  XSetWindowBackground(display_, x_window_, pixel_of(visual, color));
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
  // Whatever size came, the grid is drawn into it now.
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

void Window::resize_buffers() {
  // Mesa's software renderer looks up the window's size only after a swap:
  // the first frame after a resize would be drawn at the old size. A swap
  // first, of a back buffer that still holds the frame on screen (that
  // renderer keeps it), changes nothing to see and sets the new size.
  // (The first frame needs none: the window was made at its size.)
  if (software_renderer_ && buffers_w_px_ > 0) swap_buffers();
  glViewport(0, 0, window_w_px_, window_h_px_);
  buffers_w_px_ = window_w_px_;
  buffers_h_px_ = window_h_px_;
}

void Window::draw_full() {
  redraw_wanted_ = false;
  if (!frame_ || window_ == nullptr) return;
  const Clock::time_point started = Clock::now();
  // The window may have a new size whose notice has not come yet.
  glfwGetFramebufferSize(window_, &window_w_px_, &window_h_px_);
  if (window_w_px_ != buffers_w_px_ || window_h_px_ != buffers_h_px_) resize_buffers();
  const TextFrame& text = frame_->text;
  GlyphTexture& glyphs = glyph_texture(frame_->font_handle,
                                       cell_box(window_w_px_, window_h_px_, text.cols, text.rows));
  upload_texture(glyphs);
  drawn_glyphs_ = &glyphs;
  const GlyphAtlas& atlas = glyphs.atlas;
  placement_ = centred_grid(window_w_px_, window_h_px_, text.cols * atlas.cell_width_px,
                            text.rows * atlas.cell_height_px);
  drawn_blink_visible_ = blink_visible_at(started);
  frame_blinks_ = frame_blinks(text, atlas);
  blink_flip_at_ = next_blink_flip(started);
  build_geometry(text, atlas, drawn_blink_visible_, geometry_);
  set_window_background(geometry_.clear_color);
  const Clock::time_point built = Clock::now();

  draw(glyphs, /*clear=*/true);
  if (frame_log_) glFinish();
  const Clock::time_point drawn = Clock::now();
  swap_buffers();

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
  int width_px = 0;
  int height_px = 0;
  glfwGetFramebufferSize(window_, &width_px, &height_px);
  if (copy_sub_buffer_ == nullptr || width_px != window_w_px_ || height_px != window_h_px_) {
    // Without a way to show part of the back buffer, or in a window whose
    // size changed, the frame is drawn whole.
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
    gl_.bind_buffer(GL_ARRAY_BUFFER, buffers_[0]);
    gl_.buffer_data(GL_ARRAY_BUFFER,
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
    gl_.bind_buffer(GL_ARRAY_BUFFER, buffers_[1]);
    gl_.buffer_data(GL_ARRAY_BUFFER,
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
  gl_.bind_buffer(GL_ARRAY_BUFFER, 0);
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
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
  // The game draws its first screen while GLFW and OpenGL start up.
  window.start_game(game);
  const int window_status = window.run();
  return window.finish(window_status);
}

}  // namespace grimewell::platform::desktop
