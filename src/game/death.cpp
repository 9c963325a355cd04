// Death and respawn: the price of dying, the report with its three
// questions, and the random move shared with the game's other mishaps.
#include <array>
#include <cmath>
#include <string>

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

namespace {

// Rooms a random move never lands in: the grassy knoll, the raw sewage, the
// circular chamber, the warehouse, the steep hill and the storage room.
constexpr std::array<int, 6> kNoLandingRooms{room::kGrassyKnoll,     room::kSewage,
                                             room::kCircularChamber, room::kWarehouse,
                                             room::kSteepHill,       room::kStorageRoom};

bool may_land_in(const GameState& s, float room) {
  if (room < 1 || room > kRooms || room == s.CURRM) return false;
  for (int excluded : kNoLandingRooms) {
    if (room == static_cast<float>(excluded)) return false;
  }
  return true;
}

}  // namespace

Next Game::DEATH() {
  s.DEAD = static_cast<int16_t>(s.DEAD + 1);
  sound::DEADSOUND(p, s.SOUND);
  BONUSPTS(-5, 0, "death penalty");
  for (int object = 1; object <= kWorldObjects; ++object) {
    if (s.OBJLOC[object] == kCarried) s.OBJLOC[object] = s.CURRM;
  }
  s.cmd.R = kObjects;
  RATRESET();
  WAITKEY();
  return DEATHREPORT();
}

Next Game::DEATHREPORT() {
  for (;;) {
    SHOWROOM();
    p.newline();
    p.print("It seems you have gotten yourself killed");
    print_lines({s.DEAD == 1 ? "." : " again. Nice going."});
    p.newline();
    SCORECHECK();
    p.newline();
    print_lines({"Would you like to respawn?"});
    if (yes_no_key() == "Y") {
      p.newline();
      print_lines({"Okay, here goes. But there's no telling where you'll end up..."});
      p.delay(4);
      return RANDOMROOM();
    }
    if (s.GAMESAVED != 0) {
      if (s.SOUND == "Y") p.beep();
      p.newline();
      print_lines({"Would you like to restore your saved game?"});
      if (yes_no_key() == "Y") {
        READSAVE();
        return Next::StartPlay;
      }
    }
    if (s.SOUND == "Y") p.beep();
    p.newline();
    print_lines({"Do you want to quit?"});
    if (yes_no_key() == "Y") FAREWELL();
    // N: the whole report again, without counting another death.
  }
}

Next Game::RANDOMROOM() {
  float Q = 0;
  do {
    Q = std::floor(1 + p.random_unit() * 30);
  } while (!may_land_in(s, Q));
  s.NXTRM = static_cast<int16_t>(idx(Q));
  SHOWROOM();
  return Next::NextTurn;
}

}  // namespace grimewell::game
