// The saved-game file: SAVE, the start-up offer, RESTOR and the reader's
// three layouts, its errors, and the guarantees that a failed save keeps the
// old game and that a damaged file cannot reach outside the game's tables.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bonus/bonus.h"
#include "game/game.h"
#include "game/objects.h"
#include "platform/headless.h"

namespace grimewell::game {
namespace {

namespace fs = std::filesystem;

// A game in progress for MARY, whose saved game is MARY.GRW in a folder of
// the test's own.
class SavedGame {
 public:
  // Members are built in the order they are declared (transcript, folder_, platform, game, s), not
  // in the order of this list, so options() can use folder_ and transcript. Moving platform above
  // either of them would hand it an unbuilt path or stream. The body then fixes a small known
  // state, and later tests read its values back out of a saved file.
  SavedGame() : folder_(make_folder()), platform(options(folder_, transcript)) {
    platform.set_screen_size(80, 50);
    game.read_world();
    game.deal_points();
    s.player_name = "MARY";
    s.save_file_name = "MARY.GRW";
    s.object_description[kPlayer] = s.player_name;
    s.sound_on = false;
    s.background_color = 1;
    // The Restor test restores a file saved from this starting state and expects exactly 30 back.
    s.rat_countdown = 30;
    s.current_room = room::kScoringRoom;
    s.next_room = room::kScoringRoom;
  }
  ~SavedGame() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // Copies are refused because each copy would remove the same folder, and s refers into its own
  // game.
  SavedGame(const SavedGame&) = delete;
  SavedGame& operator=(const SavedGame&) = delete;

