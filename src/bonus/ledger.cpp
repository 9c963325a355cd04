// The bonus ledger. Not built yet: awards are counted but not announced.
#include "bonus/bonus.h"

namespace grimewell::bonus {

void BONUSPTS(GameState& s, Platform& p, float AMOUNT, float AWARDNO, const std::string& REASON) {
  s.BONUS += AMOUNT;
  (void)AWARDNO;
  BONUSNOTIFY(s, p, AMOUNT, REASON);
}

void BONUSNOTIFY(GameState&, Platform&, float, const std::string&) {}

}  // namespace grimewell::bonus
