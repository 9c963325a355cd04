// BOO: scaring off whoever is present.

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

// Only who is present matters; any noun given with BOO is ignored.
Next Game::boo() {
  // The rat is checked first, so when the rat and the hobo are both here, only the rat reacts.
  if (is_here(kRat)) {
    print_lines({"The rat gives you a sideways glance. He is clearly thinking, 'Seriously?'"});
    platform_.delay(2);
    award_bonus(award::kBooAtRat);
    return Next::NextTurn;
  }
  if (is_here(kHobo)) {
    print_lines({
        "The hobo's eyes pop like saucers, and you can see his face turn stark white",
        "despite being shrouded behind grime and beard stubble. He staggers to his feet",
        "and tries to cry out but with his throat constricted by sheer terror, can emit",
        "only a feeble squeak. He pushes past you and stumbles away into the darkness.",
    });
    sound::play_run_away(platform_, state_.sound_on);
    puzzle_solved(award::kHoboScaredOff);
    // The hobo leaves play and his bag is dropped in the current room before show_location runs,
    // so the redrawn room already lists the bag.
    state_.object_location[kHobo] = kNowhere;
    state_.object_location[kBag] = state_.current_room;
    show_location();
    print_lines({"", "In his haste to escape, the hobo has left his meager possessions behind."});
    return Next::CommandPrompt;
  }
  // Workmen elsewhere do not count; only the break room with workmen present gives this reply.
  if (in_break_room_with_workmen()) {
    print_lines({"The workmen look at you with disdain. They are extremely not terrified."});
    award_bonus(award::kBooAtWorkmen);
    return Next::NextTurn;
  }
  print_lines({
      "Look, maybe this isn't the greatest adventure game, but that attitude is",
      "unnecessary.",
  });
  award_bonus(award::kBooAtNobody);
  return Next::NextTurn;
}

}  // namespace grimewell::game