  // A missing file gives an empty string, because the stream's iterators start at end.
  std::string read_file(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Writing truncates, so one call replaces whatever the file held before.
  void write_file(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  // The directory_iterator order is unspecified. Comparisons against more than one name therefore
  // sort first.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  // Text counts as shown if it is in the full transcript or on the current screen. clear_screen
  // empties only the screen.
  bool shown(const std::string& text) const {
    return transcript.str().find(text) != std::string::npos ||
           platform.screen_text().find(text) != std::string::npos;
  }
  // Runs a step with the keys given; false when the program ended instead.
  bool runs(const std::function<void()>& step, const std::string& keys = "") {
    platform.add_keys(keys);
    try {
      step();
    } catch (const platform::ProgramExit&) {
      return false;
    }
    return true;
  }

  const fs::path& folder() const { return folder_; }

  // Declared before folder_ and platform, so it already exists when options() takes its address.
  std::ostringstream transcript;

 private:
  // This must run inside a test, because it names the folder after the current suite, the test and
  // the process id. The remove_all first clears anything an earlier run left under the same name.
  static fs::path make_folder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fs::path folder =
        fs::temp_directory_path() / (std::string("grimewell-save-") + info->test_suite_name() +
                                     "-" + info->name() + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
  }
  static platform::HeadlessOptions options(const fs::path& folder, std::ostringstream& out) {
    platform::HeadlessOptions o;
    // A fixed seed makes every run of a test start from the same dealt points.
    o.seed = 777;
    o.folder = folder;
    o.transcript = &out;
    o.fonts_load = false;
    return o;
  }
  fs::path folder_;

 public:
  platform::HeadlessPlatform platform;
  // Game is handed the platform, which is declared first and so is built before it.
  Game game{platform};
  // A reference into game's own state, so tests edit exactly what save and restore see.
  GameState& s = game.state();
};

// A mid-game state with something in every saved field.
void play_a_while(GameState& s) {
  s.current_room = room::kMiceRoom;
  s.next_room = room::kMiceRoom;
  s.carried_count = 2;
  s.rat_countdown = 17;
  s.death_count = 3;
  s.rat_panting = true;
  s.stalactite_pulls = 2;
  s.coffee_servings = 3;
  s.bonus_total = -35;
  for (int flag : {1, 5, 21, 41, 48}) s.flags[flag] = bonus::kFlagSet;
  s.object_location[obj::kKnife] = kCarried;
  s.object_location[obj::kJar] = kCarried;
  s.object_location[obj::kCrown] = room::kScoringRoom;
  s.object_location[obj::kRock] = kNowhere;
  // The crown is object 1, so its location and points become the "30,25" row.
  s.object_points[obj::kCrown] = 25;
}

std::string lines(const std::vector<std::string>& fields_by_line) {
  // Every line, the last one included, ends in CR LF, as the reader and the row split below
  // expect.
  std::string text;
  for (const std::string& line : fields_by_line) text += line + "\r\n";
  return text;
}

// Objects 1..51: each in room (i % 30) + 1 with i points; the crown in 30.
std::vector<std::string> object_lines() {
  std::vector<std::string> result;
  // Object 1 goes to room 30 and object i to i % 30 + 1, so object 7 lands in room 8. Every
  // location stays within 1..30 and every points value equals i.
  for (int i = 1; i <= 51; ++i) {
    result.push_back(std::to_string(i == 1 ? 30 : i % 30 + 1) + "," + std::to_string(i));
  }
  return result;
}

// The left side is taken by value, so appending never touches the caller's vector.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(Save, WritesSixtyLinesThatRestoreEveryValue) {
  SavedGame g;
  play_a_while(g.s);
  // A copy of the state taken before saving, to compare with what the restore brings back.
  const GameState saved = g.s;
  ASSERT_TRUE(g.runs([&] { EXPECT_EQ(g.game.save(), Next::CommandPrompt); }));
  EXPECT_TRUE(g.shown("Saving game..."));
  EXPECT_TRUE(g.shown("Your game has been saved up to this point."));
  EXPECT_TRUE(g.s.game_saved);
  // The save leaves only the final file, with nothing written under another name.
  EXPECT_EQ(g.files(), std::vector<std::string>{"MARY.GRW"});  // no temporary left behind

  const std::string file = g.read_file("MARY.GRW");
  std::vector<std::string> rows;
  // Every line must end in CR LF; a line without one fails the test here.
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t end = file.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    rows.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  // That is 1 version line, 1 name line, 1 line of counters, 6 packed flag lines and 51 object
  // lines.
  ASSERT_EQ(rows.size(), 60U);
  EXPECT_EQ(rows[0], "\"V3.82\"");
  // The fields are name, current room 12, carried 2, next room 12, rat countdown 17 and death
  // count 3, all set by play_a_while.
  EXPECT_EQ(rows[1], "\"MARY\",12,2,12,17,3");
  // A true rat_panting is written as -1, then the pulls 2 and the servings 3. The bonus code
  // follows and is not compared.
  EXPECT_EQ(rows[2].substr(0, 7), "-1,2,3,");
  EXPECT_EQ(rows[3], "136");  // flags 1 and 5
  EXPECT_EQ(rows[5], "8");    // flag 21
  EXPECT_EQ(rows[8], "129");  // flags 41 and 48
  EXPECT_EQ(rows[9], "30,25");
  // Object k sits on row 9 + k - 1. The carried knife is stored with location -1.
  EXPECT_EQ(rows[9 + obj::kKnife - 1].substr(0, 3), "-1,");

  // Scramble what the file holds, then read it back.
  g.s.current_room = room::kMuddyCorridor;
  g.s.next_room = room::kMuddyCorridor;
  g.s.carried_count = 0;
  g.s.rat_countdown = 1;
  g.s.death_count = 0;
  g.s.rat_panting = false;
  g.s.stalactite_pulls = 0;
  g.s.coffee_servings = 0;
  g.s.bonus_total = 99;
  g.s.flags.fill(false);
  g.s.object_location.fill(5);
  g.s.object_points.fill(1);
  // No saved flag covers this exit, so a restore must put it back to kNoExit rather than keep the
  // later value.
  g.s.exits[room::kWorkSite][direction::kSouth] = 6;  // the bridge was built after the save
  ASSERT_TRUE(g.runs([&] { g.game.read_saved_game(); }));
  EXPECT_TRUE(g.shown("Restoring game..."));
  EXPECT_EQ(g.s.current_room, saved.current_room);
  EXPECT_EQ(g.s.next_room, saved.next_room);
  EXPECT_EQ(g.s.carried_count, saved.carried_count);
  EXPECT_EQ(g.s.rat_countdown, saved.rat_countdown);
  EXPECT_EQ(g.s.death_count, saved.death_count);
  EXPECT_EQ(g.s.rat_panting, saved.rat_panting);
  EXPECT_EQ(g.s.stalactite_pulls, saved.stalactite_pulls);
  EXPECT_EQ(g.s.coffee_servings, saved.coffee_servings);
  EXPECT_EQ(g.s.bonus_total, saved.bonus_total);
  for (int i = 1; i <= kFlags; ++i) EXPECT_EQ(g.s.flags[i], saved.flags[i]) << i;
  for (int i = 1; i <= 51; ++i) {
    EXPECT_EQ(g.s.object_location[i], saved.object_location[i]) << i;
    EXPECT_EQ(g.s.object_points[i], saved.object_points[i]) << i;
  }
  EXPECT_EQ(g.s.exits[room::kWorkSite][direction::kSouth], kNoExit);
  // The rock's description is not in the file; the restore rebuilds it from flag 1.
  EXPECT_EQ(g.s.object_description[obj::kRock], "a rock from the wall");  // flag 1
}

TEST(Save, IsRefusedWhileTheRatIsHere) {
  SavedGame g;
  g.s.object_location[obj::kRat] = g.s.current_room;
  EXPECT_EQ(g.game.save(), Next::CommandPrompt);
  // The refusal returns to the prompt, writes no file and leaves game_saved false.
  EXPECT_TRUE(g.shown("Oh, dear. The rat seems to be standing in front of the floppy drive slot."));
  EXPECT_TRUE(g.shown("I'm afraid I can't save your game just now. Sorry."));
  EXPECT_TRUE(g.files().empty());
  EXPECT_FALSE(g.s.game_saved);
}

TEST(Save, AFailedSaveKeepsTheOldGameAndPlayGoesOn) {
  struct Case {
    platform::FileFaults faults;
    int error;
  };
  // Each fault is paired with the error number it must report: disk full gives 61 and path access
  // gives 75. In the last case the lock fails with ENOLCK as well and the write's 61 still wins.
  const Case cases[] = {
      {{.write_line_fails_at = 20, .write_line_error = platform::file_errors::kDiskFull}, 61},
      {{.open_for_output_error = platform::file_errors::kPathAccess}, 75},
      {{.close_output_error = platform::file_errors::kDiskFull}, 61},
      {{.rename_file_error = platform::file_errors::kPathAccess}, 75},
      {{.write_line_fails_at = 20,
        .write_line_error = platform::file_errors::kDiskFull,
        .lock_temporary_errno = ENOLCK},
       61},
  };
  for (const Case& c : cases) {
    SavedGame g;
    // The first save runs without faults and leaves the old game that the faulty save must not
    // touch.
    ASSERT_TRUE(g.runs([&] { g.game.save(); }));
    const std::string old_game = g.read_file("MARY.GRW");

    play_a_while(g.s);
    g.s.game_saved = false;  // as if the file had been found by nobody
    // Faults are set only after the first save, so only the second save fails.
    g.platform.set_file_faults(c.faults);
    g.platform.clear_screen();
    ASSERT_TRUE(g.runs([&] { EXPECT_EQ(g.game.save(), Next::CommandPrompt); }));
    EXPECT_TRUE(g.shown("File I/O error " + std::to_string(c.error) + " - the game was not saved."))
        << g.platform.screen_text();
    EXPECT_FALSE(g.shown("Your game has been saved"));
    EXPECT_FALSE(g.s.game_saved);
    // The old file is byte for byte what it was, and no temporary is left next to it.
    EXPECT_EQ(g.read_file("MARY.GRW"), old_game) << c.error;
    EXPECT_EQ(g.files(), std::vector<std::string>{"MARY.GRW"}) << c.error;
  }
}

TEST(Save, AStrangeTypedNameCanOnlyNameAFileInTheGamesFolder) {
  SavedGame g;
  // The typed name carries dots, slashes and a backslash. The resulting file name must still be up
  // to eight capitals or spaces plus .GRW, so it cannot leave the folder.
  ASSERT_TRUE(g.runs([&] { g.game.ask_name(); }, "../../etc/Jo.Ann/\\x\n"));
  EXPECT_TRUE(std::regex_match(g.s.save_file_name, std::regex("[A-Z ]{1,8}\\.GRW")))
      << g.s.save_file_name;
  ASSERT_TRUE(g.runs([&] { g.game.save(); }));
  EXPECT_EQ(g.files(), std::vector<std::string>{g.s.save_file_name});
}

TEST(Save, AFailedFolderFlushIsReportedThoughTheNewFileIsInPlace) {
  SavedGame g;
  play_a_while(g.s);
  // The flush of the folder fails only after the new file has taken the name.
  g.platform.set_file_faults({.folder_flush_error = platform::file_errors::kDeviceIo});
  ASSERT_TRUE(g.runs([&] { g.game.save(); }));
  EXPECT_TRUE(
      g.shown("File I/O error 57 - the game was saved, but may not survive a power failure."))
      << g.platform.screen_text();
  EXPECT_FALSE(g.shown("not saved"));
  // Error 57 is shown, yet game_saved stays true and the file reads back with play_a_while's death
  // count of 3.
  EXPECT_TRUE(g.s.game_saved);  // restore finds it
  EXPECT_EQ(g.files(), std::vector<std::string>{"MARY.GRW"});
  ASSERT_TRUE(g.runs([&] { g.game.read_saved_game(); }));  // whole, and the new one
  EXPECT_EQ(g.s.death_count, 3);
}

TEST(Save, SomethingAtTheTemporaryNameIsAFileErrorAndNothingIsWritten) {
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "link");
    SavedGame g;
    ASSERT_TRUE(g.runs([&] { g.game.save(); }));
    const std::string old_game = g.read_file("MARY.GRW");
    // temporary_unique_part fixes the temporary's name, so the test can occupy it first.
    const fs::path temporary = g.folder() / "MARY.GRW.TMP.FIXED";
    if (fifo) {
      ::mkfifo(temporary.c_str(), 0644);
    } else {
      // The link points at a file that does not exist in the folder.
      fs::create_symlink(g.folder() / "ELSEWHERE", temporary);
    }
    play_a_while(g.s);
    g.s.game_saved = false;
    g.platform.set_file_faults({.temporary_unique_part = "FIXED"});
    ASSERT_TRUE(g.runs([&] { g.game.save(); }));
    // Error 58; neither the old game nor what stood at the temporary name is replaced or removed.
    EXPECT_TRUE(g.shown("File I/O error 58 - the game was not saved."));
    EXPECT_FALSE(g.s.game_saved);
    EXPECT_EQ(g.read_file("MARY.GRW"), old_game);
    std::vector<std::string> files = g.files();
    // Sorted because the directory order is unspecified.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"MARY.GRW", "MARY.GRW.TMP.FIXED"}));
  }
}

// Where the file system has no locks, saving works as anywhere else and
// leaves nothing behind.
TEST(Save, SavingWorksWhereTheFileSystemHasNoLocks) {
  SavedGame g;
  // Locking both the temporary and the found file fails as it does on a file system without locks.
  g.platform.set_file_faults({.lock_temporary_errno = ENOLCK, .lock_found_errno = ENOLCK});
  ASSERT_TRUE(g.runs([&] { g.game.save(); }));
  play_a_while(g.s);
  g.platform.clear_screen();
  // The second save replaces the file written by the first.
  ASSERT_TRUE(g.runs([&] { g.game.save(); }));
  EXPECT_TRUE(g.shown("Your game has been saved up to this point."));
  EXPECT_FALSE(g.shown("File I/O error"));
  EXPECT_EQ(g.files(), std::vector<std::string>{"MARY.GRW"});
  // Zeroed so that the restored 3 proves the second save's file was read.
  g.s.death_count = 0;
  ASSERT_TRUE(g.runs([&] { g.game.read_saved_game(); }));
  EXPECT_EQ(g.s.death_count, 3);
}

// A link that leads nowhere at the saved game's name starts a new game, and
// the first SAVE puts a plain file in its place, so later ones work as well.
TEST(Save, ADanglingLinkAtTheNameIsReplacedByTheFirstSave) {
  SavedGame g;
  // The link target is a sibling of the folder, outside it, and is never created.
  const fs::path nowhere = g.folder().parent_path() / (g.folder().filename().string() + ".gone");
  fs::create_symlink(nowhere, g.folder() / "MARY.GRW");
  // The single space answers the welcome; no offer is made for the dangling link.
  ASSERT_TRUE(g.runs([&] { g.game.offer_saved_game(); }, " "));  // a new game, silently
  EXPECT_FALSE(g.shown("you have a saved game on disk"));
  play_a_while(g.s);
  // Two saves: the first replaces the link, the second the plain file that the first left.
  for (int save = 0; save < 2; ++save) {
    g.platform.clear_screen();
    ASSERT_TRUE(g.runs([&] { g.game.save(); }));
    EXPECT_TRUE(g.shown("Your game has been saved up to this point.")) << save;
  }
  EXPECT_EQ(fs::symlink_status(g.folder() / "MARY.GRW").type(), fs::file_type::regular);
  // The save wrote no file through the link at its target.
  EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
  EXPECT_EQ(g.files(), std::vector<std::string>{"MARY.GRW"});
  g.s.death_count = 0;
  // "y" accepts the offer, and the restored death count of 3 shows the file is whole.
  ASSERT_TRUE(g.runs([&] { g.game.offer_saved_game(); }, "y "));
  EXPECT_TRUE(g.shown("MARY, you have a saved game on disk."));
  EXPECT_EQ(g.s.death_count, 3);
}

// ---- What is no plain file ------------------------------------------------------

// Each is a file error with its number at each guard: the start-up probe
// (silent only for a missing file), a restore, and a save; nothing of what
// stands under the name is written or lost.
TEST(SavedGameFile, WhatIsNoPlainFileIsAFileErrorAtEachGuard) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder, SavedGame& g)> make;
    // Any other value means the program ends with that error.
    int probe_error;  // 53: a new game at once; 0: the offer is made
    int restore_error;
    int save_error;
  };
  // A real file outside the game's folder with a version line. Links to it must be refused, and it
  // must survive unchanged.
  const fs::path outside =
      fs::temp_directory_path() / ("grimewell-outside-" + std::to_string(::getpid()));
  std::ofstream(outside) << "\"V3.82\"\r\n";
  const Case cases[] = {
      {"FIFO", [](const fs::path& f, SavedGame&) { ::mkfifo((f / "MARY.GRW").c_str(), 0644); }, 75,
       75, 75},
      {"directory", [](const fs::path& f, SavedGame&) { fs::create_directory(f / "MARY.GRW"); }, 75,
       75, 75},
      {"dangling link",
       [](const fs::path& f, SavedGame&) { fs::create_symlink(f / "GONE", f / "MARY.GRW"); }, 53,
       53, 0},
      {"link out of the folder",
       [&](const fs::path& f, SavedGame&) { fs::create_symlink(outside, f / "MARY.GRW"); }, 64, 64,
       64},
      {"device",
       [](const fs::path& f, SavedGame&) {
         ::mknod((f / "MARY.GRW").c_str(), S_IFCHR | 0644, makedev(1, 5));  // like /dev/zero
       },
       75, 75, 75},
      {"link to a device",
       [](const fs::path& f, SavedGame&) { fs::create_symlink("/dev/zero", f / "MARY.GRW"); }, 64,
       64, 64},
      {"100 MB file",
       [](const fs::path& f, SavedGame&) {
         // A valid first line followed by zeros up to 100 MiB (100 << 20 = 104,857,600 bytes).
         // Reading it fails with error 7, while saving over it succeeds.
         std::ofstream(f / "MARY.GRW") << "\"V3.82\"\r\n";
         fs::resize_file(f / "MARY.GRW", 100u << 20);
       },
       7, 7, 0},
      {"a file that fails to read",
       [](const fs::path&, SavedGame& g) {
         // A real saved game is made first. The read fault then makes the probe still offer it,
         // while a restore fails with 57.
         g.runs([&] { g.game.save(); });
         g.platform.set_file_faults({.read_error = platform::file_errors::kDeviceIo});
       },
       0, 57, 0},
  };
  // Each case runs against each guard with a fresh game and folder.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* guard : {"probe", "restore", "save"}) {
      SCOPED_TRACE(guard);
      SavedGame g;
      c.make(g.folder(), g);
      const auto kind = fs::symlink_status(g.folder() / "MARY.GRW").type();
      // Without the needed rights mknod creates nothing, and that case is passed over.
      if (kind == fs::file_type::not_found) continue;  // a device node needs privileges
      g.platform.clear_screen();
      const std::string guard_name = guard;
      if (guard_name == "probe") {
        Next next = Next::CommandPrompt;
        // "nn " declines the offer and keeps the file where one is offered, and Space answers the
        // welcome.
        const bool went_on = g.runs([&] { next = g.game.offer_saved_game(); }, "nn ");
        EXPECT_EQ(went_on, c.probe_error == 0 || c.probe_error == 53);
        EXPECT_EQ(g.shown("you have a saved game on disk"), c.probe_error == 0);
        // The abort message has two spaces before the dash, unlike a failed save's message.
        if (c.probe_error != 0 && c.probe_error != 53) {
          EXPECT_TRUE(g.shown("File I/O error " + std::to_string(c.probe_error) + "  - aborting"));
        }
      } else if (guard_name == "restore") {
        // Forced true so that restore asks its question; "y" confirms, and the error then ends the
        // program.
        g.s.game_saved = true;
        EXPECT_FALSE(g.runs([&] { g.game.restore(); }, "y"));
        EXPECT_TRUE(g.shown("File I/O error " + std::to_string(c.restore_error) + "  - aborting"));
      } else {
        ASSERT_TRUE(g.runs([&] { g.game.save(); }));
        // A successful save may replace what stood at the name, so the checks of kind and contents
        // below are skipped.
        if (c.save_error == 0) {
          EXPECT_TRUE(g.shown("Your game has been saved up to this point."));
          continue;
        }
        EXPECT_TRUE(g.shown("File I/O error " + std::to_string(c.save_error) +
                            " - the game was not saved."));
        // A refused save leaves the same kind of entry under the name and no temporary.
        EXPECT_EQ(fs::symlink_status(g.folder() / "MARY.GRW").type(), kind);
        EXPECT_EQ(g.files(), std::vector<std::string>{"MARY.GRW"});
      }
    }
  }
  // Read after every case ran, so no guard wrote through the link.
  std::ifstream back(outside);  // what the link led to is untouched
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(back), {}), "\"V3.82\"\r\n");
  fs::remove(outside);
}

