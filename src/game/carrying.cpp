// Movement and carrying: GO, GET, DROP, SCORE, INVENT, VALUE and the bodies
// other verbs continue in (GOOBJECT, MOVEPLAYER, GETOBJECT, FEEDMICE).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"
#include "platform/number_format.h"
#include "sound/cues.h"

namespace grimewell::game {

namespace {

// GET refuses once CARRIEDOBJS reaches this, so at most five objects are carried. The car is the
// exception: taking it drops everything else first.
constexpr int kCarryLimit = 5;

// GO's reply to a way that does not lead anywhere.
constexpr std::string_view kBlocked1 =
    "You won't get far in this game by wandering aimlessly. Available directions";
// GO and GOOBJECT_FOUND both print these two lines and return to the command prompt rather than
// ending the turn.
constexpr std::string_view kBlocked2 = "are listed up above.";

// Scenery that GETOBJECT refuses with its "just fine where it is" reply, checked before the
// untakeable list and every special case.
bool is_fixture(int obj) {
  switch (obj) {
    case obj::kPit:
    case obj::kFinishedBridge:
    case obj::kPassageRoom25:
    case obj::kWhiteSign:
    case obj::kGreenSign:
    case obj::kRedSign:
    case obj::kVault:
    case obj::kHandle:
    case obj::kRope:
    case obj::kOrangeSign:
    case obj::kPassageRoom6:
    case obj::kPartialBridge:
    case obj::kLockedDoor:
    case obj::kOpenDoor:
    case obj::kHole:
    case obj::kManhole:
      return true;
    default:
      return false;
  }
}

// Checked after is_fixture, with its own refusal, before any object's special handling.
bool is_untakeable(int obj) {
  switch (obj) {
    case obj::kMice:
    case obj::kRat:
    case obj::kFlies:
    case obj::kHobo:
    case obj::kWorkmen:
    case obj::kStalactite:
      return true;
    default:
      return false;
  }
}

}  // namespace

Next Game::GO() {
  static constexpr const char* kDirections[] = {"NORTH", "SOUTH", "EAST", "WEST"};
  bool is_direction = false;
  // An exact match against the four full words. Anything else, a partial word included, is treated
  // as an object to go to.
  for (const char* word : kDirections) is_direction = is_direction || s.V1 == word;
  if (!is_direction) return GOOBJECT();
  const int room = idx(s.CURRM);
  // LO[room][1..4] holds the destination for north, south, east and west in that order. A value of
  // 0 or less means no exit and falls through to the blocked reply.
  for (int d = 1; d <= 4; ++d) {
    if (s.V1 == kDirections[d - 1] && s.LO[room][d] > 0) {
      s.NXTRM = s.LO[room][d];
      return MOVEPLAYER();
    }
  }
  print_lines({kBlocked1, kBlocked2});
  return Next::CommandPrompt;
}

Next Game::GOOBJECT() {
  FINDOBJECT();
  // A nonzero OBJFAIL ends the turn without moving; otherwise GOOBJECT_FOUND acts on R.
  if (s.OBJFAIL != 0) return Next::NextTurn;
  return GOOBJECT_FOUND();
}

Next Game::GOOBJECT_FOUND() {
  // Only passable objects set NXTRM and move the player. The pit and the partial bridge kill,
  // while the finished bridge crosses to the grassy knoll.
  switch (idx(s.R)) {
    case obj::kPit:
    case obj::kPartialBridge:
      print_lines({"You have tumbled head-first into the pit and dashed your brains out on the",
                   "rocks! Have you lost your mind?"});
      return DEATH();
    case obj::kFinishedBridge:
      s.NXTRM = room::kGrassyKnoll;
      return MOVEPLAYER();
    case obj::kPassageRoom25:
      s.NXTRM = room::kDirtAlcove;
      return MOVEPLAYER();
    case obj::kVault:
      p.print("You wouldn't fit. ");
      // The "locked" remark is added only while the ticket is still nowhere in the world.
      if (s.OBJLOC[obj::kTicket] == kNowhere) p.print("Besides, it's locked.");
      p.newline();
      return Next::NextTurn;
    case obj::kPassageRoom6:
      s.NXTRM = room::kStoneAlcove;
      return MOVEPLAYER();
    case obj::kLockedDoor:
      print_lines({"The door is locked."});
      return Next::NextTurn;
    case obj::kOpenDoor:
      s.NXTRM = room::kSteepHill;
      return MOVEPLAYER();
    case obj::kHole:
      s.NXTRM = room::kRockyCorridor;
      return MOVEPLAYER();
    case obj::kManhole:
      s.NXTRM = room::kMuddyCorridor;
      return MOVEPLAYER();
    default:
      print_lines({kBlocked1, kBlocked2});
      return Next::CommandPrompt;
  }
}

Next Game::MOVEPLAYER() {
  s.PREVOBJ.clear();
  SHOWROOM();
  return Next::NextTurn;
}

Next Game::GET() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  if (obj_carried(idx(s.R))) {
    print_lines({"You're already carrying it."});
    return Next::NextTurn;
  }
  // Also blocked while the car is carried, whatever CARRIEDOBJS says.
  if (s.CARRIEDOBJS >= kCarryLimit || obj_carried(obj::kCar)) {
    print_lines({"Sorry, you can't carry any more."});
    return Next::NextTurn;
  }
  return GETOBJECT();
}

