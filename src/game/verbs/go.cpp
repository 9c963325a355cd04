// GO: walking a direction, or towards an object (the passages, the hole, the
// manhole, the bridge); MOVEPLAYER is the step itself.

#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

namespace {

// GO's reply to a way that does not lead anywhere.
constexpr std::string_view kBlocked1 =
    "You won't get far in this game by wandering aimlessly. Available directions";
constexpr std::string_view kBlocked2 = "are listed up above.";

}  // namespace

Next Game::GO() {
  static constexpr const char* kDirections[] = {"NORTH", "SOUTH", "EAST", "WEST"};
  bool is_direction = false;
  for (const char* word : kDirections) is_direction = is_direction || s.cmd.V1 == word;
  if (!is_direction) return GOOBJECT();
  const int room = idx(s.CURRM);
  for (int d = 1; d <= 4; ++d) {
    if (s.cmd.V1 == kDirections[d - 1] && s.LO[room][d] > 0) {
      s.NXTRM = s.LO[room][d];
      return MOVEPLAYER();
    }
  }
  print_lines({kBlocked1, kBlocked2});
  return Next::CommandPrompt;
}

Next Game::GOOBJECT() {
  if (!FINDOBJECT()) return Next::NextTurn;
  return GOOBJECT_FOUND();
}

Next Game::GOOBJECT_FOUND() {
  switch (idx(s.cmd.R)) {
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
  s.cmd.PREVOBJ.clear();
  SHOWROOM();
  return Next::NextTurn;
}

}  // namespace grimewell::game
