// What the window's keys put in the key ring: characters as the window
// reports them (Latin-1 into code page 437, anything else dropped), and the
// keys that type no character by their GLFW key token; Ctrl+C and
// Pause/Break end the program.
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/keys.h"

namespace grimewell::platform::desktop {
namespace {

// One expected outcome: the event a key_from_* call produced, beside the action and the ring bytes
// it should carry, with a name that labels any failure.
struct KeyCase {
  const char* name;
  // Built by the call under test while the case list is made, so every conversion has run before
  // the first check.
  KeyEvent event;
  KeyAction action;
  // Empty in every case here whose action is not Push: ending the program or ignoring a key puts
  // nothing in the ring. A key with no character gives two bytes, a zero then its code, written as
  // std::string{'\0', n} because a string literal would end at the zero.
  std::string bytes;
};

// Action and bytes are checked apart, so a failure shows which of the two differs; EXPECT rather
// than ASSERT lets every case run after one fails.
void expect_cases(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    EXPECT_EQ(c.event.action, c.action) << c.name;
    EXPECT_EQ(c.event.bytes, c.bytes) << c.name;
  }
}

// The character path: ASCII letters and control codes pass through as one byte, except Delete
// (127), which becomes the same zero-and-83 pair the Delete key gives, and Ctrl+C (3), which ends
// the program and pushes nothing.
TEST(KeysTest, CharactersBecomeRingBytes) {
  expect_cases({
      {"a", key_from_char('a'), KeyAction::Push, "a"},
      {"Enter", key_from_char('\r'), KeyAction::Push, "\r"},
      {"Backspace", key_from_char(8), KeyAction::Push, "\b"},
      {"Escape", key_from_char(27), KeyAction::Push, "\x1b"},
      {"Tab", key_from_char(9), KeyAction::Push, "\t"},
      {"Delete", key_from_char(127), KeyAction::Push, std::string{'\0', 83}},
      {"Ctrl+C", key_from_char(3), KeyAction::EndProgram, ""},
      // Latin-1 from the window becomes code page 437; what it lacks is dropped.
      {"é", key_from_code_point(0xE9), KeyAction::Push, "\x82"},
      {"ñ", key_from_code_point(0xF1), KeyAction::Push, "\xA4"},
      {"£", key_from_code_point(0xA3), KeyAction::Push, "\x9C"},
      {"Ç", key_from_code_point(0xC7), KeyAction::Push, "\x80"},
      {"no-break space", key_from_code_point(0xA0), KeyAction::Push, "\xFF"},
      {"¤", key_from_code_point(0xA4), KeyAction::Ignore, ""},
      {"ã", key_from_code_point(0xE3), KeyAction::Ignore, ""},
      {"¶: only a glyph of a control code", key_from_code_point(0xB6), KeyAction::Ignore, ""},
      // Beyond Latin-1 nothing is typed, even where code page 437 has the
      // character (α is 224 there).
      {"α", key_from_code_point(0x3B1), KeyAction::Ignore, ""},
      {"€", key_from_code_point(0x20AC), KeyAction::Ignore, ""},
      {"a code point beyond a byte's range", key_from_code_point(0x161), KeyAction::Ignore, ""},
  });
}

// The key path: the same keys as characters give the same bytes here, so Enter is "\r" both ways.
// Ctrl with a letter gives its control code (A is 1, Z is 26, 0x1a), except C, which ends the
// program, also with Shift; adding Alt makes Ctrl+C ignored. F12 is 0x86, outside the run of F1 to
// F10 (59 to 68).
TEST(KeysTest, KeysWithoutACharacterBecomeRingBytesOrEndTheProgram) {
  expect_cases({
      {"Enter", key_from_glfw_key(GLFW_KEY_ENTER, 0), KeyAction::Push, "\r"},
      {"keypad Enter", key_from_glfw_key(GLFW_KEY_KP_ENTER, 0), KeyAction::Push, "\r"},
      {"Backspace", key_from_glfw_key(GLFW_KEY_BACKSPACE, 0), KeyAction::Push, "\b"},
      {"Tab", key_from_glfw_key(GLFW_KEY_TAB, 0), KeyAction::Push, "\t"},
      {"Escape", key_from_glfw_key(GLFW_KEY_ESCAPE, 0), KeyAction::Push, "\x1b"},
      {"Delete", key_from_glfw_key(GLFW_KEY_DELETE, 0), KeyAction::Push, std::string{'\0', 83}},
      {"up", key_from_glfw_key(GLFW_KEY_UP, 0), KeyAction::Push, std::string{'\0', 72}},
      {"down", key_from_glfw_key(GLFW_KEY_DOWN, 0), KeyAction::Push, std::string{'\0', 80}},
      {"left", key_from_glfw_key(GLFW_KEY_LEFT, 0), KeyAction::Push, std::string{'\0', 75}},
      {"right", key_from_glfw_key(GLFW_KEY_RIGHT, 0), KeyAction::Push, std::string{'\0', 77}},
      {"F1", key_from_glfw_key(GLFW_KEY_F1, 0), KeyAction::Push, std::string{'\0', 59}},
      {"F10", key_from_glfw_key(GLFW_KEY_F10, 0), KeyAction::Push, std::string{'\0', 68}},
      {"F12", key_from_glfw_key(GLFW_KEY_F12, 0), KeyAction::Push, std::string{'\0', '\x86'}},
      {"Insert", key_from_glfw_key(GLFW_KEY_INSERT, 0), KeyAction::Push, std::string{'\0', 82}},
      {"Ctrl+C", key_from_glfw_key(GLFW_KEY_C, GLFW_MOD_CONTROL), KeyAction::EndProgram, ""},
      {"Ctrl+Shift+C", key_from_glfw_key(GLFW_KEY_C, GLFW_MOD_CONTROL | GLFW_MOD_SHIFT),
       KeyAction::EndProgram, ""},
      {"Pause/Break", key_from_glfw_key(GLFW_KEY_PAUSE, 0), KeyAction::EndProgram, ""},
      {"Ctrl+Break", key_from_glfw_key(GLFW_KEY_PAUSE, GLFW_MOD_CONTROL), KeyAction::EndProgram,
       ""},
      {"Ctrl+A", key_from_glfw_key(GLFW_KEY_A, GLFW_MOD_CONTROL), KeyAction::Push, "\x01"},
      {"Ctrl+Z", key_from_glfw_key(GLFW_KEY_Z, GLFW_MOD_CONTROL), KeyAction::Push, "\x1a"},
      // Letters and shift come as characters (the char callback), not here.
      {"C alone", key_from_glfw_key(GLFW_KEY_C, 0), KeyAction::Ignore, ""},
      {"Alt+Ctrl+C", key_from_glfw_key(GLFW_KEY_C, GLFW_MOD_CONTROL | GLFW_MOD_ALT),
       KeyAction::Ignore, ""},
      {"shift alone", key_from_glfw_key(GLFW_KEY_LEFT_SHIFT, GLFW_MOD_SHIFT), KeyAction::Ignore,
       ""},
      {"an unknown key", key_from_glfw_key(GLFW_KEY_UNKNOWN, 0), KeyAction::Ignore, ""},
  });
}

}  // namespace
}  // namespace grimewell::platform::desktop