// ---- The reader's layouts -----------------------------------------------------

TEST(ReadSave, OlderLayoutsRestoreAsTheyWereMeant) {
  SavedGame g;
  // The bonus code is made by the bonus library itself, so the reader must decode it to 25.
  const std::string bonus_25 = "\"" + bonus::encode_bonus_total(g.platform, 25) + "\"";
  // The pre-3.70 layout stores 32 flags as single values, -1 for set.
  std::vector<std::string> pre37_flags(32, "0");
  pre37_flags[0] = "-1";   // flag 1: the rock taken from the wall
  pre37_flags[31] = "-1";  // flag 32
  // The name line holds room 5 (the work site). The next line holds panting -1, 2 pulls, 1 serving
  // and the bonus code.
  g.write_file("MARY.GRW", lines(std::vector<std::string>{"\"V3.60\"", "\"OLDIE\",5,1,5,20,1",
                                                          "-1,2,1," + bonus_25} +
                                 pre37_flags + object_lines()));
  // Every flag is set beforehand, so flags 33 and up must be cleared by the read.
  g.s.flags.fill(true);
  ASSERT_TRUE(g.runs([&] { g.game.read_saved_game(); }));
  EXPECT_EQ(g.s.player_name, "OLDIE");
  // The file's name OLDIE is adopted, but the file name stays the one it was read from.
  EXPECT_EQ(g.s.save_file_name, "MARY.GRW");  // a later save writes the same file
  EXPECT_EQ(g.s.current_room, room::kWorkSite);
  EXPECT_TRUE(g.s.rat_panting);
  EXPECT_EQ(g.s.stalactite_pulls, 2);
  EXPECT_EQ(g.s.bonus_total, 25);
  EXPECT_TRUE(g.s.flags[flag::kRockTaken]);
  // Set by the 32nd single value.
  EXPECT_TRUE(g.s.flags[award::kHandlePulled.number]);
  for (int i = 33; i <= kFlags; ++i) EXPECT_FALSE(g.s.flags[i]) << i;
  EXPECT_EQ(g.s.object_location[obj::kCrown], room::kScoringRoom);
  EXPECT_EQ(g.s.object_points[51], 51);

  // No version: the oldest layout, read again from its first field.
  g.write_file("MARY.GRW", lines(std::vector<std::string>{"\"ANCIENT\",26,0,26,27,9,3,-1,0,1"} +
                                 object_lines()));
  g.s.flags.fill(true);
  // This field and the next are absent in the oldest layout, so preset values show that the reader
  // resets them to zero.
  g.s.bonus_total = 40;
  g.s.stalactite_pulls = 3;
  ASSERT_TRUE(g.runs([&] { g.game.read_saved_game(); }));
  EXPECT_EQ(g.s.player_name, "ANCIENT");
  EXPECT_EQ(g.s.current_room, room::kStalactiteTunnel);
  EXPECT_EQ(g.s.rat_countdown, 9);
  EXPECT_EQ(g.s.death_count, 3);
  EXPECT_EQ(g.s.exits[room::kStalactiteTunnel][direction::kNorth],
            0);                                   // the stored exit is closed again
  EXPECT_TRUE(g.s.flags[flag::kRockTaken]);       // the rock mark
  EXPECT_TRUE(g.s.flags[flag::kParrotDead]);      // the parrot mark
  EXPECT_FALSE(g.s.flags[flag::kFlowerPlastic]);  // the flower mark
  for (int i = 4; i <= kFlags; ++i) EXPECT_FALSE(g.s.flags[i]) << i;
  // Object 1's line names room 30, yet in this layout the crown ends up nowhere.
  EXPECT_EQ(g.s.object_location[obj::kCrown], kNowhere);
  EXPECT_EQ(g.s.bonus_total, 0);
  EXPECT_EQ(g.s.stalactite_pulls, 0);
  EXPECT_FALSE(g.s.rat_panting);
  // The descriptions follow the restored marks.
  EXPECT_EQ(g.s.object_description[obj::kParrot], "a dead parrot");
  EXPECT_EQ(g.s.object_description[obj::kFlower], "a pretty flower");
  EXPECT_EQ(g.s.object_description[obj::kRock], "a rock from the wall");
}

