// DROP, and after_drop after a drop: the mice eat the cheese, or the scoring
// room counts the valuable.

#include <optional>
#include <string>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"
#include "sound/cues.h"

namespace grimewell::game {

// DROP ALL drops everything carried; it names no object.
std::optional<Next> Game::drop_noun_pairs() {
  // Only ALL or EVERYT is handled here; any other noun returns nullopt so the usual object lookup
  // goes ahead. The pronoun noun is cleared so ALL is not kept as it, then the verb is dispatched
  // to drop().
  if (!is_one_of(state_.command.noun, {"ALL", "EVERYT"})) return std::nullopt;
  state_.command.pronoun_noun.clear();
  return dispatch_verb();
}

Next Game::drop() {
  // The noun is compared as text with the player's own noun before the inventory check, so DROP ME
  // is answered even with empty hands.
  if (state_.command.noun == state_.object_noun[kPlayer]) {
    print_lines({"We're not dating."});
    return Next::NextTurn;
  }
  // An empty inventory stops both DROP ALL and a single drop before any object search.
  if (state_.carried_count == 0) {
    print_lines({"You're not carrying anything."});
    return Next::NextTurn;
  }
  if (state_.command.noun == "ALL" || state_.command.noun == "EVERYT") {
    // World objects are numbered from 1 to kWorldObjects; each carried one moves to the current
    // room, and the count is then reset to zero rather than lowered one by one.
    for (int i = 1; i <= kWorldObjects; ++i) {
      if (is_carried(i)) {
        state_.object_location[i] = state_.current_room;
        print_lines({"You have dropped " + state_.object_description[i] + "."});
      }
    }
    platform_.newline();
    state_.carried_count = 0;
    // With the rat here, the dropped cheese is taken back, the count set to 1 and the noun
    // rewritten to CHEESE, so drive_rat_off sees a single carried cheese.
    if (is_here(obj::kRat) && is_here(obj::kCheese)) {
      // The cheese goes back into the inventory and drives the rat off.
      state_.object_location[obj::kCheese] = kCarried;
      state_.carried_count = 1;
      state_.command.noun = "CHEESE";
      return drive_rat_off();
    }
    if (state_.current_room == room::kMiceRoom && is_here(obj::kCheese) && is_here(obj::kMice)) {
      return after_drop(obj::kCheese);
    }
    if (state_.current_room == room::kScoringRoom) {
      platform_.newline();
      report_score();
    }
    return Next::NextTurn;
  }

  int found = 0;
  // The loop stops at the first carried object whose noun matches; found stays 0 when none does,
  // and 0 is never a world object.
  for (int i = 1; i <= kWorldObjects && found == 0; ++i) {
    if (is_carried(i) && state_.object_noun[i] == state_.command.noun) found = i;
  }
  if (found == 0) {
    print_lines({"You're not carrying it."});
    return Next::NextTurn;
  }
  state_.command.object = found;
  // Cheese with the rat present goes to drive_rat_off before the count or location changes,
  // leaving the cheese's fate to that routine.
  if (found == obj::kCheese && is_here(obj::kRat)) return drive_rat_off();
  state_.carried_count -= 1;
  state_.object_location[found] = state_.current_room;
  print_lines({"You have dropped " + state_.object_description[found] + "."});
  return after_drop(found);
}

// give_object also calls this for the cheese when the mice are present, without a drop having
// happened.
Next Game::after_drop(int dropped) {
  if (dropped == obj::kCheese && is_here(obj::kMice)) {
    print_lines({"The ravenous mice devour the cheese. Within thirty seconds, every last one",
                 "of them is dead. Can you believe the government feeds this stuff to poor",
                 "people?"});
    state_.object_location[obj::kMice] = kNowhere;
    state_.object_location[obj::kCheese] = kNowhere;
    sound::play_death(platform_, state_.sound_on);
    puzzle_solved(award::kMiceEatCheese);
    show_location();
    return Next::NextTurn;
  }
  // Only an object worth points brings up the score in the scoring room.
  if (state_.current_room == room::kScoringRoom && state_.object_points[dropped] > 0) {
    platform_.newline();
    report_score();
  }
  return Next::NextTurn;
}

}  // namespace grimewell::game
