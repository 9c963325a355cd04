// The main program: one Game per program run, driving all play through the
// platform interface. Every routine of the game is declared here, under the
// file that holds it; each verb's handler is in src/game/verbs/, in the file
// named for the verb.
//
// How play moves on. The turn loop (turn_loop, helpers.cpp) runs one of four
// entries, next_turn, command_prompt, parse_command or start_play, and each
// returns a Next naming the entry to run after it; so the stack is as deep
// at every turn as at the first. Only the turn loop runs these entries:
// everything else continues at one by returning its Next value.
//
// Within a turn, a routine that hands the rest of its work to another one
// calls it and returns what it returns: a verb continuing in another verb's
// body (`return get_object(object);`), a death (`return die();`).
// Subroutines return void.
//
// The program's ends (the win in report_score, QUIT's farewell, a damaged
// saved game's abort_on_file_error, the sound player's last key) are no
// Next: they call end_program(), which never returns ([[noreturn]]); the
// platform unwinds with ProgramExit to whoever called run().
//
// A line travels from the prompt to its handler so: command_prompt reads it
// and clean_line leaves upper-case letters and single blanks; handle_command
// takes the repeat words, expands the direction shortcuts, splits off the
// verb (six letters) and maps the verb synonyms, then looks the verb up among
// the canonical verbs of the verb table (kVerbRecords, world_data.h); a word
// that is no verb gets a joke or a complaint (answer_unknown_verb). The
// command's verb_number is the verb's row. apply_noun_rules then follows the
// row: a verb alone is asked for its noun or runs; the noun (six letters)
// passes the noun synonyms, the verb's own noun pairs (GET ALL, GO UP), the
// pronouns, and the check that it names some object; dispatch_verb runs the
// row's handler.
//
// The verbs come in pairs: verb() looks up the noun with find_object (which
// has already printed why when it fails) and continues in
// verb_object(object), the body proper, which acts on the object it is
// given. Other verbs hand their object (or the one the situation calls for)
// to a verb_object() directly, and so skip the head checks of the body's own
// verb.
//
// Adding a verb:
//  1. A row at the end of kVerbRecords (world_data.h): the word (its first
//     six letters), its handler, its noun rule, and its own noun pairs if it
//     has any. Other words for it go into the verb synonyms (vocabulary.cpp).
//  2. Its handler, declared under "The verbs" below and written in
//     verbs/<verb>.cpp (every file there is built). For a verb with an object:
//       if (!find_object()) return Next::NextTurn;  // the refusal is printed
//       switch (state_.command.object) { ... }
//     and it returns where play goes on: Next::NextTurn when the command
//     took time (the rat's countdown runs), Next::CommandPrompt when it took
//     none; or it ends in another verb's body (`return get_object(object);`).
//  3. Replies that are only text go into a table of (object, lines) beside
//     the handler (verbs/replies.h); the switch keeps only the rules.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "bonus/awards.h"
#include "bonus/bonus.h"
#include "game/state.h"
#include "platform/platform.h"

namespace grimewell::game {

// The bonus names, as the game's code calls them.
namespace award = bonus::award;
namespace flag = bonus::flag;
using bonus::Award;
using bonus::Hint;

// Where play continues after a handler: the turn loop's entries.
enum class Next {
  NextTurn,       // end of turn: the rat's countdown runs (next_turn)
  CommandPrompt,  // prompt again, no time passes (command_prompt)
  ParseCommand,   // parse the command's line (preset by the handler) without prompting
  StartPlay,      // after a restore: welcome, location, end of turn (start_play)
};

// What a verb makes of the word after it (world_data.h).
enum class NounUse;

class Game {
 public:
  // program_version: what the title bar and the title screen show; another
  // one than the project's is for tests.
  explicit Game(platform::Platform& platform, std::string_view program_version = kProgramVersion);

  // Runs the program from its first start-up step until it ends; returns
  // normally only through ProgramExit, which the caller catches.
  void run();

  GameState& state() { return state_; }
  const GameState& state() const { return state_; }

  // The turn loop from a Next; never returns (ends by ProgramExit). Lives in
  // helpers.cpp.
  void turn_loop(Next next);

  // ==== World tables and data block (world.cpp) ============================
  void read_world();
  // Hands out the 300 points among the valuables; uses the random generator.
  void deal_points();

