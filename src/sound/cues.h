// The eight sound cues. Each plays only while sound is on.
#pragma once

#include "platform/platform.h"

namespace grimewell::sound {

using platform::Platform;

void play_rat_arrival(Platform& p, bool sound_on);
void play_rat_warning(Platform& p, bool sound_on);
void play_death(Platform& p, bool sound_on);
void play_fall(Platform& p, bool sound_on);
void play_run_away(Platform& p, bool sound_on);
void play_fanfare(Platform& p, bool sound_on);
void play_thief(Platform& p, bool sound_on);
void play_win(Platform& p, bool sound_on);

}  // namespace grimewell::sound
