// World tables and the deal of the 300 points.
#include <cmath>
#include <string>

#include "game/game.h"
#include "game/world_data.h"

namespace grimewell::game {

void Game::READWORLD() {
  for (int i = 1; i <= kWorldObjects; ++i) {
    const ObjectRecord& rec = kObjectRecords[i - 1];
    s.OBJECT[i] = std::string(rec.description);
    s.OBJ[i] = std::string(rec.noun);
    s.OBJLOC[i] = rec.start_room;
    s.VALUESTAT[i] = rec.value_class;
  }
  for (int room = 1; room <= kRooms; ++room) {
    const RoomRecord& rec = kRoomRecords[room - 1];
    s.LO_S[room] = std::string(rec.description);
    for (int d = 1; d <= 4; ++d) s.LO[room][d] = rec.exits[d - 1];
  }
  for (int v = 1; v <= kVerbs; ++v) s.CO[v] = std::string(kVerbRecords[v - 1].word);
}

void Game::DEALPOINTS() {
  float REMPNT = 300;  // points not yet dealt
  float PTSOPT = 0;    // class -1 objects not yet dealt a share
  for (int i = 1; i <= kWorldObjects; ++i) {
    const int value_class = idx(s.VALUESTAT[i]);
    if (value_class == 1) {
      s.PTS[i] = std::floor(p.random_unit() * 4.0f + 2.0f) * 5.0f;
      REMPNT -= s.PTS[i];
    } else if (value_class == -1) {
      PTSOPT += 1;
    }
  }
  // Each pass hands one not-yet-scored class -1 object a share; the pass that
  // uses up the last candidate takes everything left, so the sum is exact.
  while (REMPNT != 0) {
    int r = 0;
    do {
      r = idx(std::floor(p.random_unit() * 51.0f + 1.0f));
    } while (r < 1 || r > kWorldObjects || idx(s.VALUESTAT[r]) != -1 || s.PTS[r] != 0);
    PTSOPT -= 1;
    s.PTS[r] = std::floor(p.random_unit() * 5.0f + 1.0f) * 5.0f;
    if (s.PTS[r] > REMPNT || PTSOPT == 0) s.PTS[r] = REMPNT;
    REMPNT -= s.PTS[r];
  }
}

}  // namespace grimewell::game
