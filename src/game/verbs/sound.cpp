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

Next Game::SOUND_CMD() {
  if (s.cmd.V1 == "ON") {
    s.SOUND = "Y";
  } else if (s.cmd.V1 == "OFF") {
    s.SOUND = "N";
  }
  report_sound_switch();
  return Next::CommandPrompt;
}

void Game::report_sound_switch() {
  p.print("Sounds are ");
  if (s.SOUND == "Y") {
    p.print("on.");
    p.newline();
    p.beep();
  } else {
    p.print("off.");
    p.newline();
  }
}

void Game::SOUNDPLAYER() {
  for (;;) {
    s.SOUND = "Y";
    p.clear_screen();
    print_lines(kSoundPlayerMenu);
    const std::string SP = p.wait_for_key("");
    if (SP == "1") sound::DEADSOUND(p, s.SOUND);
    if (SP == "2") sound::FALLSOUND(p, s.SOUND);
    if (SP == "3") sound::FANFARE(p, s.SOUND);
    if (SP == "4") sound::RATSOUND(p, s.SOUND);
    if (SP == "5") sound::RATWARNSOUND(p, s.SOUND);
    if (SP == "6") sound::RUNAWAYSOUND(p, s.SOUND);
    if (SP == "7") sound::THIEFSOUND(p, s.SOUND);
    if (SP == "8") sound::WINSOUND(p, s.SOUND);
    if (SP == "9") end_program();
  }
}

}  // namespace grimewell::game