Next Game::GETOBJECT() {
  const int r = idx(s.R);
  if (is_fixture(r)) {
    print_lines({"Don't bother. It's just fine where it is."});
    return Next::NextTurn;
  }
  if (is_untakeable(r)) {
    print_lines({"Yeah, that's not gonna happen."});
    return Next::NextTurn;
  }
  // Computed once because the coffee and the donuts are both guarded while the workmen sit in the
  // break room.
  const bool workmen_in_break_room = idx(s.OBJLOC[obj::kWorkmen]) == room::kBreakRoom;
  switch (r) {
    case obj::kBottle:
      if (obj_here(obj::kHobo)) {
        print_lines({"The hobo will not let you take the bottle. He is guarding it jealously,",
                     "as though it were some prized possession. There is probably an emotional",
                     "backstory here, but you are trying to score points and don't care."});
        return Next::NextTurn;
      }
      break;
    case obj::kCoffee:
      if (workmen_in_break_room) {
        print_lines({"The crane operator rises from his chair and stares at you menacingly. I'd",
                     "leave the coffee alone if I were you."});
        return Next::NextTurn;
      }
      break;
    case obj::kCrap:
      if (obj_here(obj::kFlies)) {
        print_lines(
            {"The flies scatter as you approach, but they quickly regroup into formation."});
        return PESTATTACK();
      }
      break;
    case obj::kThrone:
      if (obj_here(obj::kMice)) {
        print_lines({"The mice all turn to look at you. They no longer appear cute. You suddenly",
                     "realize that ain't lipstick."});
        return PESTATTACK();
      }
      break;
    case obj::kCar:
      // The car is carried alone: everything else goes down first.
      for (s.R1 = 1; s.R1 <= kWorldObjects; s.R1 += 1) {
        const int i = idx(s.R1);
        if (obj_carried(i)) {
          s.OBJLOC[i] = s.CURRM;
          print_lines({"You have dropped " + s.OBJECT[i] + "."});
        }
      }
      s.CARRIEDOBJS = 0;
      break;
    case obj::kRock:
      // Only the first take of the rock, while the clipping is still nowhere, reveals the
      // clipping. It moves the clipping into the room, sets FOUNDCLIP and flag 1, and renames the
      // rock. R is set back to the rock after SHOWROOM so the pick-up below takes it.
      if (s.OBJLOC[obj::kClipping] == kNowhere) {
        s.OBJLOC[obj::kClipping] = s.CURRM;
        s.FOUNDCLIP = -1;
        s.FLAG[1] = -1;
        s.OBJECT[obj::kRock] = "a rock from the wall";
        s.OBJLOC[obj::kRock] = kNowhere;
        SHOWROOM();
        p.newline();
        s.R = obj::kRock;
      }
      break;
    case obj::kDonuts:
      if (workmen_in_break_room) {
        print_lines(
            {"As you reach for the donuts, the workmen get annoyed. One of them advises you",
             "to perform an impossible sexual act, though not in those exact words."});
        return Next::NextTurn;
      }
      break;
    case kPlayer:
      print_lines({"Oh, please. Nobody wants you."});
      return Next::NextTurn;
    default:
      break;
  }

  // The pick-up.
  const int taken = idx(s.R);
  print_lines({"You are now carrying " + s.OBJECT[taken] + "."});
  s.OBJLOC[taken] = kCarried;
  s.CARRIEDOBJS += 1;
  // FOUNDCLIP is set only by the rock branch above, so this runs once. It clears FOUNDCLIP, pays
  // the bonus with kClippingFromWall's values as literals, and returns to the prompt without the
  // scoring-room check.
  if (s.FOUNDCLIP != 0) {
    p.newline();
    print_lines({"A scrap of old newsprint fell out of the wall!"});
    s.FOUNDCLIP = 0;
    BONUSPTS(5, 0, "fetch the paper");
    return Next::CommandPrompt;
  }
  if (taken == obj::kCar) {
    p.newline();
    print_lines({"The Volkswagen is kind of heavy so it's the only thing you can carry."});
  }
  // Taking an object worth points inside the scoring room runs SCORECHECK, as dropping one there
  // does.
  if (idx(s.CURRM) == room::kScoringRoom && s.PTS[taken] > 0) {
    p.newline();
    SCORECHECK();
  }
  return Next::NextTurn;
}

