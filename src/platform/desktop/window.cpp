#include "platform/desktop/window.h"

// GLEW before any other OpenGL header.
#include <GL/glew.h>
// freeglut after GLEW.
#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/desktop/icon.h"
#include "platform/desktop/keys.h"
#include "platform/desktop/text_geometry.h"

namespace grimewell::platform::desktop {

namespace {

using Clock = std::chrono::steady_clock;

// How often the window looks for changes: a timer, so an idle window sleeps
// between looks instead of spinning.
constexpr unsigned kPollMs = 25;
// Blinking text is shown and hidden for this long each, about 2 Hz.
constexpr double kBlinkHalfPeriodS = 0.25;
// How long a closed window waits for the game thread to unwind.
constexpr auto kShutdownGrace = std::chrono::milliseconds(300);

double ms_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// One font's glyphs as a texture.
struct FontTexture {
  std::shared_ptr<const GlyphSet> glyphs;
  GlyphAtlas atlas;
  GLuint texture = 0;
};

class Window {
 public:
  Window(DesktopPlatform& platform, const WindowOptions& options)
      : platform_(platform), options_(options) {
    if (const char* path = std::getenv(kFrameLogEnv); path != nullptr && *path != '\0') {
      frame_log_ = std::make_unique<std::ofstream>(path);
    }
  }

  void open(int& argc, char** argv);
  void start_game(const std::function<int()>& game);
  int finish();

  // GLUT callbacks, reached through the window's user data.
  void display();
  void reshape(int width_px, int height_px);
  void tick();
  void key(const KeyEvent& event);
  void closed();

 private:
  void apply_window_changes();
  FontTexture& font_texture(int32_t handle);
  void fit_window_to_grid(int grid_w_px, int grid_h_px);
  void draw(const TextFrame& frame, FontTexture& font);
  bool blink_visible() const;

  DesktopPlatform& platform_;
  WindowOptions options_;
  int window_id_ = 0;
  int window_w_px_ = 0;
  int window_h_px_ = 0;
  int fitted_w_px_ = 0;  // the grid size the window was last fitted to
  int fitted_h_px_ = 0;
  bool smooth_ = false;
  bool frame_has_blink_ = false;
  bool drawn_blink_visible_ = true;
  bool first_frame_drawn_ = false;
  std::map<int32_t, FontTexture> fonts_;
  TextFrame frame_;
  TextGeometry geometry_;
  GLuint buffers_[2] = {0, 0};
  std::unique_ptr<std::ofstream> frame_log_;