// The stored name becomes what start-up would have made of it, so a long or
// strange one cannot fill the heading, and the next save writes it clean.
TEST(ReadSave, TheStoredNameIsCleanedAsAtStartUp) {
  struct Case {
    std::string stored;
    std::string restored;
  };
  // Worked examples: letters are upper-cased, other characters dropped and runs of spaces closed
  // up, so "  Jo-Ann   O'Neil  " becomes "JOANN ONEIL". A long name stops at 12 letters, and a
  // name with no letters leaves the typed MARY.
  const Case cases[] = {
      {"mary ann", "MARY ANN"},
      {"  Jo-Ann   O'Neil  ", "JOANN ONEIL"},
      {std::string(3900, 'W'), "WWWWWWWWWWWW"},
      {"1234", "MARY"},  // no letters: no name, the typed one stays
      {"", "MARY"},
  };
  for (const Case& c : cases) {
    // Each stored name is tried in both the newest and the oldest layout.
    for (const bool oldest : {false, true}) {
      SCOPED_TRACE(c.stored.substr(0, 20) + (oldest ? " (oldest layout)" : ""));
      SavedGame g;
      g.write_file(
          "MARY.GRW",
          oldest ? lines(std::vector<std::string>{"\"" + c.stored + "\",30,0,30,0,20,0,0,0,0"} +
                         object_lines())
                 : lines(std::vector<std::string>{"\"V3.82\"", "\"" + c.stored + "\",30,0,30,20,0",
                                                  "0,0,0,\"\"", "0", "0", "0", "0", "0", "0"} +
                         object_lines()));
      ASSERT_TRUE(g.runs([&] { g.game.read_saved_game(); }));
      EXPECT_EQ(g.s.player_name, c.restored);
      EXPECT_EQ(g.s.save_file_name, "MARY.GRW");
      ASSERT_TRUE(g.runs([&] { g.game.save(); }));
      // The version line "\"V3.82\"\r\n" is 9 bytes, so the saved name starts at byte 9 and must
      // be the cleaned one.
      EXPECT_EQ(g.read_file("MARY.GRW").substr(9, c.restored.size() + 3),
                "\"" + c.restored + "\",");
    }
  }
}