Next Game::DROP() {
  // Compared before the inventory check, so this reply shows even with empty hands.
  if (s.V1 == s.OBJ[kPlayer]) {
    print_lines({"We're not dating."});
    return Next::NextTurn;
  }
  if (s.CARRIEDOBJS == 0) {
    print_lines({"You're not carrying anything."});
    return Next::NextTurn;
  }
  if (s.V1 == "ALL" || s.V1 == "EVERYT") {
    for (int i = 1; i <= kWorldObjects; ++i) {
      if (obj_carried(i)) {
        s.OBJLOC[i] = s.CURRM;
        print_lines({"You have dropped " + s.OBJECT[i] + "."});
      }
    }
    p.newline();
    s.CARRIEDOBJS = 0;
    // After dropping everything, a rat in the room with the cheese now lying here comes first,
    // before the mice and the score check. The cheese is carried again, the count is set to 1 and
    // V1 is set to "CHEESE" before RATDEFEATED takes over.
    if (obj_here(obj::kRat) && obj_here(obj::kCheese)) {
      // The cheese goes back into the inventory and drives the rat off.
      s.OBJLOC[obj::kCheese] = kCarried;
      s.CARRIEDOBJS = 1;
      s.V1 = "CHEESE";
      return RATDEFEATED();
    }
    // Only if the rat case did not apply does the cheese meet the mice, and only in the mice room;
    // FEEDMICE then runs with R set to the cheese.
    if (idx(s.CURRM) == room::kMiceRoom && obj_here(obj::kCheese) && obj_here(obj::kMice)) {
      s.R = obj::kCheese;
      return FEEDMICE();
    }
    if (idx(s.CURRM) == room::kScoringRoom) {
      p.newline();
      SCORECHECK();
    }
    return Next::NextTurn;
  }

  int found = 0;
  // Only carried objects are searched for an exact word match, and the first match wins.
  for (int i = 1; i <= kWorldObjects && found == 0; ++i) {
    if (obj_carried(i) && s.OBJ[i] == s.V1) found = i;
  }
  if (found == 0) {
    print_lines({"You're not carrying it."});
    return Next::NextTurn;
  }
  s.R = static_cast<float>(found);
  // Dropping the cheese in front of the rat goes to RATDEFEATED before the count is lowered or the
  // cheese placed in the room.
  if (found == obj::kCheese && obj_here(obj::kRat)) return RATDEFEATED();
  s.CARRIEDOBJS -= 1;
  s.OBJLOC[found] = s.CURRM;
  print_lines({"You have dropped " + s.OBJECT[found] + "."});
  // Every single drop continues into FEEDMICE, which either kills the mice or runs the scoring
  // check.
  return FEEDMICE();
}

