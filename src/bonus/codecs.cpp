// The saved-state codecs. Not built yet.
#include "bonus/bonus.h"

namespace grimewell::bonus {

std::string BONUSENCODE(float) { return ""; }
float BONUSDECODE(const std::string&) { return 0; }
void FLAGENCODE(GameState&) {}
void FLAGDECODE(GameState&) {}

}  // namespace grimewell::bonus
