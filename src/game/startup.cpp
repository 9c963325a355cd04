// Start-up, new game and instructions.
#include <string>
#include <string_view>

#include "game/game.h"
#include "game/objects.h"
#include "game/text.h"

namespace grimewell::game {

namespace {

bool has_tag(const std::string& tags, std::string_view tag) {
  return tags.find(tag) != std::string::npos;
}

constexpr int kFontHeightPx = 18;
constexpr const char* kFontOptions = "monospace, bold";
// The third answer to the sound question: opens the hidden sound player.
// Y, N, and the reserved letter that opens the sound player.
constexpr const char* kSoundAnswerKeys = "YNX";

}  // namespace

void Game::run() {
  p.set_icon();
  // Each matching tag overrides the one before, so the last match decides
  // (macOS reports both [LINUX] and [MACOSX]).
  const std::string tags = p.os_tags();
  if (has_tag(tags, "[LINUX]")) p.set_smooth_scaling(false);
  if (has_tag(tags, "[WINDOWS]")) p.set_smooth_scaling(true);
  if (has_tag(tags, "[MACOSX]")) p.set_smooth_scaling(true);
  p.set_title("Grimewell " + std::string(kVersion));
  p.randomize_from_clock();

  TITLESCREEN_FIRST();
  READWORLD();
  DEALPOINTS();
  TITLESCREEN_SECOND();

  p.set_screen_size(80, 50);
  p.set_colors(7, idx(s.SCRNCOLOR));
  p.clear_screen();
  SETFONT();

  ASKSOUND();
  ASKNAME();
  turn_loop(SAVEDGAMECHECK());
}

void Game::TITLESCREEN_FIRST() {
  s.SCRNCOLOR = 1;
  p.set_screen_size(40, 25);
  p.set_colors(7, idx(s.SCRNCOLOR));
  p.clear_screen();
  SETFONT();
  p.move_cursor(6, 10);
  p.print("GRIMEWELL");
  p.newline();
  p.tab(12);
  p.print("by Quenbrook");
  p.newline();
  p.move_cursor(11, 4);
  p.print("Original Halvorn version 9/4/1984");
  p.newline();
  p.tab(4);
  p.print("Marrowick version 10/30/2002");
  p.newline();
  const std::string_view version = kVersion;
  const std::string RELEASE =
      "Zelkor version " + std::string(version.substr(version.size() - 4)) + " - " + "8/1/2024";
  const float RELEASEPOS = (40.0f - static_cast<float>(RELEASE.size())) / 2.0f;
  p.move_cursor(14, idx(RELEASEPOS));
  p.print(RELEASE);
  p.newline();
}

void Game::TITLESCREEN_SECOND() {
  p.set_foreground(25);
  p.move_cursor(19, 7);
  p.print("<press space bar or Enter>");
  p.newline();
  WAITKEY();
}

void Game::ASKSOUND() {
  p.print("Sound (y/n)?");
  p.newline();
  for (;;) {
    s.SOUND = p.wait_for_key(kSoundAnswerKeys);
    if (s.SOUND == "Y" || s.SOUND == "N") break;
    SOUNDPLAYER();  // the reserved letter; never returns
  }
  report_sound_switch();
  p.print("Use the SOUND ON or SOUND OFF commands to change this during the game.");
  p.newline();
}

std::string Game::player_name_from(const std::string& line) {
  s.cmd.X = line;
  CLEANINPUT();
  // A line without letters (digits and punctuation only) cleans to blanks
  // at most; it is no name, and would name a saved game " .GRW".
  if (s.cmd.X.find_first_not_of(' ') == std::string::npos) return {};
  return s.cmd.X.substr(0, 12);
}

void Game::ASKNAME() {
  std::string name;
  do {
    p.newline();
    p.print("> What is your first name");
    p.print("? ");
    name = player_name_from(p.read_line());
  } while (name.empty());
  s.PLAYERNAME = name;
  const float LN = s.PLAYERNAME.size() < 8 ? static_cast<float>(s.PLAYERNAME.size()) : 8.0f;
  s.GAMESAVED = 0;
  s.SAVEFILE = s.PLAYERNAME.substr(0, static_cast<size_t>(idx(LN))) + ".GRW";
}

Next Game::NEWGAME() {
  s.CURRM = room::kScoringRoom;
  s.NXTRM = room::kScoringRoom;
  s.STALCTR = 0;
  s.COFFEECTR = 0;
  s.DEAD = 0;
  s.BONUS = 0;
  RATRESET();
  begin_play();
  return Next::NextTurn;
}

Next Game::STARTPLAY() {
  begin_play();
  return Next::NextTurn;
}

void Game::begin_play() {
  s.cmd.X.clear();
  s.cmd.A.clear();
  s.cmd.R = 0;
  s.cmd.V1.clear();
  s.cmd.PREVINPUT.clear();
  s.OBJECT[kPlayer] = s.PLAYERNAME;
  s.OBJ[kPlayer] = "ME ";
  s.PTS[kPlayer] = 0;
  WELCOME();
  SHOWROOM();
}

void Game::WELCOME() {
  p.clear_screen();
  p.clear_scroll_band();
  s.SCRNCOLOR = 1;
  p.set_colors(15, idx(s.SCRNCOLOR));
  p.clear_screen();
  p.print("Welcome to Grimewell, ");
  p.print(s.PLAYERNAME);
  p.print("! ");
  p.newline();
  p.newline();
  p.set_foreground(7);
  SHOWHELP();
  p.newline();
  p.print("Use the HELP command to see these instructions again during play.");
  p.newline();
  p.newline();
  p.set_foreground(23);
  p.tab(43);
  p.print(" Press space bar or Enter to begin...");
  WAITKEY();
}

void Game::SHOWHELP() {
  auto line = [this](std::string_view text) {
    p.print(std::string(text));
    p.newline();
  };
  line("You seek to undertake an epic quest for fortune and adventure, in a cave of");
  line("mystical wonders deep underground. Instead, what you will encounter here is a");
  line("tedious slog through the dilapidated underbelly of a major metropolitan area");
  line("(probably a sewer), as you gather discarded items of dubious value and face");
  line("adversaries that are more annoying than lethal. Strap in for excitement!");
  line("");
  line("Explore the environment and unravel its secrets (such as they are) by typing");
  line("commands of one or two words (TAKE GUN, KILL RAT, EAT DONUTS). To win the");
  p.print("game, locate and collect all the items needed to score");
  p.print_number(300);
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

void Game::FLUSHKEYS() {
  while (!p.poll_key().empty()) {
  }
}

void Game::WAITKEY() {
  FLUSHKEYS();
  p.wait_for_key(" \r");
}

void Game::SETFONT() {
  if (!s.font_loaded_once) {
    s.font_loaded_once = true;
    const std::string tags = p.os_tags();
    if (has_tag(tags, "[WINDOWS]")) {
      s.FONT = p.load_font(p.environment_variable("SYSTEMROOT") + "\\fonts\\lucon.ttf",
                           kFontHeightPx, kFontOptions);
    }
    if (has_tag(tags, "[LINUX]")) {
      s.FONT = p.load_font("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
                           kFontHeightPx, kFontOptions);
    }
    if (has_tag(tags, "[MACOSX]")) {
      s.FONT = p.load_font("/System/Library/Fonts/Menlo.ttc", kFontHeightPx, kFontOptions);
    }
  }
  if (s.FONT > 0) p.select_font(s.FONT);
}

}  // namespace grimewell::game
