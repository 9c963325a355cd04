// Replies that are only text, kept as data beside the verb that gives them:
// a verb's table says which object gets which lines, and its switch keeps
// only the replies that test, change, award or continue.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace grimewell::game {

// One row of a verb's table of plain replies: the object and the lines the
// verb prints for it, separated by '\n'.
struct ObjectReply {
  int object = 0;
  std::string_view lines;
};

// Prints each line of `lines` (separated by '\n') followed by a new line,
// as Game::print_lines does with a list of lines.
inline void print_reply_lines(platform::Platform& platform, std::string_view lines) {
  for (;;) {
    const size_t end = lines.find('\n');
    platform.print(std::string(lines.substr(0, end)));
    platform.newline();
    if (end == std::string_view::npos) return;
    lines.remove_prefix(end + 1);
  }
}

// Prints the reply that `replies` holds for `object`; false when it holds
// none, so the verb's rules answer instead.
inline bool print_table_reply(platform::Platform& platform, std::span<const ObjectReply> replies,
                              int object) {
  for (const ObjectReply& reply : replies) {
    if (reply.object == object) {
      print_reply_lines(platform, reply.lines);
      return true;
    }
  }
  return false;
}

// True when `object` is one of `objects`: the objects a rule is for.
constexpr bool is_one_of(int object, std::span<const int> objects) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace grimewell::game
