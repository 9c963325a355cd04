// Location display, scoring and the win.
#include <cmath>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "sound/cues.h"

namespace grimewell::game {

namespace {
constexpr float kWinningScore = 300;
constexpr float kBonusMaximum = 435;
}  // namespace

void Game::SHOWROOM() {
  if (obj_here(obj::kRat)) s.OBJLOC[obj::kRat] = s.NXTRM;  // the rat follows the player
  s.CURRM = s.NXTRM;
  s.OBJLOC[kPlayer] = s.CURRM;
  const int room = idx(s.CURRM);

  // The colours first: setting the size clears the screen in them, once.
  p.set_colors(15, idx(s.SCRNCOLOR));
  p.set_screen_size(80, 50);
  SETFONT();
  p.clear_scroll_band();

  p.print(s.PLAYERNAME);
  p.print(", you are ");
  p.print(s.LO_S[room]);
  p.print(".");
  p.newline();
  float CURSCNROW = 2;  // the first row below the header
  if (idx(s.SCRNCOLOR) == 1) p.set_foreground(7);
  if (room == room::kAlley) {
    print_lines({"This looks like a great place to get mugged."});
    CURSCNROW = 3;
  }
  p.delay(0.5);

  p.newline();
  s.CARRIEDOBJS = 0;
  bool MUGGED = false;  // the mugger took something
  auto seen = [&](int obj) {
    p.print("You can see ");
    p.print(s.OBJECT[obj]);
    p.print(".");
    p.newline();
    CURSCNROW += 1;
  };
  if (obj_here(obj::kRat)) seen(obj::kRat);  // the rat is always listed first
  for (int r = 1; r <= kWorldObjects; ++r) {
    if (obj_here(r) && r != obj::kRat) {
      seen(r);
    } else if (obj_carried(r)) {
      if (room == room::kAlley && s.PTS[r] > 0) {
        s.OBJLOC[r] = room::kWarehouse;  // the mugger runs off to the warehouse with it
        MUGGED = true;
      } else {
        s.CARRIEDOBJS += 1;
      }
    }
  }
  s.cmd.R = kObjects;  // R is left where the object loop ends

  // Exits that exist once the world has changed; never closed again.
  if (obj_here(obj::kFinishedBridge)) s.LO[room][2] = room::kGrassyKnoll;
  if (room == room::kStalactiteTunnel && s.OBJLOC[obj::kStalactite] == kNowhere) {
    s.LO[room][1] = room::kStorageRoom;
  }
  if (obj_here(obj::kOpenDoor)) s.LO[room][3] = room::kSteepHill;

  p.newline();
  p.print("You may go: ");
  if (s.LO[room][1] > 0) p.print("North  ");
  if (s.LO[room][2] > 0) p.print("South  ");
  if (s.LO[room][3] > 0) p.print("East  ");
  if (s.LO[room][4] > 0) p.print("West  ");
  print_lines({" ", std::string(80, static_cast<char>(196))});
  CURSCNROW += 4;

  p.set_scroll_band(idx(CURSCNROW), 50);
  p.move_cursor(idx(CURSCNROW), 1);

  if (MUGGED) {
    p.newline();
    print_lines({"A man in a stocking mask tackles you to the ground and grabs something away",
                 "from you! He nimbly leaps a wall and runs off into the darkness toward an",
                 "abandoned warehouse. Sadly, the wall is far too high for your fat gamer ass",
                 "to get over, so you have no choice but to go back the way you came."});
    sound::THIEFSOUND(p, s.SOUND);
    if (s.RAT == 1) s.RAT = 2;
  }
}

void Game::SCORECHECK() {
  float SCORE = 0;
  for (int r = 1; r <= kWorldObjects; ++r) {
    if (idx(s.OBJLOC[r]) == room::kScoringRoom) SCORE += s.PTS[r];
  }
  s.cmd.R = kObjects;  // R is left where the object loop ends
  if (SCORE == kWinningScore) win(SCORE);

  p.print("You currently have");
  p.print_number(SCORE);
  p.print("out of");
  p.print_number(kWinningScore);
  print_lines({"points."});
  if (s.BONUS > 0) {
    p.print("You have also accumulated");
    p.print_number(s.BONUS);
    p.print("out of a possible");
    p.print_number(kBonusMaximum);
    print_lines({"bonus points."});
  }
}

void Game::win(float SCORE) {
  sound::WINSOUND(p, s.SOUND);
  p.print("Congratulations, ");
  p.print(s.PLAYERNAME);
  p.print("! You have");
  p.print_number(SCORE);
  print_lines({"points!"});
  if (s.BONUS > 0) {
    p.print("You also earned");
    p.print_number(s.BONUS);
    p.print("bonus points for a total score of");
    p.print_number(SCORE + s.BONUS);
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
  } while (sale < 1 || sale > kPlayer || s.VALUESTAT[sale] != 1);
  print_lines({s.OBJECT[sale] + "!"});
  p.newline();
  end_program();
}

void Game::READSIGN(int SIGN) {
  switch (SIGN) {
    case obj::kWhiteSign:
      print_lines({"The sign reads: 'NEIGHBORHOOD WATCH - We report suspicious activity.'",
                   "The rest of the sign has been obscured by spray-painted graffiti."});
      break;
    case obj::kGreenSign:
      // Separate pieces, so that the text breaks between words.
      p.print("The sign reads: ");
      p.print(s.PLAYERNAME);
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
