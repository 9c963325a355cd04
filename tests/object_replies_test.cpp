// Every verb that takes an object, tried on every object, byte for byte: the
// screens each command shows and where play goes on, in three situations (the object lying in an
// otherwise empty room, carried, carried with the rat in the room), against
// the texts kept in object_replies.txt. It pins the plain replies that the
// puzzle tests only sample, so moving a reply from code into a table, or
// from one table into another, cannot change a word unnoticed.
//
// After a deliberate change of a reply, write the file anew with
//   GRIMEWELL_RECORD_OBJECT_REPLIES=1 build/tests/object_replies_test
// and read its diff before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle_harness.h"

namespace grimewell::game {
namespace {

using testing::PuzzleGame;

const std::string kRepliesFile = std::string(GRIMEWELL_TEST_DATA) + "/object_replies.txt";

// The verbs whose handler acts on an object (KILL asks for a weapon first
// and has tests of its own).
constexpr const char* kVerbs[] = {"EXAMINE", "READ", "OPEN",  "USE",   "GIVE",  "PULL",  "EAT",
                                  "MOVE",    "HIT",  "DRINK", "SPRAY", "SCARE", "DRIVE", "GO"};

// An otherwise empty room: nothing in it depends on the room, unlike the
// break room, the work site or the scoring room.
constexpr int kQuietRoom = room::kStorageRoom;

// The objects that GET never picks up: carrying one is no situation of play.
bool can_be_carried(int object) {
  using namespace obj;  // NOLINT: the object numbers read as names here
  for (int never :
       {kMice,       kRat,           kFlies,     kPit,        kFinishedBridge, kHobo,
        kWorkmen,    kPassageRoom25, kWhiteSign, kGreenSign,  kVault,          kRedSign,
        kStalactite, kHandle,        kRope,      kOrangeSign, kPassageRoom6,   kPartialBridge,
        kLockedDoor, kOpenDoor,      kHole,      kManhole,    kPlayer}) {
    if (object == never) return false;
  }
  return true;
}

enum class Situation { LyingHere, Carried, CarriedWithRat };

const char* situation_name(Situation situation) {
  switch (situation) {
    case Situation::LyingHere:
      return "lying here";
    case Situation::Carried:
      return "carried";
    case Situation::CarriedWithRat:
      return "carried, rat here";
  }
  return "";
}

// Rows from the command's echo on, trailing blanks and trailing empty rows
// dropped; all rows when the screen was cleared since.
std::string rows_after(const std::vector<std::string>& rows, const std::string& echo) {
  size_t first = 0;
  for (size_t row = 0; row < rows.size(); ++row) {
    if (rows[row] == echo) first = row;
  }
  size_t end = rows.size();
  while (end > first && rows[end - 1].empty()) --end;
  std::string text;
  for (size_t row = first; row < end; ++row) text += rows[row] + "\n";
  return text;
}

// The screens shown after the command was typed that were cleared or cut
// short before the command ended (a room drawn again, a death, a bonus
// notice blinking), each from the echo on and once however often it blinked.
std::string screens_before_clearing(const std::string& transcript, const std::string& echo) {
  std::vector<std::vector<std::string>> screens;
  std::istringstream lines(transcript);
  std::string line;
  bool typed = false;
  while (std::getline(lines, line)) {
    if (line.rfind("@@ ", 0) == 0) {
      if (typed) screens.emplace_back();
      typed = typed || line == "@@ typed";
      continue;
    }
    if (screens.empty()) continue;
    line.erase(line.find_last_not_of(' ') + 1);
    screens.back().push_back(line);
  }
  std::string text;
  std::string last_kept;
  for (size_t screen = 0; screen + 1 < screens.size(); ++screen) {
    if (screens[screen + 1].size() >= screens[screen].size()) continue;
    const std::string rows = rows_after(screens[screen], echo);
    if (rows == last_kept) continue;
    text += "@@ cleared\n" + rows;
    last_kept = rows;
  }
  return text;
}

const char* next_name(Next next) {
  switch (next) {
    case Next::NextTurn:
      return "end of turn";
    case Next::CommandPrompt:
      return "prompt again";
    case Next::ParseCommand:
      return "parse the line";
    case Next::StartPlay:
      return "start play";
  }
  return "";
}

// One command in one situation: its heading line, the screens it showed
// and cleared, the screen it leaves and where play goes on (the turn head itself
// is not run, so a rat in the room does not attack).
std::string reply_of(const char* verb, int object, Situation situation) {
  PuzzleGame game(kQuietRoom);
  for (int other = 1; other <= kWorldObjects; ++other) {
    if (game.s.object_location[other] == kQuietRoom) game.s.object_location[other] = kNowhere;
  }
  if (situation == Situation::LyingHere) {
    game.put_here({object});
  } else {
    game.carry({object});
  }
  if (situation == Situation::CarriedWithRat) game.rat_arrives();
  const std::string noun = game.s.object_noun[object];
  const std::string command = std::string(verb) + " " + noun.substr(0, noun.find(' '));
  const std::string echo = "> What do you want to do? " + command;
  // Spaces for the waits on a key; the program ends where the keys run out.
  game.platform.add_keys(command + "\n   ");
  std::string outcome = "program ended";
  try {
    outcome = next_name(game.game.command_prompt());
  } catch (const platform::ProgramExit&) {
  }
  return "== " + command + " (" + situation_name(situation) + ")\n" +
         screens_before_clearing(game.output(), echo) + "@@ now\n" +
         rows_after(game.screen_lines(), echo) + "@@ " + outcome + "\n";
}

std::string all_replies() {
  std::string text;
  for (const char* verb : kVerbs) {
    for (int object = 1; object <= kObjects; ++object) {
      text += reply_of(verb, object, Situation::LyingHere);
      if (!can_be_carried(object)) continue;
      text += reply_of(verb, object, Situation::Carried);
      text += reply_of(verb, object, Situation::CarriedWithRat);
    }
  }
  return text;
}

// The file cut at its "== " headings, one block per command.
std::vector<std::string> blocks_of(const std::string& text) {
  std::vector<std::string> blocks;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("== ", 0) == 0 || blocks.empty()) blocks.emplace_back();
    blocks.back() += line + "\n";
  }
  return blocks;
}

TEST(ObjectReplies, EveryVerbOnEveryObjectShowsTheRecordedScreen) {
  const std::string actual = all_replies();
  if (std::getenv("GRIMEWELL_RECORD_OBJECT_REPLIES") != nullptr) {
    std::ofstream(kRepliesFile, std::ios::binary) << actual;
    GTEST_SKIP() << "recorded " << kRepliesFile;
  }
  std::ifstream file(kRepliesFile, std::ios::binary);
  ASSERT_TRUE(file) << "cannot read " << kRepliesFile;
  std::ostringstream recorded;
  recorded << file.rdbuf();
  const std::vector<std::string> expected_blocks = blocks_of(recorded.str());
  const std::vector<std::string> actual_blocks = blocks_of(actual);
  ASSERT_EQ(actual_blocks.size(), expected_blocks.size()) << "a verb or an object came or went";
  for (size_t block = 0; block < expected_blocks.size(); ++block) {
    EXPECT_EQ(actual_blocks[block], expected_blocks[block]);
  }
}

}  // namespace
}  // namespace grimewell::game
