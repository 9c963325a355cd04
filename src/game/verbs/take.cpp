// TAKE: GET, with a joke for the crap.

#include <optional>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

// TAKE with the words that make it another phrase: TAKE A PEE (the joke),
// TAKE A LOOK, TAKE A DRIVE, TAKE OFF.
std::optional<Next> Game::take_noun_pairs() {
  if (state_.command.noun == "PEE") {
    state_.command.pronoun_noun.clear();
    return dispatch_verb();
  }
  if (is_one_of(state_.command.noun, {"LOOK", "PEEK"})) {
    show_location();
    state_.command.pronoun_noun.clear();
    return Next::CommandPrompt;
  }
  if (is_one_of(state_.command.noun, {"DRIVE", "RIDE", "SPIN"})) {
    print_lines({"Nope. Gotta get your steps in."});
    if (is_here(kCar) || is_carried(kCar)) award_bonus(award::kCarDriven);
    state_.command.pronoun_noun.clear();
    return Next::NextTurn;
  }
  if (state_.command.noun == "OFF") {
    print_lines({"Hoser."});
    state_.command.pronoun_noun.clear();
    return Next::NextTurn;
  }
  return std::nullopt;
}

Next Game::take() {
  // TAKE CRAP with no crap about, and TAKE PEE, are the joke words.
  if ((state_.command.noun == "CRAP" && !is_here(kCrap) && !is_carried(kCrap)) ||
      state_.command.noun == "PEE") {
    state_.command.verb = state_.command.noun;
    return answer_unknown_verb();
  }
  if (!find_object()) return Next::NextTurn;
  if (state_.command.object == kCrap && !is_carried(kCrap) &&
      state_.object_location[kFlies] == kNowhere &&
      !bonus::flag_set(state_.flags[award::kCrapTaken.number])) {
    print_lines({
        "I bet you've been waiting your whole life to use that as a valid command in",
        "a text adventure.",
    });
    award_bonus(award::kCrapTaken);
    platform_.newline();
  }
  return get();
}

}  // namespace grimewell::game
