// The whole state of one program run: the world tables, where the player,
// the rat and every object are, the command being worked on, and the
// counters that a saved game keeps.
//
// Fields carry the game's own variable names, in capitals (CURRM, OBJLOC,
// PLAYERNAME), so that a rule reads the same here as in the game's terms.
// Where one name stands for both a text and a number, the text ends in _S:
// LO_S, the room descriptions, beside LO, the exit table; BONUS_S, the saved
// form of the total, beside BONUS. Types: text is std::string; a number is a
// float (single precision, in which the game does all its arithmetic; idx()
// rounds one for use as an index), except the exit table, the packed flags
// and the few counters the game keeps as 16-bit integers (int16_t) and the
// font handle (int32_t). Every number starts at 0 and every text empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "bonus/bonus.h"
#include "platform/number_format.h"

namespace grimewell::game {

inline constexpr int kObjects = 52;  // 1..51 from the data block, 52 is the player
inline constexpr int kPlayer = 52;
inline constexpr int kWorldObjects = 51;  // the data block's objects, 1..51
inline constexpr int kRooms = 30;
inline constexpr int kVerbs = 32;
inline constexpr int kFlags = bonus::kFlags;
inline constexpr float kCarried = -1;                  // OBJLOC code: in the player's inventory
inline constexpr float kNowhere = 0;                   // OBJLOC code: not in play
inline constexpr std::string_view kVersion = "V3.82";  // title, saved-game files

using platform::idx;

// The command being worked on, from the typed line to the object it names.
// PREVOBJ and PREVINPUT carry over to later commands.
struct Command {
  std::string A;          // the line as typed
  std::string X;          // the line cleaned: upper-case letters and single blanks
  std::string V;          // the verb: the first word, at most 6 letters, synonyms mapped
  std::string V1;         // the noun: the second word, at most 6 letters, synonyms mapped
  float M = 0;            // where the noun starts: the first blank's place in X, counted from 1
  float SPACES = 0;       // how many blanks X has
  float CMDNUM = 0;       // the verb's number in CO
  float R = 0;            // the object the verb acts on
  float OBJFAIL = 0;      // -1 when FINDOBJECT found no object here, else 0
  std::string PREVOBJ;    // the noun that IT, HIM and THEM stand for
  std::string PREVINPUT;  // the line that AGAIN repeats
};

// FLAG, BONUS, SOUND and SCRNCOLOR are the ledger's part (bonus::LedgerState).
struct GameState : bonus::LedgerState {
  Command cmd;

  // ---- World tables --------------------------------------------------------
  std::array<std::string, kObjects + 1> OBJECT{};       // descriptions
  std::array<std::string, kObjects + 1> OBJ{};          // noun keys (6 letters)
  std::array<float, kObjects + 1> OBJLOC{};             // room, kCarried or kNowhere
  std::array<float, kObjects + 1> VALUESTAT{};          // value class 1, -1 or 0
  std::array<float, kObjects + 1> PTS{};                // point values
  std::array<std::string, kRooms + 1> LO_S{};           // room descriptions
  std::array<std::array<int16_t, 5>, kRooms + 1> LO{};  // exits [room][1..4 = N,S,E,W]
  std::array<std::string, kVerbs + 1> CO{};             // canonical verbs
  bonus::PackedFlags FLAGDEC{};                         // packed flags 1..6

  // ---- Shared -------------------------------------------------------------
  float CURRM = 0;
  int16_t NXTRM = 0;
  float CARRIEDOBJS = 0;
  float RAT = 0;
  int16_t RATDODGE = 0;
  std::string BONUS_S;
  std::string FLAGSTR;
  float GAMESAVED = 0;
  float Q = 0;
  float R1 = 0;

  // ---- World and the deal ---------------------------------------------------
  float REMPNT = 0;
  float PTSOPT = 0;

  // ---- Start-up ------------------------------------------------------------
  std::string PLAYERNAME;
  std::string SAVEFILE;
  float LN = 0;
  std::string RELEASE;
  float RELEASEPOS = 0;
  int32_t FONT = 0;
  bool font_loaded_once = false;  // SETFONT loads the file on its first call only
  std::string K;

  // ---- Parser ---------------------------------------------------------------
  float ROW = 0;
  float C1 = 0;
  std::string X2;

  // ---- Vocabulary ------------------------------------------------------------
  float JUVINPUT = 0;
  std::string BADOBJ;

  // ---- Location display --------------------------------------------------------
  float SCORE = 0;
  float CURSCNROW = 0;
  float MUGGED = 0;
  float SIGN = 0;

  // ---- Movement and carrying -----------------------------------------------------
  float NOSTUFF = 0;
  std::string PTFMT;
  float Q1 = 0;
  float FOUNDCLIP = 0;

  // ---- The rat and the pests -------------------------------------------------------
  std::string PEST;

  // ---- Death -----------------------------------------------------------------------
  int16_t DEAD = 0;
  std::string RE;
  std::string QT;

  // ---- Saved-game file -----------------------------------------------------------
  float OLDSAVE = 0;
  std::string SAVEDVER;
  std::string RS;
  float FLAG12 = 0;
  float FLAG27 = 0;
  int16_t FLAG38 = 0;

  // ---- Fighting ----------------------------------------------------------------------
  int16_t TARGET = 0;
  std::string SAVEDA;

  // ---- Pulling, eating, drinking -----------------------------------------------------
  float STALCTR = 0;
  float COFFEECTR = 0;

  // ---- Hints, quitting, the sound player ------------------------------------------------
  int16_t HINTNO = 0;
  std::string SP;
};

}  // namespace grimewell::game
