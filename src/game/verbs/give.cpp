// GIVE offers a carried object to whoever is present (the rat first, then
// the hobo, then the workmen).

#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/verbs/replies.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

// The replies when nobody present takes the gift (the rules below come first).
constexpr ObjectReply kNobodyTakes[] = {
    {kSandwich, "Don't waste your time. Nobody but you wants that nasty sandwich."},
    {kMagazine, "No takers. You get to keep the magazine for yourself."},
    {kCoffee, "Nobody wants any coffee here."},
    {kParrot, "Nobody wants your dead parrot. And giving someone the bird is just rude."},
    {kCheese, "Nobody wants any cheese here."},
    {kWhiskey, "Nobody wants any whiskey here."},
    {kCrap, "How nice that you give a crap. No one else here does."},
    {kClipping, "Nobody cares about your newspaper clipping."},
    {kDonuts, "Nobody wants any donuts here."},
};

// The longer reactions to a gift, by who reacts.
constexpr std::string_view kRatRefusesSandwich =
    "The rat refuses your offer. Apparently there are some things that even a rat\n"
    "won't eat.";
constexpr std::string_view kRatLeafsThroughMagazine =
    "The rat grabs the magazine and quickly leafs through the pages, searching for\n"
    "pictures of nude rats. He does not find any.";
constexpr std::string_view kHoboTurnsFromMagazine =
    "The hobo looks wistfully at the magazine before turning away. Perhaps long,\n"
    "long ago, such things might have interested him, before the ravages of poverty\n"
    "and alcohol abuse destroyed his libido. You are angry at how the world has\n"
    "treated this man, but you are even angrier that you have encountered this\n"
    "pathetically sad character in what is supposed to be a goofy adventure game.";
constexpr std::string_view kWorkmenLaughAtMagazine =
    "A few of the workmen perk up and take notice. You seem to have gotten their\n"
    "attention, and think you might be on the verge of a breakthrough, until one\n"
    "of them says, 'Say, that woman on the cover looks a lot like your mom,' and\n"
    "the remainder of the crew breaks into derisive laughter.";
constexpr std::string_view kHoboHadEnough =
    "The hobo slowly waves two fingers at you, indicating he's already had enough.";
constexpr std::string_view kHoboIgnoresClipping =
    "The hobo shows no interest in the newspaper clipping. Perhaps you should\n"
    "read the article yourself.";
constexpr std::string_view kRatEatsDonuts =
    "The rat gobbles down your donuts. He smiles and licks the sugar off his lips.\n"
    "You are surprised by this because you remember from Biology class that rats\n"
    "don't have lips, technically speaking. Anyway, the rat is now staring at you\n"
    "hungrily, thinking you'd make a tasty chaser.";

}  // namespace

Next Game::give() {
  if (!find_object()) return Next::NextTurn;
  // The player may be offered without being carried; every other object must be carried.
  if (state_.command.object != kPlayer && !is_carried(state_.command.object)) {
    print_lines({"You're not carrying that."});
    return Next::NextTurn;
  }
  return give_object(state_.command.object);
}

// Presence is read once at the start; in each case the rat is tried first, then the hobo, then the
// workmen, and a break falls through to the nobody-takes replies.
Next Game::give_object(int object) {
  const bool rat = is_here(kRat);
  const bool hobo = is_here(kHobo);
  const bool workmen = is_here(kWorkmen);
  switch (object) {
    case kSandwich:
      if (!rat) break;
      print_reply_lines(platform_, kRatRefusesSandwich);
      award_bonus(award::kSandwichToRat);
      return Next::NextTurn;
    case kMagazine:
      if (rat) {
        print_reply_lines(platform_, kRatLeafsThroughMagazine);
        award_bonus(award::kMagazineToRat);
        return Next::NextTurn;
      }
      // The hobo's and workmen's magazine scenes show only while their award flag is not exactly
      // set; afterwards the magazine falls to the table reply. The rat's scene has no such check.
      if (hobo && !bonus::flag_exactly_set(state_.flags[award::kMagazineToHobo.number])) {
        print_reply_lines(platform_, kHoboTurnsFromMagazine);
        award_bonus(award::kMagazineToHobo);
        return Next::CommandPrompt;
      }
      // This one asks for the workmen in the break room, not just their presence.
      if (in_break_room_with_workmen() &&
          !bonus::flag_exactly_set(state_.flags[award::kMagazineToWorkmen.number])) {
        print_reply_lines(platform_, kWorkmenLaughAtMagazine);
        award_bonus(award::kMagazineToWorkmen);
        return Next::CommandPrompt;
      }
      break;
    case kCoffee:
      // Here the workmen's presence anywhere is enough.
      if (!workmen) break;
      print_lines({"The workmen ignore you and your coffeepot. Break's over."});
      return Next::NextTurn;
    case kCheese:
      // With the rat here the cheese drives it off; otherwise, with the mice here, after_drop runs
      // the mice-and-cheese scene without the cheese being dropped first.
      if (rat) return drive_rat_off();
      if (is_here(kMice)) return after_drop(kCheese);
      break;
    case kWhiskey:
      if (rat) {
        print_lines({"The rat shows you his AA bronze chip. Also his middle finger."});
        award_bonus(award::kWhiskeyToRat);
        return Next::NextTurn;
      }
      if (hobo) {
        print_lines({kHoboHadEnough});
        award_bonus(award::kWhiskeyToHobo);
        return Next::NextTurn;
      }
      if (!workmen) break;
      print_lines({"The workmen show no interest in your rotgut whiskey."});
      return Next::NextTurn;
    case kClipping:
      if (!hobo) break;
      print_reply_lines(platform_, kHoboIgnoresClipping);
      award_bonus(award::kClippingToHobo);
      return Next::NextTurn;
    case kCard:
      // The card is refused with a bonus whoever is present, even nobody.
      print_lines({"Nobody wants to see your magic act. Give it up."});
      award_bonus(award::kCardGiven);
      return Next::NextTurn;
    case kDonuts:
      if (rat) {
        print_reply_lines(platform_, kRatEatsDonuts);
        // The rat's meal takes the donuts out of the game and lowers the carried count by one.
        state_.object_location[kDonuts] = kNowhere;
        state_.carried_count = state_.carried_count - 1;
        award_bonus(award::kDonutsToRat);
        return Next::CommandPrompt;
      }
      if (!workmen) break;
      print_lines({"The workmen ignore you and your donuts. Break's over."});
      return Next::NextTurn;
    default:
      break;
  }
  // Nobody present takes it.
  if (!print_table_reply(platform_, kNobodyTakes, object)) {
    print_lines({"Sorry. Nobody's interested."});
  }
  return Next::NextTurn;
}

}  // namespace grimewell::game
