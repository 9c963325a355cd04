// SOUND: the sound switch, and the hidden sound player.

#include <initializer_list>
#include <string_view>

#include "game/game.h"
#include "sound/cues.h"

namespace grimewell::game {

namespace {

const std::initializer_list<std::string_view> kSoundPlayerMenu = {
    "HIDDEN SOUND PLAYER!",
    "",
    "1. DeadSound",
    "2. FallSound",
    "3. Fanfare",
    "4. RatSound",
    "5. RatWarnSound",
    "6. RunAwaySound",
    "7. ThiefSound",
    "8. WinSound",
    "",
    "9. QUIT",
};

}  // namespace

Next Game::sound() {
  if (s.command.noun == "ON") {
    s.sound_on = true;
  } else if (s.command.noun == "OFF") {
    s.sound_on = false;
  }
  report_sound_switch();
  return Next::CommandPrompt;
}

void Game::report_sound_switch() {
  p.print("Sounds are ");
  if (s.sound_on) {
    p.print("on.");
    p.newline();
    p.beep();
  } else {
    p.print("off.");
    p.newline();
  }
}

void Game::run_sound_player() {
  for (;;) {
    s.sound_on = true;
    p.clear_screen();
    print_lines(kSoundPlayerMenu);
    const std::string key = p.wait_for_key("");
    if (key == "1") sound::play_death(p, s.sound_on);
    if (key == "2") sound::play_fall(p, s.sound_on);
    if (key == "3") sound::play_fanfare(p, s.sound_on);
    if (key == "4") sound::play_rat_arrival(p, s.sound_on);
    if (key == "5") sound::play_rat_warning(p, s.sound_on);
    if (key == "6") sound::play_run_away(p, s.sound_on);
    if (key == "7") sound::play_thief(p, s.sound_on);
    if (key == "8") sound::play_win(p, s.sound_on);
    if (key == "9") end_program();
  }
}

}  // namespace grimewell::game
