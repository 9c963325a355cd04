// DROP, and FEEDMICE after a drop: the mice eat the cheese, or the scoring
// room counts the valuable.

#include <string>

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

Next Game::DROP() {
  if (s.cmd.V1 == s.OBJ[kPlayer]) {
    print_lines({"We're not dating."});
    return Next::NextTurn;
  }
  if (s.CARRIEDOBJS == 0) {
    print_lines({"You're not carrying anything."});
    return Next::NextTurn;
  }
  if (s.cmd.V1 == "ALL" || s.cmd.V1 == "EVERYT") {
    for (int i = 1; i <= kWorldObjects; ++i) {
      if (obj_carried(i)) {
        s.OBJLOC[i] = s.CURRM;
        print_lines({"You have dropped " + s.OBJECT[i] + "."});
      }
    }
    p.newline();
    s.CARRIEDOBJS = 0;
    if (obj_here(obj::kRat) && obj_here(obj::kCheese)) {
      // The cheese goes back into the inventory and drives the rat off.
      s.OBJLOC[obj::kCheese] = kCarried;
      s.CARRIEDOBJS = 1;
      s.cmd.V1 = "CHEESE";
      return RATDEFEATED();
    }
    if (idx(s.CURRM) == room::kMiceRoom && obj_here(obj::kCheese) && obj_here(obj::kMice)) {
      s.cmd.R = obj::kCheese;
      return FEEDMICE();
    }
    if (idx(s.CURRM) == room::kScoringRoom) {
      p.newline();
      SCORECHECK();
    }
    return Next::NextTurn;
  }

  int found = 0;
  for (int i = 1; i <= kWorldObjects && found == 0; ++i) {
    if (obj_carried(i) && s.OBJ[i] == s.cmd.V1) found = i;
  }
  if (found == 0) {
    print_lines({"You're not carrying it."});
    return Next::NextTurn;
  }
  s.cmd.R = static_cast<float>(found);
  if (found == obj::kCheese && obj_here(obj::kRat)) return RATDEFEATED();
  s.CARRIEDOBJS -= 1;
  s.OBJLOC[found] = s.CURRM;
  print_lines({"You have dropped " + s.OBJECT[found] + "."});
  return FEEDMICE();
}

Next Game::FEEDMICE() {
  const int r = idx(s.cmd.R);
  if (r == obj::kCheese && obj_here(obj::kMice)) {
    print_lines({"The ravenous mice devour the cheese. Within thirty seconds, every last one",
                 "of them is dead. Can you believe the government feeds this stuff to poor",
                 "people?"});
    s.OBJLOC[obj::kMice] = kNowhere;
    s.OBJLOC[obj::kCheese] = kNowhere;
    sound::DEADSOUND(p, s.SOUND);
    puzzle_solved(10, "a Krafty solution");
    SHOWROOM();
    return Next::NextTurn;
  }
  if (idx(s.CURRM) == room::kScoringRoom && s.PTS[r] > 0) {
    p.newline();
    SCORECHECK();
  }
  return Next::NextTurn;
}

}  // namespace grimewell::game