TEST(ReadSave, TheVersionsNumberPicksPackedOrSingleFlags) {
  struct Case {
    std::string version;
    bool packed;
  };
  // Only the versions 3.70 and 3.82 read packed flags. An older number, a first letter other than
  // V, or a version that is not a number read single values.
  for (const Case& c : {Case{"V3.70", true}, Case{"V3.82", true}, Case{"V3.60", false},
                        Case{"X3.65", false}, Case{"Vxx.xx", false}}) {
    SavedGame g;
    // Six packed values (the first sets flag 1), or the first six single values.
    std::vector<std::string> flags = c.packed
                                         ? std::vector<std::string>{"128", "0", "0", "0", "0", "0"}
                                         : std::vector<std::string>(32, "-1");
    g.write_file("MARY.GRW", lines(std::vector<std::string>{"\"" + c.version + "\"",
                                                            "\"MARY\",30,0,30,20,0", "0,0,0,\"\""} +
                                   flags + object_lines()));
    ASSERT_TRUE(g.runs([&] { g.game.read_saved_game(); })) << c.version;
    EXPECT_TRUE(g.s.flags[flag::kRockTaken]) << c.version;
    // The parrot flag therefore tells which layout the reader picked.
    EXPECT_EQ(bonus::flag_set(g.s.flags[flag::kParrotDead]), !c.packed) << c.version;
  }
}

