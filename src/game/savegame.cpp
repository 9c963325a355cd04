// The saved-game file: writing it, offering it at start-up, reading it back
// in any of its three layouts, and what a file error means.
#include <algorithm>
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

// The death count as the file keeps it: a 16-bit integer, which wraps.
int16_t death_count_field(int death_count) { return static_cast<int16_t>(death_count); }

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

int read_index(platform::Platform& p, int lowest, int highest) {
  const float value = read_single(p);
  if (!whole_in(value, lowest, highest)) throw platform::FileError(fe::kSubscriptOutOfRange);
  return static_cast<int>(value);
}

int read_room_int16(platform::Platform& p) {
  const int16_t value = p.read_int16_field();
  if (!whole_in(value, 1, kRooms)) throw platform::FileError(fe::kSubscriptOutOfRange);
  return value;
}

// A counter (turns, pulls, servings) from a number field. The game keeps its
// counters whole, so a fraction rounds half away from zero, as the game rounds
// every number it makes whole; a damaged file's huge value is held to a
// billion, more turns than any game lasts, so counting on from it cannot
// overflow.
int read_counter(platform::Platform& p) {
  constexpr float kLimit = 1e9F;
  return platform::idx(std::clamp(read_single(p), -kLimit, kLimit));
}

// A yes/no field: the game writes -1 for yes and 0 for no; any number but 0
// reads as yes.
bool read_yes_no(platform::Platform& p) { return read_single(p) != 0; }

void read_objects(platform::Platform& p, GameState& s) {
  for (int i = 1; i <= kSavedObjects; ++i) {
    s.object_location[i] = read_index(p, kCarried, kRooms);
    s.object_points[i] = read_single(p);
  }
}

}  // namespace

// ---- SAVE -------------------------------------------------------------------

