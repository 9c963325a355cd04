// HINT: the first situation that holds picks the paid hint.

#include "bonus/bonus.h"
#include "game/game.h"
#include "game/objects.h"

namespace grimewell::game {

// The checks form an ordered cascade: the first condition that holds sells its hint and skips all
// the rest, so their order sets the priority. For example, with the rat here and the briefcase
// carried, only the rat hint is offered.
Next Game::hint() {
  auto present_or_carried = [this](int o) { return is_here(o) || is_carried(o); };
  // Any location other than kNowhere counts as in play. This tells whether a puzzle's reward, such
  // as the brassiere from the briefcase, has already turned up.
  auto in_play = [this](int o) { return state_.object_location[o] != kNowhere; };
  auto room_is = [this](int room) { return state_.current_room == room; };
  // Every sold hint except the rat's returns to the command prompt.
  auto offer = [this](Hint hint) {
    bonus::sell_hint(state_, platform_, hint);
    return Next::CommandPrompt;
  };

  if (is_here(obj::kRat)) {
    // The rat's hint is the only one that costs a turn: the rat attacks next.
    offer(Hint::kRat);
    // The pause comes before the NextTurn return that lets the rat act.
    platform_.delay(2);
    return Next::NextTurn;
  }
  if (present_or_carried(obj::kBriefcase) && !in_play(obj::kBrassiere))
    return offer(Hint::kBriefcase);
  if (present_or_carried(obj::kBag) && !in_play(obj::kSandwich)) return offer(Hint::kGroceryBag);
  if (present_or_carried(obj::kShoebox) && !in_play(obj::kRaid)) return offer(Hint::kShoebox);
  if (is_here(obj::kVault) && !in_play(obj::kTicket)) return offer(Hint::kVault);
  if (is_here(obj::kLockedDoor)) return offer(Hint::kLockedDoor);
  // The pit hint applies only while the finished bridge has not yet been placed anywhere.
  if (room_is(room::kWorkSite) && !in_play(obj::kFinishedBridge)) return offer(Hint::kPit);
  if (in_break_room_with_workmen()) return offer(Hint::kWorkmen);
  if (room_is(room::kRockWall) && !in_play(obj::kClipping)) return offer(Hint::kRockWall);
  if (room_is(room::kMiceRoom) && is_here(obj::kMice)) return offer(Hint::kMice);
  if (room_is(room::kFliesRoom) && is_here(obj::kFlies)) return offer(Hint::kFlies);
  if (room_is(room::kTrashHeap) && is_here(obj::kHobo)) return offer(Hint::kHobo);
  if (room_is(room::kStalactiteTunnel) && is_here(obj::kStalactite))
    return offer(Hint::kStalactite);
  if (in_play(obj::kCup) && !in_play(obj::kCrown)) return offer(Hint::kCoffee);
  // Signs get a free pointer rather than a sold hint, and only when nothing above matched.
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
