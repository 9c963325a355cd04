// GO: walking a direction, or towards an object (the passages, the hole, the
// manhole, the bridge); move_player is the step itself.

#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"
#include "game/verbs/replies.h"

namespace grimewell::game {

namespace {

// What GO says of the objects it cannot lead through.
constexpr ObjectReply kGoReplies[] = {
    {obj::kLockedDoor, "The door is locked."},
};

// GO's reply to a way that does not lead anywhere.
constexpr std::string_view kBlocked1 =
    "You won't get far in this game by wandering aimlessly. Available directions";
// Printed as its own line after kBlocked1; go and the default case of go_to_object both print the
// two parts as a pair.
constexpr std::string_view kBlocked2 = "are listed up above.";

}  // namespace

// GO takes the four directions, in full or by their first letter; the
// other ways one might put it are refused.
std::optional<Next> Game::go_noun_pairs() {
  // Relative ways are refused outright, and pronoun_noun is cleared so a later pronoun does not
  // point back at the refused word.
  if (is_one_of(state_.command.noun, {"IN", "OUT", "UP", "DOWN", "AWAY"})) {
    print_lines({"Perspective is relative. Just use directions."});
    state_.command.pronoun_noun.clear();
    return Next::CommandPrompt;
  }
  // Short forms are rewritten in place to the full word, so everything after this compares against
  // full words only; for example "E" becomes "EAST".
  if (is_one_of(state_.command.noun, {"N", "NORTH"})) state_.command.noun = "NORTH";
  if (is_one_of(state_.command.noun, {"S", "SOUTH"})) state_.command.noun = "SOUTH";
  if (is_one_of(state_.command.noun, {"E", "EAST"})) state_.command.noun = "EAST";
  if (is_one_of(state_.command.noun, {"W", "WEST"})) state_.command.noun = "WEST";
  // Only a full direction word goes on through dispatch_verb. Any other noun yields nullopt, which
  // leaves the caller to decide what GO with that noun means.
  if (is_one_of(state_.command.noun, {"NORTH", "SOUTH", "EAST", "WEST"})) return dispatch_verb();
  return std::nullopt;
}

// The index d of the matching word picks the exit column, so the word order here must match the
// column order of state_.exits. An exit value above zero is the destination room, and zero or less
// means no way out.
Next Game::go() {
  // By direction number.
  static constexpr std::array<const char*, kDirections> kDirectionWords = {"NORTH", "SOUTH", "EAST",
                                                                           "WEST"};
  bool is_direction = false;
  for (const char* word : kDirectionWords)
    is_direction = is_direction || state_.command.noun == word;
  // A noun that is not one of the four words is taken as the name of an object to walk to.
  if (!is_direction) return go_to_named_object();
  const int room = state_.current_room;
  for (int d = 0; d < kDirections; ++d) {
    // For example, "SOUTH" is d = 1; if exits[room][1] holds 7, next_room becomes 7 and the move
    // goes ahead.
    if (state_.command.noun == kDirectionWords[d] && state_.exits[room][d] > 0) {
      state_.next_room = state_.exits[room][d];
      return move_player();
    }
  }
  print_lines({kBlocked1, kBlocked2});
  return Next::CommandPrompt;
}

Next Game::go_to_named_object() {
  // When find_object fails, go returns NextTurn and nobody moves.
  if (!find_object()) return Next::NextTurn;
  return go_to_object(state_.command.object);
}

Next Game::go_to_object(int object) {
  // Table replies, such as the locked door's, are checked before the switch, so an object listed
  // in the table never reaches its case below.
  if (print_table_reply(platform_, kGoReplies, object)) return Next::NextTurn;
  switch (object) {
    case obj::kPit:
    case obj::kPartialBridge:
      print_lines({"You have tumbled head-first into the pit and dashed your brains out on the",
                   "rocks! Have you lost your mind?"});
      return die();
    case obj::kFinishedBridge:
      state_.next_room = room::kGrassyKnoll;
      return move_player();
    case obj::kPassageRoom25:
      state_.next_room = room::kDirtAlcove;
      return move_player();
    case obj::kVault:
      platform_.print("You wouldn't fit. ");
      // The ticket stays at kNowhere until the vault is opened, so only an unopened vault adds the
      // locked remark.
      if (state_.object_location[obj::kTicket] == kNowhere)
        platform_.print("Besides, it's locked.");
      platform_.newline();
      return Next::NextTurn;
    case obj::kPassageRoom6:
      state_.next_room = room::kStoneAlcove;
      return move_player();
    case obj::kOpenDoor:
      state_.next_room = room::kSteepHill;
      return move_player();
    case obj::kHole:
      state_.next_room = room::kRockyCorridor;
      return move_player();
    case obj::kManhole:
      state_.next_room = room::kMuddyCorridor;
      return move_player();
    default:
      print_lines({kBlocked1, kBlocked2});
      return Next::CommandPrompt;
  }
}

// Every caller in this file sets state_.next_room before calling this; move_player itself only
// clears the pronoun, shows the location and ends the turn.
Next Game::move_player() {
  state_.command.pronoun_noun.clear();
  show_location();
  return Next::NextTurn;
}

}  // namespace grimewell::game