  // ==== Start-up, new game and instructions (startup.cpp) ==================
  void show_title_screen();
  void wait_on_title_screen();
  // The reserved answer opens run_sound_player, which never returns.
  void ask_sound();
  void ask_name();
  // The name start-up makes of a line: cleaned by clean_line (in the
  // command's line), at most 12 characters; "" when the line holds no letter. A restored name
  // passes through it too.
  std::string player_name_from(const std::string& line);
  // A fresh game at the green sign: the counters and the rat reset, then
  // begin_play; the turn ends.
  Next new_game();
  // After a restore: begin_play, then the turn ends. Turn-loop entry.
  Next start_play();
  // Clears the command, welcomes the player and shows the room next_room.
  void begin_play();
  void show_welcome();
  void show_instructions();
  void discard_pending_keys();
  void wait_for_space_or_enter();
  // The blinking prompt, ending one column short of the right edge, then
  // wait_for_space_or_enter.
  void wait_at_key_prompt(const std::string& prompt);
  void select_font();

  // ==== Command input and parser (parser.cpp) ==============================
  // read_command, then handle_command. Turn-loop entry.
  Next command_prompt();
  // handle_command on the command's line as a handler preset it. Turn-loop
  // entry.
  Next parse_command();
  // Prompts until the cleaned line holds something.
  void read_command();
  // Splits the cleaned line into its verb (at most two words); continues in
  // apply_noun_rules for a known verb, in answer_unknown_verb otherwise.
  Next handle_command();
  // The verb is no known verb: the joke words, then "I don't know how to ...".
  Next answer_unknown_verb();
  // Expects the verb and its verb_number set: follows the verb's row of the
  // verb table, from the noun rule to the object check.
  Next apply_noun_rules();
  // A verb given alone: it runs, or the player is asked for a noun.
  Next answer_verb_alone(NounUse noun_rule);
  // IT, HER, HIM or THEM as the noun: true with the noun they stand for set;
  // false when that is unclear, with the reply printed.
  bool resolve_pronoun();
  // Runs the handler of the command's verb_number from the verb table.
  Next dispatch_verb();
  // The command's line upper-cased, letters and single blanks only.
  void clean_line();

  // ==== Vocabulary and object lookup (vocabulary.cpp) ======================
  void expand_direction_shortcut();
  void map_verb_synonym();
  void map_noun_synonym();
  // True (and the reply printed) when the noun is a body part.
  bool answer_anatomy_word();
  // The object named by the noun in the room or carried: true with the
  // command's object set; else false with object_missing set and the reason
  // printed, which quotes the player's words after the verb (the typed line
  // from noun_start on).
  bool find_object();
  // The same, but a failure quotes quoted_words instead.
  bool find_object(const std::string& quoted_words);

  // ==== Location display, scoring and the win (location.cpp) ===============
  // Moves the player (and a following rat) to next_room and redraws the room;
  // the mugger and the exits that open with the world act here.
  void show_location();
  // Opens the exits the world has made in the room and lists its exits,
  // then the separator under the header.
  void show_exits(int room);
  // Prints the score; exactly 300 is the win instead.
  void report_score();
  // The win's fanfare and text; ends the program.
  [[noreturn]] void win(float score_points);
  // Prints the sign that is object `sign`.
  void read_sign(int sign);

  // ==== The rat, the pests and the turn head (rat.cpp) ======================
  // The turn head: the rat's countdown, its arrival and its attack.
  Next next_turn();
  void warn_of_rat();
  // A new countdown, the rat out of play, blue background.
  void reset_rat();
  // The player slips away from a rat in the room (nothing otherwise); call it
  // before the move, so the rat stays behind.
  void dodge_rat();
  // Expects the noun to name what drove the rat off.
  Next drive_rat_off();
  Next pests_attack();
  Next brandish_weapon();

  // ==== Death and respawn (death.cpp) =======================================
  // Counts the death, drops the inventory, resets the rat; continues in
  // death_report.
  Next die();
  Next death_report();
  // Moves the player to a random room other than the current one.
  Next move_to_random_room();

  // ==== Saved-game file, and the SAVE and RESTORE verbs (savegame.cpp) ======
  Next save();
  // The start-up offer to restore or delete a saved game; else new_game.
  Next offer_saved_game();
  Next restore();
  // Restores save_file_name in any of its layouts; a damaged file ends the
  // program through abort_on_file_error.
  void read_saved_game();
  // The parrot's, flower's and rock's descriptions from their flags
  // (flag::kParrotDead, kFlowerPlastic, kRockTaken).
  void restore_swapped_descriptions();
  [[noreturn]] void abort_on_file_error(int error_code);
  // Polls single keys (no echo, at most 30 a second) until Y or N; returns it
  // upper-cased. Used by the yes/no questions of the saved game and of death.
  std::string yes_no_key();

