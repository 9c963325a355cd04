// The bonus ledger: awards counted once per award number (every time for
// number 0), each announced by a blinking banner and a sliding reason at the
// right-hand edge of the text area.
#include <algorithm>
#include <cmath>
#include <string>

#include "bonus/bonus.h"
#include "platform/number_format.h"

namespace grimewell::bonus {

namespace {

// The notice's colour: green on blue, yellow on red.
constexpr int kNoticeColor = platform::color::kGreen;
constexpr int kNoticeColorWithRat = platform::color::kYellow;
constexpr int kBannerLastCol = 78;
// Blanks that cover the banner in either of its widths.
constexpr int kBannerBlankWidth = 16;
constexpr int kBlinks = 3;
constexpr double kBlinkDelay_s = 0.1;
constexpr double kSlideStepDelay_s = 0.02;
constexpr double kChirpLowFreq_hz = 554;
constexpr double kChirpHighFreq_hz = 1109;
constexpr double kChirpToneLength_ticks = 2;

bool rat_colours(const LedgerState& ledger) { return ledger.background_color == kRatBackground; }

void print_banner(Platform& platform, const std::string& head, int magnitude, int first_col) {
  platform.move_cursor(platform.cursor_row(), first_col);
  platform.print(head);
  platform.print_number(magnitude);
  platform.print("**");
}

}  // namespace

void award_bonus(LedgerState& ledger, Platform& platform, int amount, int award_number,
                 const std::string& reason) {
  if (award_number == kPaidEveryTime) {
    ledger.bonus_total += amount;
    announce_bonus(ledger, platform, amount, reason);
    return;
  }
  // Callers only pass 0 or 4..41; anything outside the record is ignored
  // rather than written past it.
  if (award_number < 1 || award_number > kFlags) return;
  float& record = ledger.flags[static_cast<std::size_t>(award_number)];
  if (award_given(record)) return;
  ledger.bonus_total += amount;
  record = kFlagSet;
  announce_bonus(ledger, platform, amount, reason);
}

void award_bonus(LedgerState& ledger, Platform& platform, const Award& award) {
  award_bonus(ledger, platform, award.points, award.number, std::string(award.reason));
}

void announce_bonus(const LedgerState& ledger, Platform& platform, int amount,
                    const std::string& reason) {
  const bool chirp = ledger.sound_on;
  std::string banner_head;
  if (amount > 0) {
    banner_head = "** Bonus +";
    if (chirp) {
      platform.play_tone(kChirpLowFreq_hz, kChirpToneLength_ticks);
      platform.play_tone(kChirpHighFreq_hz, kChirpToneLength_ticks);
    }
  } else {
    banner_head = "** Bonus -";
    if (chirp) {
      platform.play_tone(kChirpHighFreq_hz, kChirpToneLength_ticks);
      platform.play_tone(kChirpLowFreq_hz, kChirpToneLength_ticks);
    }
  }
  const int magnitude = std::abs(amount);
  // A two-digit amount makes the banner one column wider; both end in 78.
  const int banner_col = magnitude > 9 ? 63 : 64;
  platform.set_foreground(rat_colours(ledger) ? kNoticeColorWithRat : kNoticeColor);
  platform.newline();

  for (int blink = 1; blink <= kBlinks; ++blink) {
    print_banner(platform, banner_head, magnitude, banner_col);
    platform.delay(kBlinkDelay_s);
    platform.move_cursor(platform.cursor_row(), banner_col);
    platform.print(std::string(kBannerBlankWidth, ' '));
    platform.delay(kBlinkDelay_s);
    print_banner(platform, banner_head, magnitude, banner_col);
  }
  platform.newline();

  const int length = static_cast<int>(reason.size());
  for (int n = 1; n <= length; ++n) {
    platform.move_cursor(platform.cursor_row(), std::max(1, kBannerLastCol + 1 - n));
    platform.print(reason.substr(0, static_cast<std::size_t>(n)));
    platform.delay(kSlideStepDelay_s);
  }
  platform.set_foreground(rat_colours(ledger) ? kRatText : kNormalText);
  platform.newline();
}

}  // namespace grimewell::bonus
