// The whole state of one program run: the world tables, where the player,
// the rat and every object are, the command being worked on, and the
// counters that a saved game keeps.
//
// Rooms, objects and counts are whole numbers (int), yes/no values bool,
// texts std::string. The object point values are singles: a restored game
// brings its own, which may be any single, and the score is their sum. So
// are three counters below and the flags (bonus.h), for the same reason. Every
// number starts at 0, every text empty and every yes/no false. Values that
// one routine works out and uses up are its locals, not fields here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bonus/bonus.h"
#include "game/version.h"
#include "platform/number_format.h"

namespace grimewell::game {

inline constexpr int kObjects = 52;  // 1..51 from the data block, 52 is the player
inline constexpr int kPlayer = 52;
inline constexpr int kWorldObjects = 51;  // the data block's objects, 1..51
inline constexpr int kRooms = 30;
inline constexpr int kFlags = bonus::kFlags;
inline constexpr int kCarried = -1;  // object_location code: in the player's inventory
inline constexpr int kNowhere = 0;   // object_location code: not in play

// Value classes: how an object takes part in the deal of the points.
inline constexpr int kAlwaysValuable = 1;  // 10, 15, 20 or 25 points
inline constexpr int kMaybeValuable = -1;  // may get a share of what is left
inline constexpr int kNeverValuable = 0;

inline constexpr int kWinningScore =
    300;  // the valuables' points, all dealt; all in the scoring room win
inline constexpr int kCarryLimit = 5;    // objects the player can carry at once
inline constexpr int kPotServings = 4;   // servings of coffee in the pot
inline constexpr int kWordLetters = 6;   // verbs and nouns are told apart by their first letters
inline constexpr int kNameLetters = 12;  // the longest player name kept

// The four directions, numbered alike in the data block's room records and in
// the exits of the state.
namespace direction {
inline constexpr int kNorth = 0;
inline constexpr int kSouth = 1;
inline constexpr int kEast = 2;
inline constexpr int kWest = 3;
}  // namespace direction
inline constexpr int kDirections = 4;
inline constexpr int kNoExit = 0;  // an exit's room where there is no way

using platform::idx;

// The command being worked on, from the typed line to the object it names.
// pronoun_noun and previous_line carry over to later commands.
struct Command {
  std::string typed_line;  // the line as typed
  std::string line;        // the line cleaned: upper-case letters and single blanks
  std::string verb;        // the first word, at most 6 letters, synonyms mapped
  std::string noun;        // the second word, at most 6 letters, synonyms mapped
  int noun_start = 0;   // where the noun starts in line (counted from 0): just past its first blank
  int blank_count = 0;  // how many blanks line has
  int verb_number = 0;  // the verb's number in verb_words
  int object = 0;       // the object the noun names, as the last lookup found it
  bool object_missing = false;  // find_object found no object here
  std::string pronoun_noun;     // the noun that IT, HIM and THEM stand for
  std::string previous_line;    // the line that AGAIN repeats
};

// flags, bonus_total, sound_on and background_color come from
// bonus::LedgerState: the part of the state that the bonus ledger reads and
// writes.
struct GameState : bonus::LedgerState {
  Command command;  // the command being worked on

  // ---- The world ----------------------------------------------------------
  std::array<std::string, kObjects + 1> object_description{};  // descriptions; 52 the player's name
  std::array<std::string, kObjects + 1> object_noun{};         // noun keys, at most 6 letters
  std::array<int, kObjects + 1> object_location{};             // room 1..30, kCarried or kNowhere
  std::array<int, kObjects + 1> value_class{};  // kAlwaysValuable, kMaybeValuable or kNeverValuable
  std::array<float, kObjects + 1> object_points{};  // points scored when lying in the scoring room
  std::array<std::string, kRooms + 1> room_description{};  // room descriptions for the heading
  std::array<std::array<int, kDirections>, kRooms + 1> exits{};  // [room][direction]: room, 0 none
  std::vector<std::string> verb_words;  // the canonical verbs 1.., in dispatch order

  // ---- The player and the game so far ---------------------------------------
  std::string player_name;     // the first name typed at start-up, at most 12 letters
  std::string save_file_name;  // the saved game's file: the name's first 8 letters and ".GRW"
  bool game_saved = false;     // a saved game exists on disk
  int current_room = 0;        // the room the player is in
  int next_room = 0;           // the room the next location display moves the player to
  int carried_count = 0;       // how many objects the player carries (at most 5)
  // The rat's countdown, the stalactite pulls and the coffee servings are
  // singles: a saved game may bring any single, a fraction or a negative one
  // included, and the rules compare each as it stands (the countdown = 0 and
  // < 0, the pulls by their new value, the servings < 4 and exactly 4), so a
  // value between whole numbers keeps its own outcome: a countdown of 1.5
  // passes 0 without an arrival and attacks at once.
  float rat_countdown = 0;     // turns until the rat arrives; 0 it arrives, below 0 it attacks
  bool rat_panting = false;    // a dodged rat is coming back, panting
  int death_count = 0;         // deaths so far
  float stalactite_pulls = 0;  // pulls on the stalactite so far (the fourth brings it down)
  float coffee_servings = 0;   // servings taken from the coffeepot (4 empty it)

  // ---- The screen ---------------------------------------------------------
  int font_handle = 0;            // the loaded font's handle; 0 until one loads
  bool font_loaded_once = false;  // select_font loads the file on its first call only
};

}  // namespace grimewell::game
