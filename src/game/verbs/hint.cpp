// HINT: the first situation that holds picks the paid hint.

#include "bonus/bonus.h"
#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

Next Game::hint() {
  auto present_or_carried = [this](int o) { return is_here(o) || is_carried(o); };
  auto in_play = [this](int o) { return state_.object_location[o] != kNowhere; };
  auto room_is = [this](int room) { return state_.current_room == room; };
  auto offer = [this](int hint_no) {
    bonus::sell_hint(state_, platform_, hint_no);
    return Next::CommandPrompt;
  };

  if (is_here(obj::kRat)) {
    // The rat's hint is the only one that costs a turn: the rat attacks next.
    offer(11);
    platform_.delay(2);
    return Next::NextTurn;
  }
  if (present_or_carried(obj::kBriefcase) && !in_play(obj::kBrassiere)) return offer(1);
  if (present_or_carried(obj::kBag) && !in_play(obj::kSandwich)) return offer(2);
  if (present_or_carried(obj::kShoebox) && !in_play(obj::kRaid)) return offer(3);
  if (is_here(obj::kVault) && !in_play(obj::kTicket)) return offer(14);
  if (is_here(obj::kLockedDoor)) return offer(10);
  if (room_is(room::kWorkSite) && !in_play(obj::kFinishedBridge)) return offer(4);
  if (in_break_room_with_workmen()) return offer(5);
  if (room_is(room::kRockWall) && !in_play(obj::kClipping)) return offer(12);
  if (room_is(room::kMiceRoom) && is_here(obj::kMice)) return offer(6);
  if (room_is(room::kFliesRoom) && is_here(obj::kFlies)) return offer(7);
  if (room_is(room::kTrashHeap) && is_here(obj::kHobo)) return offer(8);
  if (room_is(room::kStalactiteTunnel) && is_here(obj::kStalactite)) return offer(9);
  if (in_play(obj::kCup) && !in_play(obj::kCrown)) return offer(13);
  if (is_here(obj::kWhiteSign) || is_here(obj::kGreenSign) || is_here(obj::kRedSign) ||
      is_here(obj::kOrangeSign)) {
    print_lines({"Signs can be a good source of free hints, you know."});
    return Next::CommandPrompt;
  }
  print_lines({"Sorry, I don't have any specific hints for you here. Be sure to examine all",
               "objects, even if they have no value. Try HELP for some additional tips."});
  return Next::CommandPrompt;
}

}  // namespace grimewell::game
