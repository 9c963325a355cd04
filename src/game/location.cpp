// Location display, scoring and the win.
#include <cmath>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

namespace {
// The score is a sum of point values, which a restored game may bring as any
// single; it wins when that single-precision sum is exactly 300.
constexpr float kWinningScore = 300;
constexpr int kBonusMaximum = 435;
}  // namespace

void Game::show_location() {
  if (obj_here(obj::kRat))
    s.object_location[obj::kRat] = s.next_room;  // the rat follows the player
  s.current_room = s.next_room;
  s.object_location[kPlayer] = s.current_room;
  const int room = s.current_room;

  // The colours first: setting the size clears the screen in them, once.
  p.set_colors(15, s.background_color);
  p.set_screen_size(80, 50);
  select_font();
  p.clear_scroll_band();

  p.print(s.player_name);
  p.print(", you are ");
  p.print(s.room_description[room]);
  p.print(".");
  p.newline();
  int header_rows = 2;  // the first row below the header
  if (s.background_color == 1) p.set_foreground(7);
  if (room == room::kAlley) {
    print_lines({"This looks like a great place to get mugged."});
    header_rows = 3;
  }
  p.delay(0.5);

  p.newline();
  s.carried_count = 0;
  bool mugged = false;  // the mugger took something
  auto seen = [&](int obj) {
    p.print("You can see ");
    p.print(s.object_description[obj]);
    p.print(".");
    p.newline();
    header_rows += 1;
  };
  if (obj_here(obj::kRat)) seen(obj::kRat);  // the rat is always listed first
  for (int object = 1; object <= kWorldObjects; ++object) {
    if (obj_here(object) && object != obj::kRat) {
      seen(object);
    } else if (obj_carried(object)) {
      if (room == room::kAlley && s.object_points[object] > 0) {
        s.object_location[object] = room::kWarehouse;  // the mugger runs off to the warehouse
        mugged = true;
      } else {
        s.carried_count += 1;
      }
    }
  }

  // Exits that exist once the world has changed; never closed again.
  if (obj_here(obj::kFinishedBridge)) s.exits[room][2] = room::kGrassyKnoll;
  if (room == room::kStalactiteTunnel && s.object_location[obj::kStalactite] == kNowhere) {
    s.exits[room][1] = room::kStorageRoom;
  }
  if (obj_here(obj::kOpenDoor)) s.exits[room][3] = room::kSteepHill;

  p.newline();
  p.print("You may go: ");
  if (s.exits[room][1] > 0) p.print("North  ");
  if (s.exits[room][2] > 0) p.print("South  ");
  if (s.exits[room][3] > 0) p.print("East  ");
  if (s.exits[room][4] > 0) p.print("West  ");
  print_lines({" ", std::string(80, static_cast<char>(196))});
  header_rows += 4;

  p.set_scroll_band(header_rows, 50);
  p.move_cursor(header_rows, 1);

  if (mugged) {
    p.newline();
    print_lines({"A man in a stocking mask tackles you to the ground and grabs something away",
                 "from you! He nimbly leaps a wall and runs off into the darkness toward an",
                 "abandoned warehouse. Sadly, the wall is far too high for your fat gamer ass",
                 "to get over, so you have no choice but to go back the way you came."});
    sound::play_thief(p, s.sound_on);
    if (s.rat_countdown == 1) s.rat_countdown = 2;
  }
}

void Game::report_score() {
  float score_points = 0;
  for (int object = 1; object <= kWorldObjects; ++object) {
    if (s.object_location[object] == room::kScoringRoom) score_points += s.object_points[object];
  }
  if (score_points == kWinningScore) win(score_points);

  p.print("You currently have");
  p.print_number(score_points);
  p.print("out of");
  p.print_number(kWinningScore);
  print_lines({"points."});
  if (s.bonus_total > 0) {
    p.print("You have also accumulated");
    p.print_number(s.bonus_total);
    p.print("out of a possible");
    p.print_number(kBonusMaximum);
    print_lines({"bonus points."});
  }
}

void Game::win(float score_points) {
  sound::play_win(p, s.sound_on);
  p.print("Congratulations, ");
  p.print(s.player_name);
  p.print("! You have");
  p.print_number(score_points);
  print_lines({"points!"});
  if (s.bonus_total > 0) {
    p.print("You also earned");
    p.print_number(s.bonus_total);
    p.print("bonus points for a total score of");
    p.print_number(score_points + s.bonus_total);
    print_lines({"points!"});
  }
  p.newline();
  print_lines({"You emerge from the ground filthy, exhausted and disgusted, but successful."});
  p.newline();
  print_lines({"On behalf of all your new friends, Herbie the Hobo, Random Rat, and the entire",
               "bridge construction crew, we thank you for playing Grimewell.",
               "Now scram. We have to reset everything for the next player. And be sure to",
               "visit our gift shop on the way out, where you can purchase many of the fine",
               "items you gathered during the game. Right now we're having a special sale on"});
  // The sale item: any always-valuable object, wherever it is.
  int sale = 0;
  do {
    sale = idx(std::floor(p.random_unit() * 52.0f + 1.0f));
  } while (sale < 1 || sale > kPlayer || s.value_class[sale] != 1);
  print_lines({s.object_description[sale] + "!"});
  p.newline();
  end_program();
}

void Game::read_sign(int sign) {
  switch (sign) {
    case obj::kWhiteSign:
      print_lines({"The sign reads: 'NEIGHBORHOOD WATCH - We report suspicious activity.'",
                   "The rest of the sign has been obscured by spray-painted graffiti."});
      break;
    case obj::kGreenSign:
      // Separate pieces, so that the text breaks between words.
      p.print("The sign reads: ");
      p.print(s.player_name);
      p.print(", to score points, bring your valuables back here ");
      p.print("and ");
      p.print("drop ");
      p.print("them at this sign.");
      p.newline();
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
