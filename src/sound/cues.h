// The eight sound cues. Each plays only when the sound switch is exactly "Y".
#pragma once

#include <string>

#include "platform/platform.h"

namespace grimewell::sound {

using platform::Platform;

void RATSOUND(Platform& p, const std::string& SOUND);
void RATWARNSOUND(Platform& p, const std::string& SOUND);
void DEADSOUND(Platform& p, const std::string& SOUND);
void FALLSOUND(Platform& p, const std::string& SOUND);
void RUNAWAYSOUND(Platform& p, const std::string& SOUND);
void FANFARE(Platform& p, const std::string& SOUND);
void THIEFSOUND(Platform& p, const std::string& SOUND);
void WINSOUND(Platform& p, const std::string& SOUND);

}  // namespace grimewell::sound
