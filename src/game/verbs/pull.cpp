// PULL: the stalactite, the handle, the rock and the rope.

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

using namespace obj;  // NOLINT: the object numbers read as names here

namespace {

constexpr int kStalactitePulls = 4;

}  // namespace

Next Game::PULL() {
  if (!FINDOBJECT()) return Next::NextTurn;
  return PULLOBJECT();
}

Next Game::PULLOBJECT() {
  switch (idx(s.cmd.R)) {
    case kStalactite:
      s.STALCTR += 1;
      switch (idx(s.STALCTR)) {
        case 1:
          print_lines({
              "The stalactite creaks and wobbles slightly. A bit of limestone dust drops",
              "down into your eyes. It's irritating.",
          });
          return Next::NextTurn;
        case 2:
          print_lines({
              "The stalactite creaks and wobbles slightly. A bit more limestone dust drops",
              "down into your eyes. It's still irritating.",
          });
          return Next::NextTurn;
        case 3:
          print_lines({
              "The stalactite creaks and wobbles slightly. You can see the base of the",
              "stalactite clearly starting to separate from the ceiling.",
          });
          return Next::NextTurn;
        case kStalactitePulls:
          print_lines({
              "The stalactite snaps off and crashes violently into the north wall! It",
              "disintegrates into dust but creates a hole large enough to walk through.",
          });
          sound::FALLSOUND(p, s.SOUND);
          puzzle_solved(15, "fixer upper");
          s.OBJLOC[kStalactite] = kNowhere;
          SHOWROOM();  // opens the way north
          return Next::CommandPrompt;
        default:
          return Next::NextTurn;
      }
    case kHandle:
      print_lines({"Nothing happens."});
      p.newline();
      p.delay(2);
      sound::FALLSOUND(p, s.SOUND);
      print_lines({
          "No, wait. Something does happen. The ambient light, already dim, vanishes",
          "completely and you are plunged into pitch darkness. You feel a tightness in",
          "the pit of your stomach, as if you are on a rapid elevator, but seemingly",
          "moving in all directions at once. You force your eyes open and realize you",
          "are kneeling on solid ground but have been moved to a different location.",
      });
      BONUSPTS(5, 32, "wanderlust");
      RATDODGED();
      WAITKEY();
      return RANDOMROOM();
    case kRock:
      if (idx(s.OBJLOC[kClipping]) == idx(kNowhere)) {
        s.OBJLOC[kClipping] = s.CURRM;
        s.FLAG[1] = -1;
        s.OBJECT[kRock] = "a rock from the wall";
        SHOWROOM();
        p.newline();
        print_lines({
            "The rock tumbles to the ground and a scrap of old newsprint falls out of the",
            "wall!",
        });
        BONUSPTS(5, 0, "fetch the paper");
        return Next::NextTurn;
      }
      print_lines({"Nothing happens."});
      return Next::NextTurn;
    case kRope:
      print_lines({
          "As the trap door opens and you plummet downward, you take a moment to reflect",
          "on your gullibility. You vow that if you get out of here alive, the minute you",
          "get home, you're throwing out that Publishers Clearing House sweepstakes entry",
          "form you'd been holding on to for your retirement.",
      });
      sound::FALLSOUND(p, s.SOUND);
      BONUSPTS(5, 31, "just dropped in");
      RATDODGED();
      WAITKEY();
      s.NXTRM = room::kSewage;
      SHOWROOM();
      return Next::NextTurn;
    default:
      print_lines({"Okay. Nothing happens."});
      return Next::NextTurn;
  }
}

}  // namespace grimewell::game
