// SHOOT and STAB: KILL with the weapon already chosen.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

// The three targets that both verbs hand to kill_object rather than kill_with, so a person gets
// KILL's own handling instead of a weapon-specific reply.
bool is_person(int object) { return object == kHobo || object == kWorkmen || object == kPlayer; }

}  // namespace

Next Game::shoot() {
  // The target is resolved before the weapon checks, so an absent target is reported even when no
  // gun is carried.
  if (!find_object()) return Next::NextTurn;
  if (!is_carried(kGun)) {
    print_lines({"You have nothing to shoot with."});
    return Next::NextTurn;
  }
  if (!is_carried(kBullets)) {
    print_lines({"Sorry, Elmer. No bullets."});
    return Next::NextTurn;
  }
  const int target = state_.command.object;
  // SHOOT GUN or SHOOT BULLETS becomes USE of that object, which turns the weapon on the rat, hobo
  // or workmen if one is here.
  if (target == kGun || target == kBullets) return use_object(target);
  if (is_person(target)) return kill_object(target);
  return kill_with(target, "gun");
}

Next Game::stab() {
  if (!find_object()) return Next::NextTurn;
  if (!is_carried(kKnife)) {
    print_lines({"Easy there, Stabby. Maybe get a knife first."});
    return Next::NextTurn;
  }
  const int target = state_.command.object;
  if (is_person(target)) return kill_object(target);
  return kill_with(target, "knife");
}

}  // namespace grimewell::game
