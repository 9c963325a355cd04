// The saved-game file: writing it, offering it at start-up, reading it back
// in any of its three layouts, and what a file error means.
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "bonus/bonus.h"
#include "game/game.h"
#include "game/objects.h"
#include "platform/number_format.h"

namespace grimewell::game {

namespace {

namespace fe = platform::file_errors;

constexpr float kFirstPackedVersion = 3.7F;  // files from here on pack their flags
constexpr int kOldFlagCount = 32;            // single flag values of pre-3.7 files
constexpr int kSavedObjects = kWorldObjects;

// A whole number as the file writes it: no leading blank.
std::string field(double value) {
  std::string text = platform::number_text(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The number that a text begins with: leading blanks skipped, then an
// optional sign, digits and a fraction; 0 when there is no number. Unlike a
// number field of the file (platform::parse_leading_number) it takes no
// exponent, so a version ending in ".9E1" reads as 0.9, not 9.
float leading_number(const std::string& text) {
  std::string number;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  const auto digits = [&] {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
      number += text[i++];
    }
  };
  digits();
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    digits();
  }
  const float value = std::strtof(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

bool oldest_layout(const std::string& version) {
  if (version.size() < 5) return true;
  return version[0] != 'V' && version[2] != '.';
}

// ---- Reading fields ------------------------------------------------------
// Every value is checked as it is read: a number too large for a single is
// an overflow, and a value the game uses to index its tables must lie inside
// them, or the file is treated as damaged.

float read_single(platform::Platform& p) {
  const double value = p.read_number_field();
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) throw platform::FileError(fe::kOverflow);
  return static_cast<float>(value);
}

bool whole_in(double value, int lowest, int highest) {
  return value >= lowest && value <= highest && std::floor(value) == value;
}

float read_index(platform::Platform& p, int lowest, int highest) {
  const float value = read_single(p);
  if (!whole_in(value, lowest, highest)) throw platform::FileError(fe::kSubscriptOutOfRange);
  return value;
}

int16_t read_room_int16(platform::Platform& p) {
  const int16_t value = p.read_int16_field();
  if (!whole_in(value, 1, kRooms)) throw platform::FileError(fe::kSubscriptOutOfRange);
  return value;
}

void read_objects(platform::Platform& p, GameState& s) {
  for (int i = 1; i <= kSavedObjects; ++i) {
    s.OBJLOC[i] = read_index(p, static_cast<int>(kCarried), kRooms);
    s.PTS[i] = read_single(p);
  }
}

}  // namespace

// ---- SAVE -------------------------------------------------------------------

Next Game::SAVE() {
  if (s.OBJLOC[obj::kRat] == s.CURRM) {
    print_lines({"Oh, dear. The rat seems to be standing in front of the floppy drive slot.",
                 "I'm afraid I can't save your game just now. Sorry."});
    return Next::CommandPrompt;
  }
  p.newline();
  SCORECHECK();
  p.newline();
  print_lines({"Saving game..."});
  const std::string BONUS_S = bonus::BONUSENCODE(p, s.BONUS);
  std::string FLAGSTR;
  for (int i = 1; i <= kFlags; ++i) FLAGSTR += s.FLAG[i] != 0 ? '1' : '0';
  const bonus::PackedFlags FLAGDEC = bonus::FLAGENCODE(FLAGSTR);

  // The platform writes the file aside and puts it in place of the old one
  // only once it is whole, so a failed save never costs the game saved before.
  try {
    p.open_for_output(s.SAVEFILE);
    p.write_line(quoted(std::string(kVersion)));
    p.write_line(quoted(s.PLAYERNAME) + "," + field(s.CURRM) + "," + field(s.CARRIEDOBJS) + "," +
                 field(s.NXTRM) + "," + field(s.RAT) + "," + field(s.DEAD));
    p.write_line(field(s.RATDODGE) + "," + field(s.STALCTR) + "," + field(s.COFFEECTR) + "," +
                 quoted(BONUS_S));
    for (int k = 1; k <= 6; ++k) p.write_line(field(FLAGDEC[k]));
    for (int i = 1; i <= kSavedObjects; ++i) {
      p.write_line(field(s.OBJLOC[i]) + "," + field(s.PTS[i]));
    }
    p.close_output();
  } catch (const platform::FileError& error) {
    // The old saved game stays as it was; the game in progress goes on.
    p.discard_output();
    p.newline();
    p.print("File I/O error");
    p.print_number(error.code);
    print_lines({"- the game was not saved."});
    return Next::CommandPrompt;
  }
  s.GAMESAVED = -1;
  p.newline();
  print_lines({"Your game has been saved up to this point."});
  if (s.SOUND == "Y") p.beep();
  p.newline();
  return Next::CommandPrompt;
}

// ---- The start-up offer --------------------------------------------------------

Next Game::SAVEDGAMECHECK() {
  try {
    p.open_for_input(s.SAVEFILE);
    p.close_input();
  } catch (const platform::FileError& error) {
    if (error.code == fe::kFileNotFound) return NEWGAME();
    FILEERROR(error.code);
  }
  p.clear_screen();
  print_lines({s.PLAYERNAME + ", you have a saved game on disk."});
  s.GAMESAVED = -1;
  if (s.SOUND == "Y") p.beep();
  print_lines({"Would you like to restore it?"});
  if (yes_no_key() == "Y") {
    READSAVE();
    return Next::StartPlay;
  }
  if (s.SOUND == "Y") p.beep();
  print_lines({"Would you like to delete it?"});
  if (yes_no_key() == "N") return NEWGAME();
  try {
    p.delete_file(s.SAVEFILE);
  } catch (const platform::FileError& error) {
    if (error.code == fe::kFileNotFound) return NEWGAME();
    FILEERROR(error.code);
  }
  s.GAMESAVED = 0;
  return NEWGAME();
}

// ---- RESTOR ---------------------------------------------------------------------

Next Game::RESTOR() {
  if (s.GAMESAVED == 0) {
    print_lines({"You have no saved game to restore."});
    return Next::NextTurn;
  }
  if (s.SOUND == "Y") p.beep();
  print_lines({"Are you sure you want to restore your saved game?"});
  if (yes_no_key() == "N") return Next::NextTurn;
  READSAVE();
  return Next::StartPlay;
}

// ---- Reading -------------------------------------------------------------------

void Game::READSAVE() {
  p.newline();
  print_lines({"Restoring game..."});
  bool OLDSAVE = false;  // the oldest layout, without a version field
  std::string BONUS_S;
  // The stored name is held to what start-up would have made of it; one
  // without letters leaves the name typed at start-up.
  const auto read_name = [this] {
    const std::string name = player_name_from(p.read_text_field());
    if (!name.empty()) s.PLAYERNAME = name;
  };
  try {
    p.open_for_input(s.SAVEFILE);
    const std::string SAVEDVER = p.read_text_field();
    if (oldest_layout(SAVEDVER)) {
      // No version field: read the file again from its first field.
      OLDSAVE = true;
      p.close_input();
      p.open_for_input(s.SAVEFILE);
      read_name();
      s.CURRM = read_index(p, 1, kRooms);
      s.CARRIEDOBJS = read_single(p);
      s.NXTRM = read_room_int16(p);
      s.LO[room::kStalactiteTunnel][1] = p.read_int16_field();  // closed again below
      s.RAT = read_single(p);
      s.DEAD = p.read_int16_field();
      const float FLAG12 = read_single(p);
      const float FLAG27 = read_single(p);
      const int16_t FLAG38 = p.read_int16_field();
      s.FLAG[1] = FLAG38;
      s.FLAG[2] = FLAG12;
      s.FLAG[3] = FLAG27;
      for (int i = 4; i <= kFlags; ++i) s.FLAG[i] = 0;
    } else {
      read_name();
      s.CURRM = read_index(p, 1, kRooms);
      s.CARRIEDOBJS = read_single(p);
      s.NXTRM = read_room_int16(p);
      s.RAT = read_single(p);
      s.DEAD = p.read_int16_field();
      s.RATDODGE = p.read_int16_field();
      s.STALCTR = read_single(p);
      s.COFFEECTR = read_single(p);
      BONUS_S = p.read_text_field();
      if (leading_number(SAVEDVER.substr(SAVEDVER.size() - 4)) < kFirstPackedVersion) {
        for (int i = 1; i <= kFlags; ++i) s.FLAG[i] = 0;
        for (int i = 1; i <= kOldFlagCount; ++i) s.FLAG[i] = read_single(p);
      } else {
        bonus::PackedFlags FLAGDEC{};
        for (int k = 1; k <= 6; ++k) FLAGDEC[k] = p.read_int16_field();
        const std::string FLAGSTR = bonus::FLAGDECODE(FLAGDEC);
        for (int i = 1; i <= kFlags; ++i) s.FLAG[i] = FLAGSTR[i - 1] == '1' ? -1 : 0;
      }
    }
    read_objects(p, s);
    p.close_input();
  } catch (const platform::FileError& error) {
    try {
      p.close_input();
    } catch (const platform::FileError&) {
    }
    FILEERROR(error.code);
  }

  if (OLDSAVE) {
    s.OBJLOC[obj::kCrown] = kNowhere;  // the crown did not exist in those days
    s.RATDODGE = 0;
    s.STALCTR = 0;
    s.COFFEECTR = 0;
    s.BONUS = 0;
  } else {
    s.BONUS = bonus::BONUSDECODE(BONUS_S);
  }
  // The bridge, the passage past the stalactite and the door: the location
  // display opens each again when its condition holds.
  s.LO[room::kWorkSite][2] = 0;
  s.LO[room::kStalactiteTunnel][1] = 0;
  s.LO[room::kDoorCorridor][3] = 0;
  FIXDESCRIPTIONS();
}

void Game::FIXDESCRIPTIONS() {
  s.OBJECT[obj::kParrot] = "a Norwegian Blue parrot with beautiful plumage";
  s.OBJECT[obj::kFlower] = "a pretty flower";
  s.OBJECT[obj::kRock] = "a rock in the wall";
  if (s.FLAG[2] != 0) s.OBJECT[obj::kParrot] = "a dead parrot";
  if (s.FLAG[3] != 0) s.OBJECT[obj::kFlower] = "a pretty plastic flower";
  if (s.FLAG[1] != 0) s.OBJECT[obj::kRock] = "a rock from the wall";
}

void Game::FILEERROR(int error_code) {
  p.newline();
  p.print("File I/O error");
  p.print_number(error_code);
  print_lines({" - aborting"});
  try {
    end_program();
  } catch (platform::ProgramExit& exit) {
    // The program's status tells a caller that it ended on a file error.
    exit.file_error = error_code;
    throw;
  }
}

std::string Game::yes_no_key() { return p.wait_for_key("YN"); }

}  // namespace grimewell::game
