// The main program: one Game per program run, driving all play through the
// platform interface.
//
// Every jump target returns where play continues. Continuing into another
// verb's body is a call (`return GETOBJECT();` with R already set); the two
// entry points of the turn loop are returned as Next values, so the stack
// never grows from turn to turn. Subroutines return void. The program's ends
// (win, quit, fatal file error) call Platform::end_program(), which unwinds
// with ProgramExit.
//
// The verbs come in pairs: VERB() looks up the noun in V1 with FINDOBJECT
// (which has already printed why when it fails) and continues in
// VERBOBJECT(), the body proper, which expects R set to the object. Other
// verbs that have found their object continue in a VERBOBJECT() directly.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/state.h"
#include "platform/platform.h"

namespace grimewell::game {

// Where play continues after a handler.
enum class Next {
  NextTurn,       // end of turn: the rat's countdown runs (NEXTTURN)
  CommandPrompt,  // prompt again, no time passes (COMMANDPROMPT)
  ParseCommand,   // parse X (preset by the handler) without prompting
  StartPlay,      // after a restore: welcome, location, end of turn
};

class Game {
 public:
  explicit Game(platform::Platform& platform);

  // Runs the program from its first start-up step until it ends; returns
  // normally only through ProgramExit, which the caller catches.
  void run();

  GameState& state() { return s; }
  const GameState& state() const { return s; }

  // The turn loop from a continuation; never returns (ends by ProgramExit).
  // Lives in helpers.cpp.
  void turn_loop(Next next);

  // ==== World tables and data block (world.cpp) ============================
  void READWORLD();
  // Hands out the 300 points among the valuables; uses the random generator.
  void DEALPOINTS();

  // ==== Start-up, new game and instructions (startup.cpp) ==================
  void TITLESCREEN_FIRST();
  void TITLESCREEN_SECOND();
  // The reserved answer opens SOUNDPLAYER, which never returns.
  void ASKSOUND();
  void ASKNAME();
  // A fresh game at the green sign; continues in STARTPLAY.
  Next NEWGAME();
  // Clears the input, welcomes the player and shows the room NXTRM.
  Next STARTPLAY();
  void WELCOME();
  void SHOWHELP();
  Next HELP();  // verbs/help.cpp
  void FLUSHKEYS();
  void WAITKEY();
  void SETFONT();

  // ==== Command input and parser (parser.cpp) ==============================
  Next COMMANDPROMPT();
  // Parses X into the verb V (at most two words); continues in NOUNRULES for a
  // known verb, in UNKNOWNVERB otherwise.
  Next PARSECOMMAND();
  // V is no known verb: the joke words, then "I don't know how to ...".
  Next UNKNOWNVERB();
  // Expects V and CMDNUM set: a verb without its noun is asked for one.
  Next NOUNRULES();
  // Calls the verb routine numbered CMDNUM.
  Next VERBDISPATCH();
  // X upper-cased, letters and single blanks only.
  void CLEANINPUT();

  // ==== Vocabulary and object lookup (vocabulary.cpp) ======================
  void DIRSHORTCUTS();
  void VERBSYNONYMS();
  void NOUNSYNONYMS();
  // JUVINPUT = -1 (and the reply printed) when V1 is a body part.
  void ANATOMYCHECK();
  // The object named by V1 in the room or carried: R set, OBJFAIL 0; else
  // OBJFAIL -1 with the reason printed.
  void FINDOBJECT();

  // ==== Location display, scoring and the win (location.cpp) ===============
  // Moves the player (and a following rat) to NXTRM and redraws the room;
  // the mugger and the exits that open with the world act here.
  void SHOWROOM();
  // Prints the score; exactly 300 is the win, which ends the program.
  void SCORECHECK();
  // Prints the sign numbered SIGN (an object number).
  void READSIGN();

  // ==== Movement and carrying (verbs/go, get, drop, score, inventory, value) =
  Next GO();
  Next GOOBJECT();        // first entry: runs FINDOBJECT
  Next GOOBJECT_FOUND();  // second entry: R already set (from USEOBJECT)
  // Expects NXTRM set.
  Next MOVEPLAYER();
  Next GET();
  Next GETOBJECT();
  Next DROP();
  // After R was dropped: the mice eat the cheese, or the scoring room counts.
  Next FEEDMICE();
  Next SCORE_CMD();
  Next INVENT();
  Next VALUE();

