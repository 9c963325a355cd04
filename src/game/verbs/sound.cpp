// SOUND: the sound switch, and the hidden sound player.

#include <initializer_list>
#include <string_view>

#include "game/game.h"
#include "sound/cues.h"

namespace grimewell::game {

namespace {

// The menu run_sound_player shows; each numbered row names the cue that its digit plays, and 9
// calls end_program.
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

// SOUND ON or SOUND OFF sets the switch; any other noun, or none, leaves it as it is and only
// reports it.
Next Game::sound() {
  if (state_.command.noun == "ON") {
    state_.sound_on = true;
  } else if (state_.command.noun == "OFF") {
    state_.sound_on = false;
  }
  report_sound_switch();
  return Next::CommandPrompt;
}

// Only the on case beeps, so the report is heard only when sounds are on.
void Game::report_sound_switch() {
  platform_.print("Sounds are ");
  if (state_.sound_on) {
    platform_.print("on.");
    platform_.newline();
    platform_.beep();
  } else {
    platform_.print("off.");
    platform_.newline();
  }
}

void Game::run_sound_player() {
  // The only way out of the loop is end_program on key 9; a key that matches no row just redraws
  // the menu.
  for (;;) {
    // Forced on at every pass, so each cue plays whatever the game's own switch was set to before.
    state_.sound_on = true;
    platform_.clear_screen();
    print_lines(kSoundPlayerMenu);
    const std::string key = platform_.wait_for_key("");
    if (key == "1") sound::play_death(platform_, state_.sound_on);
    if (key == "2") sound::play_fall(platform_, state_.sound_on);
    if (key == "3") sound::play_fanfare(platform_, state_.sound_on);
    if (key == "4") sound::play_rat_arrival(platform_, state_.sound_on);
    if (key == "5") sound::play_rat_warning(platform_, state_.sound_on);
    if (key == "6") sound::play_run_away(platform_, state_.sound_on);
    if (key == "7") sound::play_thief(platform_, state_.sound_on);
    if (key == "8") sound::play_win(platform_, state_.sound_on);
    if (key == "9") end_program();
  }
}

}  // namespace grimewell::game
