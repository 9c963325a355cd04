#include "platform/shared_screen.h"

namespace grimewell::platform {

std::string edit_line(SharedScreen& screen, KeyInput& keys, std::size_t max_length) {
  const auto show_cursor = [&screen](bool visible) {
    screen.change([visible](ScreenModel& s) { s.set_cursor_visible(visible); });
  };
  show_cursor(true);
  std::string line;
  try {
    for (;;) {
      const std::string key = keys.wait_for_key();
      if (key.size() != 1) continue;  // extended keys do nothing here
      const auto byte = static_cast<unsigned char>(key[0]);
      if (byte == 13) {
        // Hidden before the line break, so it never flashes on the next row.
        screen.change([](ScreenModel& s) {
          s.set_cursor_visible(false);
          s.newline();
        });
        return line;
      }
      if (byte == 8) {
        if (!line.empty()) {
          line.pop_back();
          screen.change([](ScreenModel& s) { s.backspace(); });
        }
      } else if (byte >= 32 && line.size() < max_length) {
        line += key;
        screen.change([&key](ScreenModel& s) { s.print(key); });
      }
    }
  } catch (...) {
    // A close (ProgramExit) or the end of a key script ends the read too.
    show_cursor(false);
    throw;
  }
}

}  // namespace grimewell::platform
