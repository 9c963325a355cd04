// The eight sound cues. Not built yet: silent.
#include "sound/cues.h"

namespace grimewell::sound {

void RATSOUND(Platform&, const std::string&) {}
void RATWARNSOUND(Platform&, const std::string&) {}
void DEADSOUND(Platform&, const std::string&) {}
void FALLSOUND(Platform&, const std::string&) {}
void RUNAWAYSOUND(Platform&, const std::string&) {}
void FANFARE(Platform&, const std::string&) {}
void THIEFSOUND(Platform&, const std::string&) {}
void WINSOUND(Platform&, const std::string&) {}

}  // namespace grimewell::sound
