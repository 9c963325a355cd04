// Every service the game uses from outside itself, in one place.
//
// The game talks to this interface only: it never includes GL, GLFW,
// FreeType or PortAudio headers. Two implementations exist: the desktop
// window (src/platform/desktop) and the headless platform used by the
// tests and by grimewell-replay (src/platform/headless.h).
//
// Conventions:
//  * Rows and columns count from 1, as the game's screen layouts do.
//  * Text is a byte string in code page 437.
//  * Times are in seconds unless a name says otherwise; tone lengths are in
//    clock ticks (18.2 a second).
//  * Every wait for input or time goes through one of these calls:
//    wait_for_key(), read_line(), delay(), the sound calls (play_tone, beep,
//    play_music) and end_program(). The game never loops on poll_key() to
//    wait, so a platform can feed keys or block exactly there: the desktop
//    sleeps until a key or the close arrives, the headless platform hands
//    over its next scripted key.
//  * Calls that block may throw ProgramExit when the program is being closed
//    (the window closed, Ctrl+C or Pause/Break in the window).
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace grimewell::platform {

// wait_for_key() looks at the keys at most this many times a second.
inline constexpr int kKeyPollsPerSecond = 30;

// Ticks of the PC clock per second: the unit of tone lengths and of seconds_since_midnight().
inline constexpr double kTicksPerSecond = 18.2;

// Thrown by file operations; `code` is one of file_errors below, the number
// the game's error handlers test.
struct FileError : std::runtime_error {
  explicit FileError(int error_code);
  int code = 0;
  // Only from close_output: the new file had already replaced the old one
  // when the failure came (the flush of the folder after the rename).
  bool file_replaced = false;
};

// Thrown to unwind the game thread when the program ends (after the end
// message and its key, or at once when the window is closed).
struct ProgramExit {
  int status = 0;
  // The file error the game ended on ("File I/O error N - aborting"), 0
  // for any other end.
  int file_error = 0;
};

// Well-known file error numbers.
namespace file_errors {
inline constexpr int kOverflow = 6;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kBadFileNumber = 52;  // no file open for this operation
inline constexpr int kFileNotFound = 53;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kPathAccess = 75;
inline constexpr int kDiskFull = 61;
inline constexpr int kBadFileName = 64;  // a name or a link that leaves the program's folder
inline constexpr int kFileTooLarge = 7;  // "out of memory": more than kMaxInputFileBytes
inline constexpr int kDeviceIo = 57;     // the disk failed a read, a write or a flush
inline constexpr int kFileExists = 58;   // no fresh temporary name could be created
inline constexpr int kPermissionDenied = 70;
}  // namespace file_errors

// The largest file open_for_input reads; a saved game is about 1 KiB.
inline constexpr std::size_t kMaxInputFileBytes = 64 * 1024;

class Platform {
 public:
  virtual ~Platform() = default;

  // ---- Window -----------------------------------------------------------
  // The window's title bar.
  virtual void set_title(const std::string& title) = 0;
  // Gives the window the program's own icon.
  virtual void set_icon() = 0;
  // How a resized window scales the grid: smoothed, or whole pixels.
  virtual void set_smooth_scaling(bool smooth) = 0;
  // Loads a TrueType font at `height_px`; `options` is a comma-separated list
  // ("monospace", "bold"). Returns a handle > 0, or 0 or less when the font
  // cannot be loaded (the game then keeps the built-in font).
  virtual int32_t load_font(const std::string& path, int height_px, const std::string& options) = 0;
  // Draws the grid in a loaded font (0 is the built-in font); the built-in
  // font returns after every set_screen_size.
  virtual void select_font(int32_t handle) = 0;

  // ---- Text screen ------------------------------------------------------
  // Sets the grid (40x25 or 80x50); clears it, removes the scroll band and
  // restores the built-in font.
  virtual void set_screen_size(int cols, int rows) = 0;
  // Clears the scroll band (or the whole screen) in the background colour
  // and puts the cursor at the band's first row, column 1.
  virtual void clear_screen() = 0;
  // Colours for what is printed next: fg 0..15, plus 16 for blinking; bg
  // 0..7. Values out of range are clamped.
  virtual void set_colors(int fg, int bg) = 0;
  virtual void set_foreground(int fg) = 0;
  // Moves the cursor; values outside the grid are clamped to it.
  virtual void move_cursor(int row, int col) = 0;
  virtual int cursor_row() const = 0;
  virtual int cursor_col() const = 0;
  // Prints one item. An item that does not fit the rest of the line starts a
  // new line unless the cursor is at column 1; longer items wrap.
  virtual void print(const std::string& text) = 0;
  virtual void newline() = 0;
  // A number printed directly: leading blank when not negative, trailing blank.
  virtual void print_number(double value) = 0;
  // Moves right to a column (a new line when the cursor is already past it).
  virtual void tab(int col) = 0;
  // Prints a number through a picture such as "  (## points)"; a value that
  // does not fit gets the overflow mark "%" before its digits.
  virtual void print_picture(const std::string& picture, double value) = 0;
  // Limits scrolling to rows first_row..last_row; clear_scroll_band() makes the
  // whole screen the text area again.
  virtual void set_scroll_band(int first_row, int last_row) = 0;
  virtual void clear_scroll_band() = 0;
  virtual int screen_rows() const = 0;
  virtual int screen_cols() const = 0;

  // ---- Keyboard ---------------------------------------------------------
  // One pending key without waiting: "" when none, one byte, or two bytes
  // (0, scan code) for extended keys. Enter is "\r". For emptying the queue
  // of pending keys only; a wait for a key is wait_for_key().
  virtual std::string poll_key() = 0;
  // Waits for single keys without echo, looking at most kKeyPollsPerSecond
  // times a second, until one of `accepted` arrives, and returns it. Letters are
  // compared and returned upper-cased; an empty `accepted` takes any key,
  // extended keys included. Keys pending before the call count.
  virtual std::string wait_for_key(std::string_view accepted) = 0;
  // Reads a line, echoing at the cursor, with Backspace; Enter ends it and
  // moves the cursor to the start of the next line. The result holds no CR.
  virtual std::string read_line() = 0;

  // ---- Time -------------------------------------------------------------
  // Seconds since midnight, in steps of one clock tick.
  virtual double seconds_since_midnight() = 0;
  // Waits a fixed time; keys pressed meanwhile stay pending.
  virtual void delay(double length_s) = 0;

  // ---- Random numbers ---------------------------------------------------
  // Seeds the generator from the clock (the replay driver may fix the seed).
  virtual void randomize_from_clock() = 0;
  // The next number in [0, 1) of the 24-bit generator.
  virtual float random_unit() = 0;

  // ---- Sound ------------------------------------------------------------
  // A tone of freq_hz for length_ticks (fractions allowed); queued, then the
  // caller waits while more than about 0.25 s of sound lies ahead. Without a
  // working sound device every sound call returns at once, silently.
  virtual void play_tone(double freq_hz, double length_ticks) = 0;
  virtual void beep() = 0;  // 900 Hz for 5 ticks
  // A music-macro string (T, O, L, notes, MB/MF); settings carry over from
  // one string to the next. After MB it returns without waiting.
  virtual void play_music(const std::string& macro) = 0;

  // ---- Files (names relative to the program's folder) -------------------
  // All throw FileError and nothing else: every failure of the operating
  // system arrives as an error number (53 missing, 70 permission denied, 61
  // disk full, 57 a device error, 75 any other). A name is one entry of the
  // program's folder; a name with a path separator is error 64. One file is
  // open for reading and one for writing at a time; opening another closes
  // (for writing: discards) the one before. Reading or writing with no file
  // open is error 52.
  //
  // Reading takes only a regular file, or a symbolic link whose target is a
  // regular file inside the folder: a link that leads nowhere is error 53, one
  // that leads out of the folder 64, and a directory, FIFO, device or socket
  // is error 75, refused without blocking. A file larger than
  // kMaxInputFileBytes is error 7. Opening reads nothing (a probe that opens
  // and closes costs no read); the first field read reads the whole file, once.
  virtual void open_for_input(const std::string& name) = 0;
  virtual std::string read_text_field() = 0;  // next field as text
  virtual double read_number_field() = 0;     // next field as a number
  virtual int16_t read_int16_field() = 0;     // next field; error 6 if it doesn't fit
  virtual void close_input() = 0;
  // Writing replaces a file all or nothing. open_for_output(NAME) creates a
  // new temporary file of a unique name beside NAME, exclusively and never
  // through a link (NAME itself, when it exists, must be what reading would
  // take: a directory or FIFO there is error 75, a link out of the folder
  // 64; a link that leads nowhere is replaced by the new file, in the
  // folder); write_line writes to it; close_output commits it. Until the
  // commit NAME keeps its old contents, whatever happens: a failed step,
  // discard_output, the program killed. Temporaries that killed programs left
  // behind are removed by the next open_for_output of NAME (where the file
  // system has working locks) and are never read; a failed or discarded
  // write leaves none. Two programs writing the same NAME at once both
  // succeed, and NAME ends as one of the two whole files (the later commit).
  // The new file takes the permission bits of the file it replaces (and its
  // group, where the owner may give it); a first save's file gets 0666 less
  // the umask. Nothing outside the folder is ever opened, created, renamed
  // or removed, whatever is swapped while a name is followed.
  virtual void open_for_output(const std::string& name) = 0;
  virtual void write_line(const std::string& line) = 0;  // CR LF appended
  // Commits: flushes the temporary to the disk, renames it over NAME in one
  // step and flushes the folder. Whatever fails, the temporary is gone
  // afterwards and NAME is whole: the old contents when the rename was not
  // reached, the new ones when only the folder flush failed (reported, with
  // FileError::file_replaced set, since the new contents might then not
  // survive a power loss). No file: no-op.
  virtual void close_output() = 0;
  // Drops the file being written, if any; NAME keeps its old contents.
  virtual void discard_output() = 0;
  // Removes a file, or a link itself (never its target); error 53 when
  // missing, 75 for a directory or anything else that is no file.
  virtual void delete_file(const std::string& name) = 0;

  // ---- Operating system ---------------------------------------------------
  // Platform tags such as "[LINUX][64BIT]".
  virtual std::string os_tags() const = 0;
  // An environment variable's value, "" when it is not set.
  virtual std::string environment_variable(const std::string& name) const = 0;

  // ---- Program end --------------------------------------------------------
  // Prints "Press any key to continue", waits for a key and ends the program
  // by throwing ProgramExit.
  [[noreturn]] virtual void end_program() = 0;
};

}  // namespace grimewell::platform
