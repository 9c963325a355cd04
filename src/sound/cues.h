// The eight sound cues. Each plays only while sound is on.
#pragma once

#include "platform/platform.h"

namespace grimewell::sound {

using platform::Platform;

void play_rat_arrival(Platform& platform, bool sound_on);
void play_rat_warning(Platform& platform, bool sound_on);
void play_death(Platform& platform, bool sound_on);
void play_fall(Platform& platform, bool sound_on);
void play_run_away(Platform& platform, bool sound_on);
void play_fanfare(Platform& platform, bool sound_on);
void play_thief(Platform& platform, bool sound_on);
void play_win(Platform& platform, bool sound_on);

}  // namespace grimewell::sound