Next Game::FEEDMICE() {
  const int r = idx(s.R);
  // Here the mice need only be present in the room, unlike DROP ALL, which also requires the mice
  // room.
  if (r == obj::kCheese && obj_here(obj::kMice)) {
    print_lines({"The ravenous mice devour the cheese. Within thirty seconds, every last one",
                 "of them is dead. Can you believe the government feeds this stuff to poor",
                 "people?"});
    s.OBJLOC[obj::kMice] = kNowhere;
    s.OBJLOC[obj::kCheese] = kNowhere;
    sound::DEADSOUND(p, s.SOUND);
    // Literal values equal to kMiceEatCheese's, paid every time.
    BONUSPTS(10, 0, "a Krafty solution");
    sound::FANFARE(p, s.SOUND);
    WAITKEY();
    SHOWROOM();
    return Next::NextTurn;
  }
  if (idx(s.CURRM) == room::kScoringRoom && s.PTS[r] > 0) {
    p.newline();
    SCORECHECK();
  }
  return Next::NextTurn;
}

Next Game::SCORE_CMD() {
  SCORECHECK();
  return Next::CommandPrompt;
}

Next Game::INVENT() {
  print_lines({"You are currently carrying the following:"});
  s.NOSTUFF = -1;
  // R is the loop index, as in the location display: it ends at 52.
  for (s.R = 1; s.R <= kWorldObjects; s.R += 1) {
    const int i = idx(s.R);
    if (!obj_carried(i)) continue;
    s.NOSTUFF = 0;
    p.print("  ");
    p.print(s.OBJECT[i]);
    // One digit place for points below 10 and two from 10 up.
    s.PTFMT = s.PTS[i] < 10 ? "  (# points)" : "  (## points)";
    p.print_picture(s.PTFMT, s.PTS[i]);
    p.newline();
  }
  if (s.NOSTUFF == -1) {
    // Q comes from floor(random × 5 + 1). The clamp keeps any value of Q within 1..5 before it
    // picks one of the five replies.
    s.Q = std::floor(p.random_unit() * 5.0f + 1.0f);
    static constexpr const char* kNothing[] = {"  Nada.", "  Diddly-squat.", "  Bupkis.",
                                               "  Zilch.", "  Nothing."};
    print_lines({kNothing[std::clamp(idx(s.Q), 1, 5) - 1]});
  }
  return Next::CommandPrompt;
}

Next Game::VALUE() {
  FINDOBJECT();
  if (s.OBJFAIL != 0) return Next::NextTurn;
  const int r = idx(s.R);
  if (r == kPlayer) {
    print_lines({"You're worthless."});
    BONUSPTS(5, 38, "self-esteem issues");
    return Next::NextTurn;
  }
  const std::string& description = s.OBJECT[r];
  s.Q1 = static_cast<float>(description.size());
  // Only the first letter is raised, so "a rock from the wall" prints as "A rock from the wall".
  if (!description.empty()) p.print(ucase(description.substr(0, 1)) + description.substr(1));
  // Any nonzero value, a negative one included, takes the "is worth" branch.
  if (s.PTS[r] != 0) {
    p.print(" is worth");
    p.print(platform::number_text(s.PTS[r]));
    p.print(" ");
    p.print("points.");
  } else {
    p.print(" has no point value.");
  }
  p.newline();
  return Next::NextTurn;
}

}  // namespace grimewell::game