Next Game::save() {
  if (s.object_location[obj::kRat] == s.current_room) {
    print_lines({"Oh, dear. The rat seems to be standing in front of the floppy drive slot.",
                 "I'm afraid I can't save your game just now. Sorry."});
    return Next::CommandPrompt;
  }
  p.newline();
  report_score();
  p.newline();
  print_lines({"Saving game..."});
  const std::string saved_text = bonus::encode_bonus_total(p, static_cast<float>(s.bonus_total));
  std::string flag_text;
  for (int i = 1; i <= kFlags; ++i) flag_text += s.flags[i] ? '1' : '0';
  const bonus::PackedFlags packed = bonus::pack_flags(flag_text);

  // The platform writes the file aside and puts it in place of the old one
  // only once it is whole, so a failed save never costs the game saved before.
  try {
    p.open_for_output(s.save_file_name);
    p.write_line(quoted(std::string(kVersion)));
    p.write_line(quoted(s.player_name) + "," + field(s.current_room) + "," +
                 field(s.carried_count) + "," + field(s.next_room) + "," + field(s.rat_countdown) +
                 "," + field(death_count_field(s.death_count)));
    p.write_line(field(s.rat_panting ? -1 : 0) + "," + field(s.stalactite_pulls) + "," +
                 field(s.coffee_servings) + "," + quoted(saved_text));
    for (int k = 1; k <= 6; ++k) p.write_line(field(packed[k]));
    for (int i = 1; i <= kSavedObjects; ++i) {
      p.write_line(field(s.object_location[i]) + "," + field(s.object_points[i]));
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
  s.game_saved = true;
  p.newline();
  print_lines({"Your game has been saved up to this point."});
  if (s.sound_on) p.beep();
  p.newline();
  return Next::CommandPrompt;
}

// ---- The start-up offer --------------------------------------------------------

Next Game::offer_saved_game() {
  try {
    p.open_for_input(s.save_file_name);
    p.close_input();
  } catch (const platform::FileError& error) {
    if (error.code == fe::kFileNotFound) return new_game();
    abort_on_file_error(error.code);
  }
  p.clear_screen();
  print_lines({s.player_name + ", you have a saved game on disk."});
  s.game_saved = true;
  if (s.sound_on) p.beep();
  print_lines({"Would you like to restore it?"});
  if (yes_no_key() == "Y") {
    read_saved_game();
    return Next::StartPlay;
  }
  if (s.sound_on) p.beep();
  print_lines({"Would you like to delete it?"});
  if (yes_no_key() == "N") return new_game();
  try {
    p.delete_file(s.save_file_name);
  } catch (const platform::FileError& error) {
    if (error.code == fe::kFileNotFound) return new_game();
    abort_on_file_error(error.code);
  }
  s.game_saved = false;
  return new_game();
}

// ---- RESTOR ---------------------------------------------------------------------

Next Game::restore() {
  if (!s.game_saved) {
    print_lines({"You have no saved game to restore."});
    return Next::NextTurn;
  }
  if (s.sound_on) p.beep();
  print_lines({"Are you sure you want to restore your saved game?"});
  if (yes_no_key() == "N") return Next::NextTurn;
  read_saved_game();
  return Next::StartPlay;
}

// ---- Reading -------------------------------------------------------------------

void Game::read_saved_game() {
  p.newline();
  print_lines({"Restoring game..."});
  bool oldest_layout_file = false;  // the oldest layout, without a version field
  std::string saved_text;
  // The stored name is held to what start-up would have made of it; one
  // without letters leaves the name typed at start-up.
  const auto read_name = [this] {
    const std::string name = player_name_from(p.read_text_field());
    if (!name.empty()) s.player_name = name;
  };
  try {
    p.open_for_input(s.save_file_name);
    const std::string saved_version = p.read_text_field();
    if (oldest_layout(saved_version)) {
      // No version field: read the file again from its first field.
      oldest_layout_file = true;
      p.close_input();
      p.open_for_input(s.save_file_name);
      read_name();
      s.current_room = read_index(p, 1, kRooms);
      s.carried_count = read_counter(p);
      s.next_room = read_room_int16(p);
      p.read_int16_field();  // the way past the stalactite: the location display decides it
      s.rat_countdown = read_counter(p);
      s.death_count = p.read_int16_field();
      const bool parrot_flag = read_yes_no(p);
      const bool flower_flag = read_yes_no(p);
      const bool rock_flag = p.read_int16_field() != 0;
      s.flags[1] = rock_flag;
      s.flags[2] = parrot_flag;
      s.flags[3] = flower_flag;
      for (int i = 4; i <= kFlags; ++i) s.flags[i] = false;
    } else {
      read_name();
      s.current_room = read_index(p, 1, kRooms);
      s.carried_count = read_counter(p);
      s.next_room = read_room_int16(p);
      s.rat_countdown = read_counter(p);
      s.death_count = p.read_int16_field();
      s.rat_panting = p.read_int16_field() != 0;
      s.stalactite_pulls = read_counter(p);
      s.coffee_servings = read_counter(p);
      saved_text = p.read_text_field();
      if (leading_number(saved_version.substr(saved_version.size() - 4)) < kFirstPackedVersion) {
        for (int i = 1; i <= kFlags; ++i) s.flags[i] = false;
        for (int i = 1; i <= kOldFlagCount; ++i) s.flags[i] = read_yes_no(p);
      } else {
        bonus::PackedFlags packed{};
        for (int k = 1; k <= 6; ++k) packed[k] = p.read_int16_field();
        const std::string flag_text = bonus::unpack_flags(packed);
        for (int i = 1; i <= kFlags; ++i) s.flags[i] = flag_text[i - 1] == '1';
      }
    }
    read_objects(p, s);
    p.close_input();
  } catch (const platform::FileError& error) {
    try {
      p.close_input();
    } catch (const platform::FileError&) {
    }
    abort_on_file_error(error.code);
  }

  if (oldest_layout_file) {
    s.object_location[obj::kCrown] = kNowhere;  // the crown did not exist in those days
    s.rat_panting = false;
    s.stalactite_pulls = 0;
    s.coffee_servings = 0;
    s.bonus_total = 0;
  } else {
    s.bonus_total = bonus::decode_bonus_total(saved_text);
  }
  // The bridge, the passage past the stalactite and the door: the location
  // display opens each again when its condition holds.
  s.exits[room::kWorkSite][2] = 0;
  s.exits[room::kStalactiteTunnel][1] = 0;
  s.exits[room::kDoorCorridor][3] = 0;
  restore_swapped_descriptions();
}

void Game::restore_swapped_descriptions() {
  s.object_description[obj::kParrot] = "a Norwegian Blue parrot with beautiful plumage";
  s.object_description[obj::kFlower] = "a pretty flower";
  s.object_description[obj::kRock] = "a rock in the wall";
  if (s.flags[2]) s.object_description[obj::kParrot] = "a dead parrot";
  if (s.flags[3]) s.object_description[obj::kFlower] = "a pretty plastic flower";
  if (s.flags[1]) s.object_description[obj::kRock] = "a rock from the wall";
}

void Game::abort_on_file_error(int error_code) {
  p.newline();
  p.print("File I/O error");
  p.print_number(error_code);
  print_lines({" - aborting"});
  end_program();
}

std::string Game::yes_no_key() { return p.wait_for_key("YN"); }

}  // namespace grimewell::game
