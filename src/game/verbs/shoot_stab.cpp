// SHOOT and STAB: KILL with the weapon already chosen.

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

bool is_person(int obj) { return obj == kHobo || obj == kWorkmen || obj == kPlayer; }

}  // namespace

Next Game::SHOOT() {
  if (!FINDOBJECT()) return Next::NextTurn;
  if (!obj_carried(kGun)) {
    print_lines({"You have nothing to shoot with."});
    return Next::NextTurn;
  }
  if (!obj_carried(kBullets)) {
    print_lines({"Sorry, Elmer. No bullets."});
    return Next::NextTurn;
  }
  const int target = idx(s.cmd.R);
  if (target == kGun || target == kBullets) return USEOBJECT();
  if (is_person(target)) return KILLOBJECT();
  return KILLWITH(target, "gun");
}

Next Game::STAB() {
  if (!FINDOBJECT()) return Next::NextTurn;
  if (!obj_carried(kKnife)) {
    print_lines({"Easy there, Stabby. Maybe get a knife first."});
    return Next::NextTurn;
  }
  const int target = idx(s.cmd.R);
  if (is_person(target)) return KILLOBJECT();
  return KILLWITH(target, "knife");
}

}  // namespace grimewell::game
