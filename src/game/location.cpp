// Location display, scoring and the win.
#include <cmath>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/screen.h"
#include "sound/cues.h"

namespace grimewell::game {

namespace {
// This value is only the figure printed in the score report; nothing here limits bonus_total to
// it.
constexpr int kBonusMaximum = 435;
constexpr double kHeadingPause_s = 0.5;  // the heading shows alone a moment
}  // namespace

void Game::show_location() {
  // The check runs before current_room changes, so the rat moves only when it was in the room the
  // player is leaving.
  if (is_here(obj::kRat))
    state_.object_location[obj::kRat] = state_.next_room;  // the rat follows the player
  state_.current_room = state_.next_room;
  // The player object records the room too, so is_here(kPlayer) is true wherever the player
  // stands.
  state_.object_location[kPlayer] = state_.current_room;
  const int room = state_.current_room;

  // The colours first: setting the size clears the screen in them, once.
  platform_.set_colors(kHeadingColor, state_.background_color);
  platform_.set_screen_size(kGameScreenCols, kGameScreenRows);
  select_font();
  platform_.clear_scroll_band();

  platform_.print(state_.player_name);
  platform_.print(", you are ");
  platform_.print(state_.room_description[room]);
  platform_.print(".");
  platform_.newline();
  // This counts the header's rows so the scroll band starts below them. For example, an alley with
  // one object seen gives 3 + 1 + 4 = 8.
  int first_row_below_header = 2;  // moves down as the header grows
  // On red the rat's white text is the heading's.
  if (state_.background_color == bonus::kNormalBackground)
    platform_.set_foreground(bonus::kNormalText);
  if (room == room::kAlley) {
    print_lines({"This looks like a great place to get mugged."});
    first_row_below_header = 3;
  }
  platform_.delay(kHeadingPause_s);

  platform_.newline();
  // The count is rebuilt on every redraw and counts only what is still held after any mugging.
  state_.carried_count = 0;
  bool mugged = false;  // the mugger took something
  auto seen = [&](int object) {
    platform_.print("You can see ");
    platform_.print(state_.object_description[object]);
    platform_.print(".");
    platform_.newline();
    first_row_below_header += 1;
  };
  if (is_here(obj::kRat)) seen(obj::kRat);  // the rat is always listed first
  for (int object = 1; object <= kWorldObjects; ++object) {
    // The rat is skipped here because it was already listed above.
    if (is_here(object) && object != obj::kRat) {
      seen(object);
    } else if (is_carried(object)) {
      // In the alley every carried object worth points is taken, each one moved to the warehouse;
      // objects worth no points stay carried.
      if (room == room::kAlley && state_.object_points[object] > 0) {
        state_.object_location[object] = room::kWarehouse;  // the mugger runs off to the warehouse
        mugged = true;
      } else {
        state_.carried_count += 1;
      }
    }
  }

  // Exits that exist once the world has changed; never closed again.
  if (is_here(obj::kFinishedBridge)) state_.exits[room][direction::kSouth] = room::kGrassyKnoll;
  // Once the stalactite is gone (its location is kNowhere), the tunnel opens north to the storage
  // room.
  if (room == room::kStalactiteTunnel && state_.object_location[obj::kStalactite] == kNowhere) {
    state_.exits[room][direction::kNorth] = room::kStorageRoom;
  }
  if (is_here(obj::kOpenDoor)) state_.exits[room][direction::kEast] = room::kSteepHill;

  platform_.newline();
  platform_.print("You may go: ");
  // Only positive entries are listed, in the fixed order north, south, east, west.
  if (state_.exits[room][direction::kNorth] > 0) platform_.print("North  ");
  if (state_.exits[room][direction::kSouth] > 0) platform_.print("South  ");
  if (state_.exits[room][direction::kEast] > 0) platform_.print("East  ");
  if (state_.exits[room][direction::kWest] > 0) platform_.print("West  ");
  // The blank entry ends the exits line; the separator then spans the full screen width.
  print_lines({" ", std::string(kGameScreenCols, kSeparatorChar)});
  first_row_below_header += 4;

  // Rows from here down scroll, so the header above them stays in place.
  platform_.set_scroll_band(first_row_below_header, kGameScreenRows);
  platform_.move_cursor(first_row_below_header, 1);

  if (mugged) {
    platform_.newline();
    print_lines({"A man in a stocking mask tackles you to the ground and grabs something away",
                 "from you! He nimbly leaps a wall and runs off into the darkness toward an",
                 "abandoned warehouse. Sadly, the wall is far too high for your fat gamer ass",
                 "to get over, so you have no choice but to go back the way you came."});
    sound::play_thief(platform_, state_.sound_on);
    // A countdown of 1 is raised to 2, giving the player one more turn after a mugging; larger
    // values are left as they are.
    if (state_.rat_countdown == 1) state_.rat_countdown = 2;
  }
}

void Game::report_score() {
  // A single, as the point values are: a restored game may bring any, and
  // only a sum of exactly kWinningScore wins.
  float score_points = 0;
  for (int object = 1; object <= kWorldObjects; ++object) {
    if (state_.object_location[object] == room::kScoringRoom)
      score_points += state_.object_points[object];
  }
  // The test is exact equality: a sum even slightly off kWinningScore, such as one brought by a
  // restored game, is shown as a score and does not win.
  if (score_points == kWinningScore) win(score_points);

  platform_.print("You currently have");
  platform_.print_number(score_points);
  platform_.print("out of");
  platform_.print_number(kWinningScore);
  print_lines({"points."});
  // The bonus line appears only once some bonus has been earned.
  if (state_.bonus_total > 0) {
    platform_.print("You have also accumulated");
    platform_.print_number(state_.bonus_total);
    platform_.print("out of a possible");
    platform_.print_number(kBonusMaximum);
    print_lines({"bonus points."});
  }
}

void Game::win(float score_points) {
  sound::play_win(platform_, state_.sound_on);
  platform_.print("Congratulations, ");
  platform_.print(state_.player_name);
  platform_.print("! You have");
  platform_.print_number(score_points);
  print_lines({"points!"});
  if (state_.bonus_total > 0) {
    platform_.print("You also earned");
    platform_.print_number(state_.bonus_total);
    platform_.print("bonus points for a total score of");
    platform_.print_number(score_points + state_.bonus_total);
    print_lines({"points!"});
  }
  platform_.newline();
  print_lines({"You emerge from the ground filthy, exhausted and disgusted, but successful."});
  platform_.newline();
  print_lines({"On behalf of all your new friends, Herbie the Hobo, Random Rat, and the entire",
               "bridge construction crew, we thank you for playing Grimewell.",
               "Now scram. We have to reset everything for the next player. And be sure to",
               "visit our gift shop on the way out, where you can purchase many of the fine",
               "items you gathered during the game. Right now we're having a special sale on"});
  // The sale item: any always-valuable object, wherever it is.
  int sale = 0;
  do {
    // With a random value u in [0, 1), the draw is 1 when u is 0 and kObjects when u is just under
    // 1.
    sale = idx(std::floor(platform_.random_unit() * static_cast<float>(kObjects) + 1.0f));
  } while (sale < 1 || sale > kPlayer || state_.value_class[sale] != kAlwaysValuable);
  print_lines({state_.object_description[sale] + "!"});
  platform_.newline();
  // The win never returns to the caller; report_score's remaining lines are skipped.
  end_program();
}

void Game::read_sign(int sign) {
  // A sign not listed here prints nothing.
  switch (sign) {
    case obj::kWhiteSign:
      print_lines({"The sign reads: 'NEIGHBORHOOD WATCH - We report suspicious activity.'",
                   "The rest of the sign has been obscured by spray-painted graffiti."});
      break;
    case obj::kGreenSign:
      // Separate pieces, so that the text breaks between words.
      platform_.print("The sign reads: ");
      platform_.print(state_.player_name);
      platform_.print(", to score points, bring your valuables back here ");
      platform_.print("and ");
      platform_.print("drop ");
      platform_.print("them at this sign.");
      platform_.newline();
      break;
    case obj::kRedSign:
      print_lines({"The sign reads: Beware of the Muridae!",
                   "Must be an ad for another comic book superhero movie."});
      break;
    case obj::kOrangeSign:
      print_lines({"The sign reads: * * * * ENTRANCE TO TREASURE CHAMBER * * * *", "Looks legit."});
      break;
    default:
      break;
  }
}

}  // namespace grimewell::game
