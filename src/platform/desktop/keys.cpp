#include "platform/desktop/keys.h"

#include <GL/freeglut.h>

#include "platform/cp437.h"

namespace grimewell::platform::desktop {

namespace {

constexpr unsigned char kCtrlC = 3;
constexpr unsigned char kDelete = 127;
constexpr char kDeleteScanCode = 83;

KeyEvent extended(char scan_code) {
  return KeyEvent{KeyAction::Push, std::string{'\0', scan_code}};
}

}  // namespace

KeyEvent key_from_char(unsigned char c) {
  if (c == kCtrlC) return KeyEvent{KeyAction::EndProgram, {}};
  if (c == kDelete) return extended(kDeleteScanCode);
  if (c >= 128) {
    // The window reports Latin-1, whose bytes are the characters' Unicode
    // code points; the screen and the game speak code page 437.
    const std::optional<uint8_t> byte = unicode_to_cp437_upper(c);
    if (!byte) return KeyEvent{};
    return KeyEvent{KeyAction::Push, std::string(1, static_cast<char>(*byte))};
  }
  return KeyEvent{KeyAction::Push, std::string(1, static_cast<char>(c))};
}

KeyEvent key_from_special(int glut_key) {
  struct Mapping {
    int glut_key;
    char scan_code;
  };
  static constexpr Mapping kMappings[] = {
      {GLUT_KEY_F1, 59},
      {GLUT_KEY_F2, 60},
      {GLUT_KEY_F3, 61},
      {GLUT_KEY_F4, 62},
      {GLUT_KEY_F5, 63},
      {GLUT_KEY_F6, 64},
      {GLUT_KEY_F7, 65},
      {GLUT_KEY_F8, 66},
      {GLUT_KEY_F9, 67},
      {GLUT_KEY_F10, 68},
      {GLUT_KEY_F11, static_cast<char>(133)},
      {GLUT_KEY_F12, static_cast<char>(134)},
      {GLUT_KEY_HOME, 71},
      {GLUT_KEY_UP, 72},
      {GLUT_KEY_PAGE_UP, 73},
      {GLUT_KEY_LEFT, 75},
      {GLUT_KEY_RIGHT, 77},
      {GLUT_KEY_END, 79},
      {GLUT_KEY_DOWN, 80},
      {GLUT_KEY_PAGE_DOWN, 81},
      {GLUT_KEY_INSERT, 82},
      {GLUT_KEY_DELETE, kDeleteScanCode},
  };
  for (const Mapping& m : kMappings) {
    if (m.glut_key == glut_key) return extended(m.scan_code);
  }
  return KeyEvent{};
}

}  // namespace grimewell::platform::desktop
