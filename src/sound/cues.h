// The eight sound cues. Each plays only when the sound switch is exactly "Y".
#pragma once

#include <string>

#include "platform/platform.h"

namespace grimewell::sound {

using platform::Platform;

void play_rat_arrival(Platform& p, const std::string& sound_on);
void play_rat_warning(Platform& p, const std::string& sound_on);
void play_death(Platform& p, const std::string& sound_on);
void play_fall(Platform& p, const std::string& sound_on);
void play_run_away(Platform& p, const std::string& sound_on);
void play_fanfare(Platform& p, const std::string& sound_on);
void play_thief(Platform& p, const std::string& sound_on);
void play_win(Platform& p, const std::string& sound_on);

}  // namespace grimewell::sound
