// Turns the window's key events into the bytes the keyboard ring holds.
#pragma once

#include <string>

namespace grimewell::platform::desktop {

enum class KeyAction {
  Ignore,      // nothing to deliver (a modifier alone, an unknown key)
  Push,        // push `bytes` into the keyboard ring
  EndProgram,  // Ctrl+C: end the program at once (freeglut reports no Break key)
};

struct KeyEvent {
  KeyAction action = KeyAction::Ignore;
  std::string bytes;
};

// A character key as the window reports it (Enter 13, Backspace 8, Tab 9,
// Escape 27, Delete 127, control letters 1..26; 160..255 are the Latin-1
// letters and signs, which become their code page 437 bytes: é is 130, ñ
// 164, £ 156). A character the code page lacks is ignored.
KeyEvent key_from_char(unsigned char c);
// A special key by its GLUT code: arrows, function and editing keys become
// the two bytes 0 and the key's scan code.
KeyEvent key_from_special(int glut_key);

}  // namespace grimewell::platform::desktop