TEST(ReadSave, DamagedFilesEndTheProgramWithTheirErrorNumber) {
  // The nine header lines of a newest-layout file with no flags set.
  const std::vector<std::string> head = {
      "\"V3.82\"", "\"MARY\",12,0,12,20,0", "0,0,0,\"\"", "0", "0", "0", "0", "0", "0"};
  struct Case {
    std::string name;
    std::string bytes;
    int error;
  };
  std::vector<std::string> bad_location = object_lines();
  // Index 6 is object 7's line; room 31 lies past the 30 rooms.
  bad_location[6] = "31,0";
  std::vector<std::string> half_location = object_lines();
  half_location[6] = "2.5,0";
  std::vector<std::string> short_objects = object_lines();
  // 40 of the 51 object lines: the file ends too early.
  short_objects.resize(40);
  // 62 means input ran out, 6 means a number overflowed (40000 as 16 bits, 1E+39 as a single), and
  // 9 means a room outside 1..30 or not a whole number.
  const Case cases[] = {
      {"empty file", "", 62},
      {"too few fields", lines(head + short_objects), 62},
      {"16-bit overflow", lines({"\"V3.82\"", "\"MARY\",12,0,40000,20,0"}), 6},
      {"single overflow", lines({"\"V3.82\"", "\"MARY\",1E+39"}), 6},
      {"room beyond the map", lines({"\"V3.82\"", "\"MARY\",31,0,12,20,0"}), 9},
      {"room between rooms", lines({"\"V3.82\"", "\"MARY\",12.5,0,12,20,0"}), 9},
      {"countdown beyond a single", lines({"\"V3.82\"", "\"MARY\",12,0,12,1E+39,0"}), 6},
      {"next room 0", lines({"\"V3.82\"", "\"MARY\",12,0,0,20,0"}), 9},
      {"negative room", lines({"\"ANCIENT\",-3,0,12,0,20,0,0,0,0"}), 9},
      {"object beyond the map", lines(head + bad_location), 9},
      {"object between rooms", lines(head + half_location), 9},
  };
  for (const Case& c : cases) {
    SavedGame g;
    g.write_file("MARY.GRW", c.bytes);
    EXPECT_FALSE(g.runs([&] { g.game.read_saved_game(); })) << c.name;
    EXPECT_TRUE(g.shown("File I/O error " + std::to_string(c.error) + "  - aborting")) << c.name;
    // The program ends, whether through the key script or directly.
    EXPECT_TRUE(g.platform.script_ended() || g.platform.program_ended()) << c.name;
  }
}

