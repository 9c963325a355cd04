// Start-up, new game and instructions.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/screen.h"
#include "game/text.h"

namespace grimewell::game {

namespace {

// A plain substring search; the brackets are part of each searched tag.
bool has_tag(const std::string& tags, std::string_view tag) {
  return tags.find(tag) != std::string::npos;
}

constexpr int kFontHeightPx = 18;
// For example, "Alexander" saves to "Alexande.GRW"; a name shorter than this is used whole.
constexpr int kSaveNameLetters = 8;  // the saved game's file takes the name's first letters

// The title screen's lines, by row and column: the title, the author on the
// row below it, the two earlier versions, this release (centred) and the
// key prompt.
constexpr int kTitleRow = 6;
constexpr int kTitleCol = 10;
constexpr int kAuthorCol = 12;
constexpr int kHistoryRow = 11;
constexpr int kHistoryCol = 4;
constexpr int kReleaseRow = 14;
constexpr int kTitleKeyPromptRow = 19;
constexpr int kTitleKeyPromptCol = 7;
constexpr const char* kFontOptions = "monospace, bold";
// The answers to the sound question: Y, N, and the reserved letter that
// opens the hidden sound player.
constexpr const char* kSoundAnswerKeys = "YNX";

}  // namespace

// The steps run in a set order. read_world and deal_points run while the title screen is showing.
// The game screen is set up only after a key is pressed. ask_name must come before
// offer_saved_game, because the saved game's file name is built from the name.
void Game::run() {
  platform_.set_icon();
  // Each matching tag overrides the one before, so the last match decides
  // (macOS reports both [LINUX] and [MACOSX]).
  const std::string tags = platform_.os_tags();
  if (has_tag(tags, "[LINUX]")) platform_.set_smooth_scaling(false);
  if (has_tag(tags, "[WINDOWS]")) platform_.set_smooth_scaling(true);
  if (has_tag(tags, "[MACOSX]")) platform_.set_smooth_scaling(true);
  platform_.set_title("Grimewell " + program_version_);
  // Seeded before anything draws from random_unit, including reset_rat's countdown.
  platform_.randomize_from_clock();

  show_title_screen();
  read_world();
  deal_points();
  wait_on_title_screen();

  // This switches from the 40x25 title screen to the 80x50 game screen. select_font loads the font
  // only on its first call, so the call below only selects it again.
  platform_.set_screen_size(kGameScreenCols, kGameScreenRows);
  platform_.set_colors(bonus::kNormalText, state_.background_color);
  platform_.clear_screen();
  select_font();

  ask_sound();
  ask_name();
  // offer_saved_game chooses the first step, either a restored game or a new one, and turn_loop
  // runs from there.
  turn_loop(offer_saved_game());
}

void Game::show_title_screen() {
  state_.background_color = bonus::kNormalBackground;
  platform_.set_screen_size(kTitleScreenCols, kTitleScreenRows);
  platform_.set_colors(bonus::kNormalText, state_.background_color);
  platform_.clear_screen();
  select_font();
  platform_.move_cursor(kTitleRow, kTitleCol);
  platform_.print("GRIMEWELL");
  platform_.newline();
  platform_.tab(kAuthorCol);
  platform_.print("by Quenbrook");
  platform_.newline();
  platform_.move_cursor(kHistoryRow, kHistoryCol);
  platform_.print("Original Halvorn version 9/4/1984");
  platform_.newline();
  platform_.tab(kHistoryCol);
  platform_.print("Marrowick version 10/30/2002");
  platform_.newline();
  // The version's last four characters: "3.82" of "V3.82".
  constexpr std::size_t kReleaseLength = 4;
  const std::string& version = program_version_;
  const std::string release =
      version.substr(version.size() - std::min(kReleaseLength, version.size()));
  const std::string release_line = "Zelkor version " + release + " - " + "8/1/2024";
  // Centred on the title screen; half a column rounds up.
  const int release_col = (kTitleScreenCols + 1 - static_cast<int>(release_line.size())) / 2;
  platform_.move_cursor(kReleaseRow, release_col);
  platform_.print(release_line);
  platform_.newline();
}

void Game::wait_on_title_screen() {
  platform_.set_foreground(kTitleKeyPromptColor);
  platform_.move_cursor(kTitleKeyPromptRow, kTitleKeyPromptCol);
  platform_.print("<press space bar or Enter>");
  platform_.newline();
  // Keys pressed during loading are discarded first, so only a fresh space or Enter leaves the
  // title screen.
  wait_for_space_or_enter();
}

void Game::ask_sound() {
  platform_.print("Sound (y/n)?");
  platform_.newline();
  for (;;) {
    const std::string answer = platform_.wait_for_key(kSoundAnswerKeys);
    if (answer == "Y" || answer == "N") {
      state_.sound_on = answer == "Y";
      break;
    }
    run_sound_player();  // the reserved letter; never returns
  }
  report_sound_switch();
  platform_.print("Use the SOUND ON or SOUND OFF commands to change this during the game.");
  platform_.newline();
}

// Serves both ask_name and the restore path. It passes the text through clean_line by way of
// state_.command.line, which overwrites any command text held there, and keeps at most
// kNameLetters characters.
std::string Game::player_name_from(const std::string& line) {
  state_.command.line = line;
  clean_line();
  // A line without letters (digits and punctuation only) cleans to blanks
  // at most; it is no name, and would name a saved game " .GRW".
  if (state_.command.line.find_first_not_of(' ') == std::string::npos) return {};
  return state_.command.line.substr(0, kNameLetters);
}

void Game::ask_name() {
  std::string name;
  // Asks again until the line yields a name with at least one non-blank character.
  do {
    platform_.newline();
    platform_.print("> What is your first name");
    platform_.print("? ");
    name = player_name_from(platform_.read_line());
  } while (name.empty());
  state_.player_name = name;
  // A new name has no saved game known yet; offer_saved_game sets this flag if the file exists.
  state_.game_saved = false;
  state_.save_file_name = state_.player_name.substr(0, kSaveNameLetters) + ".GRW";
}

// Starts play in the scoring room with zeroed counters, no bonus and a fresh rat. Flags and object
// locations are not reset here.
Next Game::new_game() {
  state_.current_room = room::kScoringRoom;
  state_.next_room = room::kScoringRoom;
  state_.stalactite_pulls = 0;
  state_.coffee_servings = 0;
  state_.death_count = 0;
  state_.bonus_total = 0;
  reset_rat();
  begin_play();
  return Next::NextTurn;
}

// Used after a restore. Unlike new_game, it keeps every loaded value and only clears the command
// state and redraws.
Next Game::start_play() {
  begin_play();
  return Next::NextTurn;
}

// The command fields are cleared so a repeat command cannot pick up a line from before the game
// started.
void Game::begin_play() {
  state_.command.line.clear();
  state_.command.typed_line.clear();
  state_.command.object = 0;
  state_.command.noun.clear();
  state_.command.previous_line.clear();
  state_.object_description[kPlayer] = state_.player_name;
  // The player's own object answers to the noun "ME ", with its trailing blank, and is worth no
  // points.
  state_.object_noun[kPlayer] = "ME ";
  state_.object_points[kPlayer] = 0;
  show_welcome();
  show_location();
}

void Game::show_welcome() {
  platform_.clear_screen();
  platform_.clear_scroll_band();
  state_.background_color = bonus::kNormalBackground;
  platform_.set_colors(kHeadingColor, state_.background_color);
  // Cleared a second time after set_colors, so the whole screen takes the heading colours.
  platform_.clear_screen();
  platform_.print("Welcome to Grimewell, ");
  platform_.print(state_.player_name);
  platform_.print("! ");
  platform_.newline();
  platform_.newline();
  platform_.set_foreground(bonus::kNormalText);
  show_instructions();
  platform_.newline();
  platform_.print("Use the HELP command to see these instructions again during play.");
  platform_.newline();
  platform_.newline();
  wait_at_key_prompt(" Press space bar or Enter to begin...");
}

void Game::show_instructions() {
  auto line = [this](std::string_view text) {
    platform_.print(std::string(text));
    platform_.newline();
  };
  line("You seek to undertake an epic quest for fortune and adventure, in a cave of");
  line("mystical wonders deep underground. Instead, what you will encounter here is a");
  line("tedious slog through the dilapidated underbelly of a major metropolitan area");
  line("(probably a sewer), as you gather discarded items of dubious value and face");
  line("adversaries that are more annoying than lethal. Strap in for excitement!");
  line("");
  line("Explore the environment and unravel its secrets (such as they are) by typing");
  line("commands of one or two words (TAKE GUN, KILL RAT, EAT DONUTS). To win the");
  // The sentence is split so that print_number can place kWinningScore between its two parts.
  platform_.print("game, locate and collect all the items needed to score");
  platform_.print_number(kWinningScore);
  line("points.");
  line("");
  line("Command shortcuts:");
  line("N         S         E         W         X or L        G or R        I");
  line("Go North  Go South  Go East   Go West   Examine/Look  Again/Repeat  Inventory");
  line("");
  line("Special commands:");
  line("Quit   Save   Restore   Sound (on/off)");
  line("");
  line("The game understands over 150 commands, so there are lots of different ways to");
  line("do what you need. Bonus points are awarded for accomplishing tasks, but also");
  line("for cleverness. Do weird stuff and see what happens. You know you want to.");
  line("");
  line("EXAMINE objects to gather information, and be sure to READ signs or anything");
  line("else with writing on it. GO can be used with some objects (GO HOLE, GO DOOR).");
  line("EXAMINE/LOOK without specifying an object will refresh your location view.");
  line("The USE command will determine the best use for an object, given your current");
  line("circumstances. You'll find it rather...shall we say...useful.");
  line("");
  line("You are also an object! You can type 'ME' as the object of any command. It will");
  line("definitely lead to insults, but can also score additional bonus points.");
  line("");
  line("You will die in the game. You can always respawn, as well as SAVE and RESTORE");
  line("your progress. However, getting yourself killed can also score bonus points");
  line("depending on how you do it, so you may prefer to respawn rather than restore.");
  line("");
  line("Item point values are randomly assigned at the start of a new game. Use the");
  line("VALUE command to show an object's point value. The SCORE command will display");
  line("your current score.");
}

void Game::wait_at_key_prompt(const std::string& prompt) {
  platform_.set_foreground(kKeyPromptColor);
  // Right-aligns the prompt; for example, the 37-character begin prompt tabs to column 43 of 80.
  platform_.tab(kGameScreenCols - static_cast<int>(prompt.size()));
  platform_.print(prompt);
  wait_for_space_or_enter();
}

void Game::discard_pending_keys() {
  // Polls until poll_key returns an empty string, which empties any buffered keys.
  while (!platform_.poll_key().empty()) {
  }
}

void Game::wait_for_space_or_enter() {
  discard_pending_keys();
  platform_.wait_for_key(" \r");
}

void Game::select_font() {
  // Fonts are loaded on the first call only; later calls reuse state_.font_handle.
  if (!state_.font_loaded_once) {
    state_.font_loaded_once = true;
    const std::string tags = platform_.os_tags();
    // As in run, each matching tag is tried in order, so where both [LINUX] and [MACOSX] are
    // reported the Menlo load replaces the earlier one.
    if (has_tag(tags, "[WINDOWS]")) {
      state_.font_handle =
          platform_.load_font(platform_.environment_variable("SYSTEMROOT") + "\\fonts\\lucon.ttf",
                              kFontHeightPx, kFontOptions);
    }
    if (has_tag(tags, "[LINUX]")) {
      state_.font_handle = platform_.load_font(
          "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", kFontHeightPx, kFontOptions);
    }
    if (has_tag(tags, "[MACOSX]")) {
      state_.font_handle =
          platform_.load_font("/System/Library/Fonts/Menlo.ttc", kFontHeightPx, kFontOptions);
    }
  }
  // Only a positive handle is selected; otherwise the current font stays.
  if (state_.font_handle > 0) platform_.select_font(state_.font_handle);
}

}  // namespace grimewell::game
