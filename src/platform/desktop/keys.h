// Turns the window's key events into the bytes the keyboard ring holds.
#pragma once

#include <cstdint>
#include <string>

namespace grimewell::platform::desktop {

enum class KeyAction {
  Ignore,      // nothing to deliver (a modifier alone, an unknown key)
  Push,        // push `bytes` into the keyboard ring
  EndProgram,  // Ctrl+C or Pause/Break: end the program at once
};

struct KeyEvent {
  KeyAction action = KeyAction::Ignore;
  std::string bytes;
};

// A character as a byte (Enter 13, Backspace 8, Tab 9, Escape 27, Delete
// 127, control letters 1..26; 160..255 are the Latin-1 letters and signs,
// which become their code page 437 bytes: é is 130, ñ 164, £ 156). A
// character the code page lacks is ignored; Ctrl+C (3) ends the program.
KeyEvent key_from_char(unsigned char c);
// A typed character as the window reports it, by its Unicode code point:
// Latin-1 goes through key_from_char, anything beyond it is ignored.
KeyEvent key_from_code_point(uint32_t code_point);
// A key that types no character, by its GLFW key token and modifier bits:
// Enter, Backspace, Tab, Escape and Delete become their bytes, Ctrl with a
// letter its control byte, arrows, function and editing keys the two bytes
// 0 and the key's scan code; Pause/Break and Ctrl+C end the program.
KeyEvent key_from_glfw_key(int glfw_key, int glfw_mods);

}  // namespace grimewell::platform::desktop