// ---- The start-up offer and RESTOR ------------------------------------------------

TEST(SavedGameCheck, OffersToRestoreOrDeleteTheFile) {
  struct Case {
    std::string keys;
    Next next;
    bool restored;
    bool file_kept;
    bool game_saved;
  };
  // A second answer decides the file's fate: "n" keeps it, "Y" deletes it. With "xNY " the file is
  // gone, so the x was not taken as an answer.
  const Case cases[] = {
      {"y", Next::StartPlay, true, true, true},
      {"nn ", Next::NextTurn, false, true, true},  // then Space for the welcome
      {"xNY ", Next::NextTurn, false, false, false},
  };
  for (const Case& c : cases) {
    SavedGame g;
    play_a_while(g.s);
    g.runs([&] { g.game.save(); });
    // Cleared so that a restore shows as a death count of 3, and game_saved as set by the offer
    // itself.
    g.s.death_count = 0;
    g.s.game_saved = false;
    Next next = Next::CommandPrompt;
    ASSERT_TRUE(g.runs([&] { next = g.game.offer_saved_game(); }, c.keys)) << c.keys;
    EXPECT_TRUE(g.shown("MARY, you have a saved game on disk.")) << c.keys;
    EXPECT_TRUE(g.shown("Would you like to restore it?"));
    EXPECT_EQ(next, c.next) << c.keys;
    EXPECT_EQ(g.s.death_count, c.restored ? 3 : 0) << c.keys;
    EXPECT_EQ(!g.files().empty(), c.file_kept) << c.keys;
    EXPECT_EQ(g.s.game_saved, c.game_saved) << c.keys;
  }
}

