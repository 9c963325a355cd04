// The paid hints: the offer, the yes/no question, the charge and the texts.
#include <array>
#include <cctype>
#include <initializer_list>

#include "bonus/bonus.h"

namespace grimewell::bonus {

namespace {

// Each hint's lines.
struct HintText {
  // sell_hint compares this field with the requested hint, so the lookup does not depend on the
  // table's order.
  Hint hint;
  // Printed in order, one line and newline each.
  std::initializer_list<const char*> lines;
};

// Sized by kHints, one slot per enum value. A slot left without an initializer matches no hint, so
// sell_hint would charge and print only its lead-in.
const std::array<HintText, kHints> kHintTexts = {{
    {Hint::kBriefcase, {"Have you looked in the briefcase?"}},
    {Hint::kGroceryBag, {"Have you looked in the grocery bag?"}},
    {Hint::kShoebox, {"Have you looked in the shoebox?"}},
    {Hint::kPit,
     {"You need to get across that pit. Now, if that bridge construction ever got", "finished..."}},
    {Hint::kWorkmen,
     {"You would very much like for these guys to get back to work. Perhaps you can",
      "make things unpleasant for them so that they leave the break room."}},
    {Hint::kMice, {"You need to make those mice get dead somehow."}},
    {Hint::kFlies, {"Look for something that will take out those flies."}},
    {Hint::kHobo,
     {"There is an item for you to find (and read) that will give you a clue on",
      "how to get the hobo out of your way."}},
    {Hint::kStalactite, {"Sometimes a little vandalism is called for."}},
    {Hint::kLockedDoor, {"If only there was some item you could use to unlock a door. Pity."}},
    {Hint::kRat, {"You are about to die."}},
    {Hint::kRockWall, {"What's your favorite music? Rock, maybe?"}},
    {Hint::kCoffee, {"You seem stressed. Perhaps a hot beverage will help."}},
    {Hint::kVault, {"You need to open that vault. The combination is around here someplace."}},
}};

}  // namespace

void sell_hint(LedgerState& ledger, Platform& platform, Hint hint) {
  platform.print("I can give you a hint here. It will cost you 5 bonus points. Such a deal!");
  platform.newline();
  platform.print("Are you sure you want it? I won't respect you any less than I do now.");
  platform.newline();
  // Only an exact "N" declines. Any other text returned counts as yes and is charged.
  const std::string answer = platform.wait_for_key("YN");
  if (answer == "N") {
    platform.newline();
    platform.print("All righty then.");
    platform.newline();
    return;
  }
  // The charge goes through award_bonus's every-time path before the text appears, so the banner
  // and chirp play first and buying the same hint twice costs 10 points.
  award_bonus(ledger, platform, award::kHintPenalty);
  platform.newline();
  platform.print("Okay, here's a hint.");
  platform.newline();
  // A linear search over all 14 entries. Every line of each matching entry prints, and nothing
  // prints if no entry matches.
  for (const HintText& text : kHintTexts) {
    if (text.hint != hint) continue;
    for (const char* line : text.lines) {
      platform.print(line);
      platform.newline();
    }
  }
}

}  // namespace grimewell::bonus