  bool game_done() const {
    return game_result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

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
void timer_cb(int window_id) {
  glutSetWindow(window_id);
  if (Window* window = current_window()) window->tick();
}

void Window::open(int& argc, char** argv) {
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA);
  // The grid the screen model starts with, in the built-in font; the first
  // frame fits the window to whatever the game has set by then.
  const std::shared_ptr<const GlyphSet> builtin = platform_.font_glyphs(0);
  const int cols = platform_.screen_cols();
  const int rows = platform_.screen_rows();
  glutInitWindowSize(cols * builtin->cell_width_px, rows * builtin->cell_height_px);
  window_id_ = glutCreateWindow("Grimewell");
  glutSetWindowData(this);
  glewExperimental = GL_TRUE;
  if (glewInit() != GLEW_OK || !GLEW_VERSION_1_5) {
    std::fprintf(stderr, "grimewell: OpenGL 1.5 is needed to draw the window\n");
    std::exit(1);
  }
  glGenBuffers(2, buffers_);
  glDisable(GL_DEPTH_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glutDisplayFunc(display_cb);
  glutReshapeFunc(reshape_cb);
  glutKeyboardFunc(keyboard_cb);
  glutSpecialFunc(special_cb);
  glutCloseFunc(close_cb);
  glutTimerFunc(kPollMs, timer_cb, window_id_);
}

void Window::start_game(const std::function<int()>& game) {
  std::packaged_task<int()> task(game);
  game_result_ = task.get_future();
  game_thread_ = std::thread(std::move(task));
}

int Window::finish() {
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

void Window::tick() {
  if (game_done()) {
    glutLeaveMainLoop();
    return;
  }
  apply_window_changes();
  const bool screen_dirty = platform_.take_screen_dirty();
  if (screen_dirty || (frame_has_blink_ && blink_visible() != drawn_blink_visible_)) {
    glutPostRedisplay();
  }
  glutTimerFunc(kPollMs, timer_cb, window_id_);
}

void Window::apply_window_changes() {
  WindowChanges changes = platform_.take_window_changes();
  if (changes.title) glutSetWindowTitle(changes.title->c_str());
  if (changes.icon) apply_icon();
  if (changes.smooth && *changes.smooth != smooth_) {
    smooth_ = *changes.smooth;
    const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
    for (auto& [handle, font] : fonts_) {
      glBindTexture(GL_TEXTURE_2D, font.texture);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    glutPostRedisplay();
  }
}

void Window::key(const KeyEvent& event) {
  switch (event.action) {
    case KeyAction::Push:
      platform_.push_key(event.bytes);
      break;
    case KeyAction::Break:
      closed_by_user_ = true;
      glutLeaveMainLoop();
      break;
    case KeyAction::Ignore:
      break;
  }
}

void Window::closed() {
  closed_by_user_ = true;
  glutLeaveMainLoop();
}

void Window::reshape(int width_px, int height_px) {
  window_w_px_ = width_px;
  window_h_px_ = height_px;
  glViewport(0, 0, width_px, height_px);
  glutPostRedisplay();
}

bool Window::blink_visible() const {
  const double since_start_s = std::chrono::duration<double>(Clock::now() - options_.start).count();
  return static_cast<long long>(std::floor(since_start_s / kBlinkHalfPeriodS)) % 2 == 0;
}

FontTexture& Window::font_texture(int32_t handle) {
  std::shared_ptr<const GlyphSet> glyphs = platform_.font_glyphs(handle);
  FontTexture& font = fonts_[handle];
  if (font.glyphs == glyphs) return font;
  font.glyphs = std::move(glyphs);
  font.atlas = make_atlas(*font.glyphs);
  if (font.texture == 0) glGenTextures(1, &font.texture);
  glBindTexture(GL_TEXTURE_2D, font.texture);
  const GLint filter = smooth_ ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, font.atlas.width_px, font.atlas.height_px, 0, GL_ALPHA,
               GL_UNSIGNED_BYTE, font.atlas.coverage.data());
  return font;
}

void Window::fit_window_to_grid(int grid_w_px, int grid_h_px) {
  // Only a new grid size or font resizes the window; a size the player
  // chose stays while they do not change.
  if (grid_w_px == fitted_w_px_ && grid_h_px == fitted_h_px_) return;
  fitted_w_px_ = grid_w_px;
  fitted_h_px_ = grid_h_px;
  // A grid taller than a laptop's screen is scaled down to fit it.
  const WindowSize size = fitted_window_size(grid_w_px, grid_h_px, glutGet(GLUT_SCREEN_WIDTH),
                                             glutGet(GLUT_SCREEN_HEIGHT));
  if (size.width_px != window_w_px_ || size.height_px != window_h_px_) {
    glutReshapeWindow(size.width_px, size.height_px);
  }
}

void Window::display() {
  const Clock::time_point started = Clock::now();
  int32_t font_handle = 0;
  platform_.with_screen([&](const ScreenModel& screen) {
    copy_frame(screen, frame_);
    font_handle = screen.font();
  });
  FontTexture& font = font_texture(font_handle);
  const int grid_w_px = frame_.cols * font.atlas.cell_width_px;
  const int grid_h_px = frame_.rows * font.atlas.cell_height_px;
  fit_window_to_grid(grid_w_px, grid_h_px);

  drawn_blink_visible_ = blink_visible();
  frame_has_blink_ = frame_blinks(frame_, font.atlas);
  build_geometry(frame_, font.atlas, drawn_blink_visible_, geometry_);
  const Clock::time_point built = Clock::now();

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The grid is stretched over the whole window.
  glOrtho(0, grid_w_px, grid_h_px, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  draw(frame_, font);
  if (frame_log_) glFinish();
  glutSwapBuffers();

  if (frame_log_) {
    const Clock::time_point ended = Clock::now();
    if (!first_frame_drawn_) {
      *frame_log_ << "first_frame_ms " << ms_between(options_.start, ended) << '\n';
    }
    *frame_log_ << "draw_ms " << ms_between(started, ended) << ' ' << frame_.cols << 'x'
                << frame_.rows << " geometry_ms " << ms_between(started, built) << '\n';
    frame_log_->flush();
  }
  first_frame_drawn_ = true;
}

void Window::draw(const TextFrame&, FontTexture& font) {
  // The clear paints the most common background; the runs of other colours
  // go over it.
  const Rgb clear = geometry_.clear_color;
  glClearColor(static_cast<GLfloat>(clear.r) / 255.0f, static_cast<GLfloat>(clear.g) / 255.0f,
               static_cast<GLfloat>(clear.b) / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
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
    glBindTexture(GL_TEXTURE_2D, font.texture);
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

}  // namespace

int run_window(int& argc, char** argv, DesktopPlatform& platform, const std::function<int()>& game,
               const WindowOptions& options) {
  Window window(platform, options);
  window.open(argc, argv);
  window.start_game(game);
  glutMainLoop();
  return window.finish();
}

}  // namespace grimewell::platform::desktop