TEST(SavedGameCheck, WithoutAFileStartsANewGameSilently) {
  SavedGame g;
  // Sound is on, yet a missing file must play no tone.
  g.s.sound_on = true;
  Next next = Next::CommandPrompt;
  ASSERT_TRUE(g.runs([&] { next = g.game.offer_saved_game(); }, " "));
  EXPECT_EQ(next, Next::NextTurn);
  EXPECT_FALSE(g.shown("saved game on disk"));
  EXPECT_FALSE(g.s.game_saved);
  EXPECT_TRUE(g.platform.tones().empty());
}

TEST(Restor, AsksOnlyWhenThereIsASavedGame) {
  SavedGame g;
  // Without a saved game it returns at once and reads no keys.
  EXPECT_EQ(g.game.restore(), Next::NextTurn);
  EXPECT_TRUE(g.shown("You have no saved game to restore."));

  // The file holds the constructor's state: death count 0, countdown 30, and the rat not in the
  // room.
  g.runs([&] { g.game.save(); });
  g.s.death_count = 7;
  Next next = Next::CommandPrompt;
  ASSERT_TRUE(g.runs([&] { next = g.game.restore(); }, "n"));
  EXPECT_TRUE(g.shown("Are you sure you want to restore your saved game?"));
  EXPECT_EQ(next, Next::NextTurn);
  EXPECT_EQ(g.s.death_count, 7);

  // Allowed with the rat here: the file's state replaces the rat's.
  g.s.object_location[obj::kRat] = g.s.current_room;
  g.s.rat_countdown = 0;
  ASSERT_TRUE(g.runs([&] { next = g.game.restore(); }, "y"));
  EXPECT_EQ(next, Next::StartPlay);
  EXPECT_EQ(g.s.death_count, 0);
  EXPECT_EQ(g.s.rat_countdown, 30);
  EXPECT_EQ(g.s.object_location[obj::kRat], kNowhere);
}

TEST(Restor, AFileDeletedSinceStartUpIsError53) {
  SavedGame g;
  // Marked saved although no file exists, as if it had been deleted since start-up.
  g.s.game_saved = true;
  EXPECT_FALSE(g.runs([&] { g.game.restore(); }, "y"));
  EXPECT_TRUE(g.shown("File I/O error 53  - aborting"));
}

TEST(DeathMenu, RestoresTheSavedGameWhenAsked) {
  SavedGame g;
  g.runs([&] { g.game.save(); });
  g.s.death_count = 1;
  Next next = Next::CommandPrompt;
  // The first answer is "n"; the "y" then accepts the restore, which replaces death count 1 with
  // the file's 0.
  ASSERT_TRUE(g.runs([&] { next = g.game.death_report(); }, "ny"));
  EXPECT_TRUE(g.shown("Would you like to restore your saved game?"));
  EXPECT_EQ(next, Next::StartPlay);
  EXPECT_EQ(g.s.death_count, 0);
}

}  // namespace
}  // namespace grimewell::game
