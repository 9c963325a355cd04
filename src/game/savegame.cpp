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

// A version line as "V3.82" writes it; anything shorter is of the oldest layout.
constexpr std::size_t kVersionLength = 5;

bool oldest_layout(const std::string& version) {
  if (version.size() < kVersionLength) return true;
  return version[0] != 'V' && version[2] != '.';
}

// ---- Reading fields ------------------------------------------------------
// Every value is checked as it is read: a number too large for a single is
// an overflow, and a value the game uses to index its tables must lie inside
// them, or the file is treated as damaged.

float read_single(platform::Platform& platform) {
  const double value = platform.read_number_field();
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) throw platform::FileError(fe::kOverflow);
  return static_cast<float>(value);
}

bool whole_in(double value, int lowest, int highest) {
  return value >= lowest && value <= highest && std::floor(value) == value;
}

int read_index(platform::Platform& platform, int lowest, int highest) {
  const float value = read_single(platform);
  if (!whole_in(value, lowest, highest)) throw platform::FileError(fe::kSubscriptOutOfRange);
  return static_cast<int>(value);
}

int read_room_int16(platform::Platform& platform) {
  const int16_t value = platform.read_int16_field();
  if (!whole_in(value, 1, kRooms)) throw platform::FileError(fe::kSubscriptOutOfRange);
  return value;
}

// The carried count from a number field. The game keeps that count whole, so
// a fraction rounds half away from zero, as the game rounds every number it
// makes whole; a damaged file's huge value is held to a billion, so counting
// on from it cannot overflow.
int read_counter(platform::Platform& platform) {
  constexpr float kLimit = 1e9F;
  return platform::idx(std::clamp(read_single(platform), -kLimit, kLimit));
}

void read_objects(platform::Platform& platform, GameState& state) {
  for (int i = 1; i <= kSavedObjects; ++i) {
    state.object_location[i] = read_index(platform, kCarried, kRooms);
    state.object_points[i] = read_single(platform);
  }
}

}  // namespace

// ---- SAVE -------------------------------------------------------------------

Next Game::save() {
  if (state_.object_location[obj::kRat] == state_.current_room) {
    print_lines({"Oh, dear. The rat seems to be standing in front of the floppy drive slot.",
                 "I'm afraid I can't save your game just now. Sorry."});
    return Next::CommandPrompt;
  }
  platform_.newline();
  report_score();
  platform_.newline();
  print_lines({"Saving game..."});
  const std::string saved_text =
      bonus::encode_bonus_total(platform_, static_cast<float>(state_.bonus_total));
  std::string flag_text;
  for (int i = 1; i <= kFlags; ++i) flag_text += bonus::flag_set(state_.flags[i]) ? '1' : '0';
  const bonus::PackedFlags packed = bonus::pack_flags(flag_text);

  // The platform writes the file aside and puts it in place of the old one
  // only once it is whole, so a failed save never costs the game saved before.
  try {
    platform_.open_for_output(state_.save_file_name);
    platform_.write_line(quoted(std::string(kVersion)));
    platform_.write_line(quoted(state_.player_name) + "," + field(state_.current_room) + "," +
                         field(state_.carried_count) + "," + field(state_.next_room) + "," +
                         field(state_.rat_countdown) + "," +
                         field(death_count_field(state_.death_count)));
    platform_.write_line(field(state_.rat_panting ? -1 : 0) + "," + field(state_.stalactite_pulls) +
                         "," + field(state_.coffee_servings) + "," + quoted(saved_text));
    for (int k = 1; k <= bonus::kFlagGroups; ++k) platform_.write_line(field(packed[k]));
    for (int i = 1; i <= kSavedObjects; ++i) {
      platform_.write_line(field(state_.object_location[i]) + "," + field(state_.object_points[i]));
    }
    platform_.close_output();
  } catch (const platform::FileError& error) {
    // The old saved game stays as it was, unless the new one had already
    // replaced it; the game in progress goes on.
    platform_.discard_output();
    platform_.newline();
    platform_.print("File I/O error");
    platform_.print_number(error.code);
    if (error.file_replaced) state_.game_saved = true;
    print_lines({error.file_replaced ? "- the game was saved, but may not survive a power failure."
                                     : "- the game was not saved."});
    return Next::CommandPrompt;
  }
  state_.game_saved = true;
  platform_.newline();
  print_lines({"Your game has been saved up to this point."});
  if (state_.sound_on) platform_.beep();
  platform_.newline();
  return Next::CommandPrompt;
}

// ---- The start-up offer --------------------------------------------------------

Next Game::offer_saved_game() {
  try {
    platform_.open_for_input(state_.save_file_name);
    platform_.close_input();
  } catch (const platform::FileError& error) {
    if (error.code == fe::kFileNotFound) return new_game();
    abort_on_file_error(error.code);
  }
  platform_.clear_screen();
  print_lines({state_.player_name + ", you have a saved game on disk."});
  state_.game_saved = true;
  if (state_.sound_on) platform_.beep();
  print_lines({"Would you like to restore it?"});
  if (yes_no_key() == "Y") {
    read_saved_game();
    return Next::StartPlay;
  }
  if (state_.sound_on) platform_.beep();
  print_lines({"Would you like to delete it?"});
  if (yes_no_key() == "N") return new_game();
  try {
    platform_.delete_file(state_.save_file_name);
  } catch (const platform::FileError& error) {
    if (error.code == fe::kFileNotFound) return new_game();
    abort_on_file_error(error.code);
  }
  state_.game_saved = false;
  return new_game();
}