  // ==== The verbs ============================================================
  // Each verb's handler, and its body if other verbs enter it, is in
  // src/game/verbs/ in the file named for the verb (SAVE and RESTORE, with
  // the file they write and read, are above).

  // verbs/boo.cpp: only who is present matters. SCARE enters it.
  Next boo();

  // verbs/drink.cpp
  Next drink();
  Next drink_object(int object);

  // verbs/drive.cpp
  Next drive();
  Next drive_object(int object);

  // verbs/drop.cpp
  Next drop();
  std::optional<Next> drop_noun_pairs();
  // After an object was dropped: the mice eat the cheese, or the scoring room
  // counts a valuable.
  Next after_drop(int dropped);

  // verbs/eat.cpp
  Next eat();

  // verbs/examine.cpp
  Next examine();
  Next examine_object(int object);

  // verbs/get.cpp
  Next get();
  std::optional<Next> get_noun_pairs();
  Next get_object(int object);

  // verbs/give.cpp
  Next give();
  Next give_object(int object);

  // verbs/go.cpp
  Next go();
  std::optional<Next> go_noun_pairs();
  Next go_to_named_object();      // first entry: runs find_object
  Next go_to_object(int object);  // second entry: the object already found (from use_object)
  // Expects next_room set.
  Next move_player();

  // verbs/grab.cpp
  Next grab();

  // verbs/help.cpp
  Next help();

  // verbs/hint.cpp
  Next hint();

  // verbs/hit.cpp
  Next hit();
  Next hit_object(int object);

  // verbs/inventory.cpp
  Next inventory();

  // verbs/kill.cpp
  Next kill();
  Next kill_object(int object);
  // The weapon named by weapon_words (the player's answer, or the verb's own
  // weapon) against object `target`; a failed lookup quotes the words whole.
  Next kill_with(int target, const std::string& weapon_words);

  // verbs/move.cpp
  Next move();
  Next move_object(int object);

  // verbs/open.cpp
  Next open();
  Next open_object(int object);

  // verbs/pull.cpp
  Next pull();
  Next pull_object(int object);

  // verbs/quit.cpp
  Next quit();
  [[noreturn]] void farewell();

  // verbs/read.cpp
  Next read();
  Next read_object(int object);

  // verbs/say.cpp
  Next say();

  // verbs/scare.cpp
  Next scare();

  // verbs/score.cpp
  Next score();

  // verbs/shoot_stab.cpp
  Next shoot();
  Next stab();

  // verbs/sound.cpp
  Next sound();
  [[noreturn]] void run_sound_player();
  // "Sounds are on." and a beep, or "Sounds are off.", by the sound switch:
  // the reply of the SOUND command, and of the sound question at start-up.
  void report_sound_switch();

  // verbs/spray.cpp
  Next spray();
  Next spray_object(int object);

  // verbs/take.cpp
  Next take();
  std::optional<Next> take_noun_pairs();

  // verbs/use.cpp
  Next use();
  std::optional<Next> use_noun_pairs();
  Next use_object(int object);

  // verbs/value.cpp
  Next value();

  // ==== Shared helpers (helpers.cpp) =========================================
  // The bonus ledger with this game's state and platform: an award numbered
  // kPaidEveryTime pays every time, any other once per game.
  void award_bonus(const Award& award);
  // A puzzle solved: its award (paid each time), the fanfare, then a key.
  void puzzle_solved(const Award& award);
  // The object lies in the player's room / is in the inventory.
  bool is_here(int object) const;
  bool is_carried(int object) const;
  // The workmen are in their break room, wherever the player is: they guard
  // the coffeepot and the donuts.
  bool workmen_hold_break_room() const;
  // The player is in the break room, and the workmen are there too.
  bool in_break_room_with_workmen() const;
  // Fixed text, printed one line per entry.
  void print_lines(std::initializer_list<std::string_view> lines);
  // The program's end: Platform::end_program, which never returns.
  [[noreturn]] void end_program();

 private:
  platform::Platform& platform_;
  std::string program_version_;
  GameState state_;
};

}  // namespace grimewell::game
