// The paid hints: the offer, the yes/no question, the charge and the texts.
#include <array>
#include <cctype>
#include <initializer_list>

#include "bonus/bonus.h"

namespace grimewell::bonus {

namespace {

// The lines of hints 1..14; index 0 is unused.
const std::array<std::initializer_list<const char*>, 15> kHintLines = {{
    {},
    {"Have you looked in the briefcase?"},
    {"Have you looked in the grocery bag?"},
    {"Have you looked in the shoebox?"},
    {"You need to get across that pit. Now, if that bridge construction ever got", "finished..."},
    {"You would very much like for these guys to get back to work. Perhaps you can",
     "make things unpleasant for them so that they leave the break room."},
    {"You need to make those mice get dead somehow."},
    {"Look for something that will take out those flies."},
    {"There is an item for you to find (and read) that will give you a clue on",
     "how to get the hobo out of your way."},
    {"Sometimes a little vandalism is called for."},
    {"If only there was some item you could use to unlock a door. Pity."},
    {"You are about to die."},
    {"What's your favorite music? Rock, maybe?"},
    {"You seem stressed. Perhaps a hot beverage will help."},
    {"You need to open that vault. The combination is around here someplace."},
}};

}  // namespace

void sell_hint(LedgerState& ledger, Platform& platform, int hint_number) {
  platform.print("I can give you a hint here. It will cost you 5 bonus points. Such a deal!");
  platform.newline();
  platform.print("Are you sure you want it? I won't respect you any less than I do now.");
  platform.newline();
  const std::string answer = platform.wait_for_key("YN");
  if (answer == "N") {
    platform.newline();
    platform.print("All righty then.");
    platform.newline();
    return;
  }
  award_bonus(ledger, platform, -5, 0, "get a clue");
  platform.newline();
  platform.print("Okay, here's a hint.");
  platform.newline();
  if (hint_number < 1 || hint_number > 14) return;
  for (const char* line : kHintLines[static_cast<size_t>(hint_number)]) {
    platform.print(line);
    platform.newline();
  }
}

}  // namespace grimewell::bonus