// ---- RESTOR ---------------------------------------------------------------------

Next Game::restore() {
  if (!state_.game_saved) {
    print_lines({"You have no saved game to restore."});
    return Next::NextTurn;
  }
  if (state_.sound_on) platform_.beep();
  print_lines({"Are you sure you want to restore your saved game?"});
  if (yes_no_key() == "N") return Next::NextTurn;
  read_saved_game();
  return Next::StartPlay;
}

// ---- Reading -------------------------------------------------------------------

void Game::read_saved_game() {
  platform_.newline();
  print_lines({"Restoring game..."});
  bool oldest_layout_file = false;  // the oldest layout, without a version field
  std::string saved_text;
  // The stored name is held to what start-up would have made of it; one
  // without letters leaves the name typed at start-up.
  const auto read_name = [this] {
    const std::string name = player_name_from(platform_.read_text_field());
    if (!name.empty()) state_.player_name = name;
  };
  try {
    platform_.open_for_input(state_.save_file_name);
    const std::string saved_version = platform_.read_text_field();
    if (oldest_layout(saved_version)) {
      // No version field: read the file again from its first field.
      oldest_layout_file = true;
      platform_.close_input();
      platform_.open_for_input(state_.save_file_name);
      read_name();
      state_.current_room = read_index(platform_, 1, kRooms);
      state_.carried_count = read_counter(platform_);
      state_.next_room = read_room_int16(platform_);
      platform_.read_int16_field();  // the way past the stalactite: the location display decides it
      state_.rat_countdown = read_single(platform_);
      state_.death_count = platform_.read_int16_field();
      // The three marks as stored, like every flag a file brings.
      const float parrot_flag = read_single(platform_);
      const float flower_flag = read_single(platform_);
      const float rock_flag = platform_.read_int16_field();
      state_.flags[flag::kRockTaken] = rock_flag;
      state_.flags[flag::kParrotDead] = parrot_flag;
      state_.flags[flag::kFlowerPlastic] = flower_flag;
      for (int i = bonus::kFirstAwardFlag; i <= kFlags; ++i) state_.flags[i] = bonus::kFlagClear;
    } else {
      read_name();
      state_.current_room = read_index(platform_, 1, kRooms);
      state_.carried_count = read_counter(platform_);
      state_.next_room = read_room_int16(platform_);
      state_.rat_countdown = read_single(platform_);
      state_.death_count = platform_.read_int16_field();
      state_.rat_panting = platform_.read_int16_field() != 0;
      state_.stalactite_pulls = read_single(platform_);
      state_.coffee_servings = read_single(platform_);
      saved_text = platform_.read_text_field();
      if (leading_number(saved_version.substr(saved_version.size() - 4)) < kFirstPackedVersion) {
        // Each flag as stored, until play sets it.
        for (int i = 1; i <= kFlags; ++i) state_.flags[i] = bonus::kFlagClear;
        for (int i = 1; i <= kOldFlagCount; ++i) state_.flags[i] = read_single(platform_);
      } else {
        bonus::PackedFlags packed{};
        for (int k = 1; k <= bonus::kFlagGroups; ++k) packed[k] = platform_.read_int16_field();
        const std::string flag_text = bonus::unpack_flags(packed);
        for (int i = 1; i <= kFlags; ++i) {
          state_.flags[i] = flag_text[i - 1] == '1' ? bonus::kFlagSet : bonus::kFlagClear;
        }
      }
    }
    read_objects(platform_, state_);
    platform_.close_input();
  } catch (const platform::FileError& error) {
    try {
      platform_.close_input();
    } catch (const platform::FileError&) {
    }
    abort_on_file_error(error.code);
  }

  if (oldest_layout_file) {
    state_.object_location[obj::kCrown] = kNowhere;  // the crown did not exist in those days
    state_.rat_panting = false;
    state_.stalactite_pulls = 0;
    state_.coffee_servings = 0;
    state_.bonus_total = 0;
  } else {
    state_.bonus_total = bonus::decode_bonus_total(saved_text);
  }
  // The bridge, the passage past the stalactite and the door: the location
  // display opens each again when its condition holds.
  state_.exits[room::kWorkSite][direction::kSouth] = 0;
  state_.exits[room::kStalactiteTunnel][direction::kNorth] = 0;
  state_.exits[room::kDoorCorridor][direction::kEast] = 0;
  restore_swapped_descriptions();
}

void Game::restore_swapped_descriptions() {
  state_.object_description[obj::kParrot] = "a Norwegian Blue parrot with beautiful plumage";
  state_.object_description[obj::kFlower] = "a pretty flower";
  state_.object_description[obj::kRock] = "a rock in the wall";
  if (bonus::flag_set(state_.flags[flag::kParrotDead]))
    state_.object_description[obj::kParrot] = "a dead parrot";
  if (bonus::flag_set(state_.flags[flag::kFlowerPlastic])) {
    state_.object_description[obj::kFlower] = "a pretty plastic flower";
  }
  if (bonus::flag_set(state_.flags[flag::kRockTaken]))
    state_.object_description[obj::kRock] = "a rock from the wall";
}

void Game::abort_on_file_error(int error_code) {
  platform_.newline();
  platform_.print("File I/O error");
  platform_.print_number(error_code);
  print_lines({" - aborting"});
  try {
    end_program();
  } catch (platform::ProgramExit& exit) {
    // The program's status tells a caller that it ended on a file error.
    exit.file_error = error_code;
    throw;
  }
}

std::string Game::yes_no_key() { return platform_.wait_for_key("YN"); }

}  // namespace grimewell::game
