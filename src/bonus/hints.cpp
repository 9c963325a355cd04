// The paid hints. Not built yet.
#include "bonus/bonus.h"

namespace grimewell::bonus {

void THEHINTINATOR(GameState&, Platform&, int16_t) {}

}  // namespace grimewell::bonus
