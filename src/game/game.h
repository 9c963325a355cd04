// The main program: one Game per program run, driving all play through the
// platform interface.
//
// Every jump target returns where play continues. Continuing into another
// verb's body is a call (`return GETOBJECT();` with R already set); the two
// entry points of the turn loop are returned as Next values, so the stack
// never grows from turn to turn. Subroutines return void. The program's ends
// (win, quit, fatal file error) call Platform::end_program(), which unwinds
// with ProgramExit.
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
  void turn_loop(Next next);

  // ==== World tables and data block (world.cpp) ============================
  void READWORLD();
  void DEALPOINTS();

  // ==== Start-up, new game and instructions (startup.cpp) ==================
  void TITLESCREEN_FIRST();
  void TITLESCREEN_SECOND();
  // The reserved answer opens SOUNDPLAYER, which never returns.
  void ASKSOUND();
  void ASKNAME();
  Next NEWGAME();
  Next STARTPLAY();
  void WELCOME();
  void SHOWHELP();
  Next HELP();
  void FLUSHKEYS();
  void WAITKEY();
  void SETFONT();

  // ==== Command input and parser (parser.cpp) ==============================
  Next COMMANDPROMPT();
  Next PARSECOMMAND();
  Next UNKNOWNVERB();
  Next NOUNRULES();
  Next VERBDISPATCH();
  void CLEANINPUT();

  // ==== Vocabulary and object lookup (vocabulary.cpp) ======================
  void DIRSHORTCUTS();
  void VERBSYNONYMS();
  void NOUNSYNONYMS();
  void ANATOMYCHECK();
  void FINDOBJECT();

  // ==== Location display, scoring and the win (location.cpp) ===============
  void SHOWROOM();
  void SCORECHECK();
  void READSIGN();

  // ==== Movement and carrying (carrying.cpp) ================================
  Next GO();
  Next GOOBJECT();          // first entry: runs FINDOBJECT
  Next GOOBJECT_FOUND();    // second entry: R already set (from USEOBJECT)
  Next MOVEPLAYER();
  Next GET();
  Next GETOBJECT();
  Next DROP();
  Next FEEDMICE();
  Next SCORE_CMD();
  Next INVENT();
  Next VALUE();

  // ==== The rat, the pests and the turn head (rat.cpp) ======================
  Next NEXTTURN();
  void RATNOISE();
  void RATRESET();
  void RATDODGED();
  Next RATDEFEATED();
  Next PESTATTACK();
  Next BRANDISH();

  // ==== Death and respawn (death.cpp) =======================================
  Next DEATH();
  Next DEATHREPORT();
  Next RANDOMROOM();

  // ==== Saved-game file (savegame.cpp) ======================================
  Next SAVE();
  Next SAVEDGAMECHECK();
  Next RESTOR();
  void READSAVE();
  void FIXDESCRIPTIONS();
  [[noreturn]] void FILEERROR(int error_code);
  // Polls single keys (no echo, at most 30 a second) until Y or N; returns it
  // upper-cased. Used by the yes/no questions of the saved game and of death.
  std::string yes_no_key();

  // ==== Examining and reading (examine.cpp) =================================
  Next EXAMIN();
  Next READ();
  Next EXAMINEOBJECT();
  Next READOBJECT();
  // Helpers of the puzzle verbs: an object lying in the player's room, an
  // object in the inventory, and fixed text printed one line per entry.
  bool obj_here(int obj) const;
  bool obj_carried(int obj) const;
  void print_lines(std::initializer_list<std::string_view> lines);

  // ==== Fighting (fighting.cpp) =============================================
  Next KILL();
  Next KILLOBJECT();
  Next KILLWITH();
  Next SHOOT();
  Next STAB();
  Next HIT();
  Next HITOBJECT();
  Next GRAB();
  Next TAKE();

  // ==== Pulling, spraying, eating and drinking (pull_eat_drink.cpp) =========
  Next PULL();
  Next PULLOBJECT();
  Next SPRAY();
  Next SPRAYOBJECT();
  Next EAT();
  Next DRINK();
  Next DRINKOBJECT();

  // ==== Opening, scaring off, driving and speaking (open_boo_drive.cpp) ======
  Next OPEN();
  Next OPENOBJECT();
  Next BOO();
  Next SAY();
  Next DRIVE();
  Next DRIVEOBJECT();

  // ==== Using and giving (use_give.cpp) ======================================
  Next USE();
  Next USEOBJECT();
  Next GIVE();
  Next GIVEOBJECT();

  // ==== Moving and scaring (move_scare.cpp) ==================================
  Next MOVE();
  Next MOVEOBJECT();
  Next SCARE();

  // ==== Hint selection (hints.cpp) ============================================
  Next HINT();

  // ==== Quitting, the sound switch and the sound player (quit_sound.cpp) =====
  Next QUIT();
  [[noreturn]] void FAREWELL();
  Next SOUND_CMD();
  [[noreturn]] void SOUNDPLAYER();
  // "Sounds are on." and a beep, or "Sounds are off.", by SOUND: the reply of
  // the SOUND command, and of the sound question at start-up.
  void report_sound_switch();

  // ==== Shared helpers (helpers.cpp) =========================================
  // The bonus ledger with this game's state and platform.
  void BONUSPTS(float AMOUNT, float AWARDNO, const std::string& REASON);
  // Index of a single-precision value, rounded half away from zero.
  static int idx(float value);
  // The ordinary text colour for the current background (7 on blue, 15 on red).
  void ordinary_colour();

 private:
  platform::Platform& p;
  GameState s;
};

}  // namespace grimewell::game
