// World tables and the deal of the 300 points.
#include <cmath>
#include <string>

#include "game/game.h"
#include "game/world_data.h"

namespace grimewell::game {

namespace {
// Points are dealt in steps of five: a sure valuable gets 2..5 steps (10 to
// 25 points), a share of what is left 1..5 steps.
constexpr int kPointStep = 5;
constexpr float kSureValueSteps = 4.0f;
constexpr float kSureValueLeastSteps = 2.0f;
constexpr float kShareSteps = 5.0f;
}  // namespace

void Game::read_world() {
  for (int i = 1; i <= kWorldObjects; ++i) {
    const ObjectRecord& rec = kObjectRecords[i - 1];
    state_.object_description[i] = std::string(rec.description);
    state_.object_noun[i] = std::string(rec.noun);
    state_.object_location[i] = rec.start_room;
    state_.value_class[i] = rec.value_class;
  }
  for (int room = 1; room <= kRooms; ++room) {
    const RoomRecord& rec = kRoomRecords[room - 1];
    state_.room_description[room] = std::string(rec.description);
    state_.exits[room] = rec.exits;
  }
  state_.verb_words.assign(1, "");  // verbs count from 1
  for (const VerbRecord& verb : kVerbRecords) state_.verb_words.emplace_back(verb.word);
}

void Game::deal_points() {
  int points_left = kWinningScore;  // points not yet dealt
  int unscored_candidates = 0;      // class -1 objects not yet dealt a share
  for (int i = 1; i <= kWorldObjects; ++i) {
    if (state_.value_class[i] == kAlwaysValuable) {
      const int points =
          idx(std::floor(platform_.random_unit() * kSureValueSteps + kSureValueLeastSteps)) *
          kPointStep;
      state_.object_points[i] = static_cast<float>(points);
      points_left -= points;
    } else if (state_.value_class[i] == kMaybeValuable) {
      unscored_candidates += 1;
    }
  }
  // Each pass hands one not-yet-scored class -1 object a share; the pass that
  // uses up the last candidate takes everything left, so the sum is exact.
  while (points_left != 0) {
    int object = 0;
    do {
      object = idx(std::floor(platform_.random_unit() * static_cast<float>(kWorldObjects) + 1.0f));
    } while (object < 1 || object > kWorldObjects || state_.value_class[object] != kMaybeValuable ||
             state_.object_points[object] != 0);
    unscored_candidates -= 1;
    int points = idx(std::floor(platform_.random_unit() * kShareSteps + 1.0f)) * kPointStep;
    if (points > points_left || unscored_candidates == 0) points = points_left;
    state_.object_points[object] = static_cast<float>(points);
    points_left -= points;
  }
}

}  // namespace grimewell::game