  // ==== The rat, the pests and the turn head (rat.cpp) ======================
  // The turn head: the rat's countdown, its arrival and its attack.
  Next NEXTTURN();
  void RATNOISE();
  // A new countdown, the rat out of play, blue background.
  void RATRESET();
  // The player slips away from a rat in the room (nothing otherwise); call it
  // before the move, so the rat stays behind.
  void RATDODGED();
  // Expects V1 to name what drove the rat off.
  Next RATDEFEATED();
  Next PESTATTACK();
  Next BRANDISH();

  // ==== Death and respawn (death.cpp) =======================================
  // Counts the death, drops the inventory, resets the rat; continues in
  // DEATHREPORT.
  Next DEATH();
  Next DEATHREPORT();
  // Moves the player to a random room other than the current one.
  Next RANDOMROOM();

  // ==== Saved-game file (savegame.cpp) ======================================
  Next SAVE();
  Next SAVEDGAMECHECK();
  Next RESTOR();
  // Restores SAVEFILE in any of its layouts; a damaged file ends the
  // program through FILEERROR.
  void READSAVE();
  // The parrot's, flower's and rock's descriptions from FLAG 1..3.
  void FIXDESCRIPTIONS();
  [[noreturn]] void FILEERROR(int error_code);
  // Polls single keys (no echo, at most 30 a second) until Y or N; returns it
  // upper-cased. Used by the yes/no questions of the saved game and of death.
  std::string yes_no_key();

  // ==== Examining and reading (verbs/examine.cpp, verbs/read.cpp) ===========
  Next EXAMIN();
  Next READ();
  Next EXAMINEOBJECT();
  Next READOBJECT();

  // ==== Fighting (verbs/kill, shoot_stab, hit, grab, take) ==================
  Next KILL();
  Next KILLOBJECT();
  // Expects R set to the target and X to the weapon's words.
  Next KILLWITH();
  Next SHOOT();
  Next STAB();
  Next HIT();
  Next HITOBJECT();
  Next GRAB();
  Next TAKE();

  // ==== Pulling, spraying, eating and drinking (verbs/pull, spray, eat, drink)
  Next PULL();
  Next PULLOBJECT();
  Next SPRAY();
  Next SPRAYOBJECT();
  Next EAT();
  Next DRINK();
  Next DRINKOBJECT();

  // ==== Opening, scaring off, driving and speaking (verbs/open, boo, drive, say)
  Next OPEN();
  Next OPENOBJECT();
  Next BOO();
  Next SAY();
  Next DRIVE();
  Next DRIVEOBJECT();

  // ==== Using and giving (verbs/use.cpp, verbs/give.cpp) =====================
  Next USE();
  Next USEOBJECT();
  Next GIVE();
  Next GIVEOBJECT();

  // ==== Moving and scaring (verbs/move.cpp, verbs/scare.cpp) =================
  Next MOVE();
  Next MOVEOBJECT();
  Next SCARE();

  // ==== Hint selection (verbs/hint.cpp) =======================================
  Next HINT();

  // ==== Quitting, the sound switch and the sound player (verbs/quit, sound) ==
  Next QUIT();
  [[noreturn]] void FAREWELL();
  Next SOUND_CMD();
  [[noreturn]] void SOUNDPLAYER();
  // "Sounds are on." and a beep, or "Sounds are off.", by SOUND: the reply of
  // the SOUND command, and of the sound question at start-up.
  void report_sound_switch();

  // ==== Shared helpers (helpers.cpp) =========================================
  // The bonus ledger with this game's state and platform; AWARDNO 0 pays
  // every time, any other number once per game.
  void BONUSPTS(float AMOUNT, float AWARDNO, const std::string& REASON);
  // Object obj lies in the player's room / is in the inventory.
  bool obj_here(int obj) const;
  bool obj_carried(int obj) const;
  // Fixed text, printed one line per entry.
  void print_lines(std::initializer_list<std::string_view> lines);

 private:
  platform::Platform& p;
  GameState s;
};

}  // namespace grimewell::game
