/*
 * Maps window input to KeyEvents. Plain characters pass as one byte, and Latin-1 characters above
 * 127 become their code page 437 byte or are dropped. Delete and keys that type no character
 * become a zero byte followed by a scan code. Ctrl+C and Pause end the program.
 * key_from_code_point and key_from_glfw_key both send one-byte results through key_from_char, so
 * the Ctrl+C and Delete rules apply whichever callback produced the byte.
 */
#include "platform/desktop/keys.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/cp437.h"

namespace grimewell::platform::desktop {

namespace {

constexpr unsigned char kCtrlC = 3;
constexpr unsigned char kBackspace = 8;
constexpr unsigned char kTab = 9;
constexpr unsigned char kEnter = 13;
constexpr unsigned char kEscape = 27;
constexpr unsigned char kDelete = 127;
constexpr char kDeleteScanCode = 83;
constexpr uint32_t kLastLatin1 = 0xFF;

KeyEvent extended(char scan_code) {
  // The initializer-list constructor keeps the leading NUL, so bytes has length 2: a zero, then
  // the scan code.
  return KeyEvent{KeyAction::Push, std::string{'\0', scan_code}};
}

}  // namespace

KeyEvent key_from_char(unsigned char c) {
  if (c == kCtrlC) return KeyEvent{KeyAction::EndProgram, {}};
  // A Delete byte becomes the extended Delete key, so it reaches the ring in the same form as
  // GLFW_KEY_DELETE.
  if (c == kDelete) return extended(kDeleteScanCode);
  if (c >= 128) {
    // Latin-1 bytes are the characters' Unicode code points; the screen and
    // the game speak code page 437.
    const std::optional<uint8_t> byte = unicode_to_cp437_upper(c);
    // A character with no code page 437 byte yields the default event: Ignore, with no bytes.
    if (!byte) return KeyEvent{};
    return KeyEvent{KeyAction::Push, std::string(1, static_cast<char>(*byte))};
  }
  return KeyEvent{KeyAction::Push, std::string(1, static_cast<char>(c))};
}

KeyEvent key_from_code_point(uint32_t code_point) {
  // Without this check the cast would truncate: 0x100 would become byte 0.
  if (code_point > kLastLatin1) return KeyEvent{};
  return key_from_char(static_cast<unsigned char>(code_point));
}

KeyEvent key_from_glfw_key(int glfw_key, int glfw_mods) {
  if (glfw_key == GLFW_KEY_PAUSE) return KeyEvent{KeyAction::EndProgram, {}};
  // Letters with Ctrl type no character: they are control bytes (Ctrl+C
  // among them, which ends the program). With Alt as well they are left
  // to the desktop.
  if ((glfw_mods & GLFW_MOD_CONTROL) != 0 && (glfw_mods & GLFW_MOD_ALT) == 0 &&
      glfw_key >= GLFW_KEY_A && glfw_key <= GLFW_KEY_Z) {
    // For example, GLFW_KEY_C gives C - A + 1 = 3, and key_from_char turns 3 into EndProgram.
    return key_from_char(static_cast<unsigned char>(glfw_key - GLFW_KEY_A + 1));
  }
  struct Mapping {
    int glfw_key;
    unsigned char byte;  // a one-byte key, or 0 for an extended one
    char scan_code;
  };
  // The table is searched linearly and the first match wins. A byte of 0 marks an extended key, so
  // no one-byte entry may use byte 0.
  static constexpr Mapping kMappings[] = {
      {GLFW_KEY_ENTER, kEnter, 0},
      {GLFW_KEY_KP_ENTER, kEnter, 0},
      {GLFW_KEY_BACKSPACE, kBackspace, 0},
      {GLFW_KEY_TAB, kTab, 0},
      {GLFW_KEY_ESCAPE, kEscape, 0},
      {GLFW_KEY_DELETE, kDelete, 0},
      {GLFW_KEY_F1, 0, 59},
      {GLFW_KEY_F2, 0, 60},
      {GLFW_KEY_F3, 0, 61},
      {GLFW_KEY_F4, 0, 62},
      {GLFW_KEY_F5, 0, 63},
      {GLFW_KEY_F6, 0, 64},
      {GLFW_KEY_F7, 0, 65},
      {GLFW_KEY_F8, 0, 66},
      {GLFW_KEY_F9, 0, 67},
      {GLFW_KEY_F10, 0, 68},
      {GLFW_KEY_F11, 0, static_cast<char>(133)},
      {GLFW_KEY_F12, 0, static_cast<char>(134)},
      {GLFW_KEY_HOME, 0, 71},
      {GLFW_KEY_UP, 0, 72},
      {GLFW_KEY_PAGE_UP, 0, 73},
      {GLFW_KEY_LEFT, 0, 75},
      {GLFW_KEY_RIGHT, 0, 77},
      {GLFW_KEY_END, 0, 79},
      {GLFW_KEY_DOWN, 0, 80},
      {GLFW_KEY_PAGE_DOWN, 0, 81},
      {GLFW_KEY_INSERT, 0, 82},
  };
  for (const Mapping& m : kMappings) {
    if (m.glfw_key != glfw_key) continue;
    return m.byte != 0 ? key_from_char(m.byte) : extended(m.scan_code);
  }
  // Keys absent from the table, such as modifiers alone or printable keys without Ctrl, give
  // Ignore.
  return KeyEvent{};
}

}  // namespace grimewell::platform::desktop
