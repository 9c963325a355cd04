// The bonus ledger: once-only awards, the notice's place, colours, chirp and
// timing on the screen model.
#include "bonus/bonus.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace {

using grimewell::bonus::award_bonus;
using grimewell::bonus::LedgerState;
using grimewell::platform::HeadlessPlatform;
using grimewell::platform::ToneCall;

constexpr int kBlue = grimewell::bonus::kNormalBackground;
constexpr int kRed = grimewell::bonus::kRatBackground;

// An 80 by 50 screen in the ordinary colours of the chosen background, one
// line of the caller's text already printed.
struct Ledger {
  explicit Ledger(int background = kBlue, bool sound_on = false) {
    s.background_color = background;
    s.sound_on = sound_on;
    p.set_screen_size(80, 50);
    p.set_colors(background == kRed ? grimewell::bonus::kRatText : grimewell::bonus::kNormalText,
                 background);
    p.print("You did something clever.");
    p.newline();
  }
  // The text of columns first..last of a row.
  std::string columns(int row, int first, int last) const {
    std::string text;
    for (int col = first; col <= last; ++col) text += static_cast<char>(p.cell(row, col).ch);
    return text;
  }
  LedgerState s;
  HeadlessPlatform p;
};

TEST(BonusNotice, BannerAndReasonEndInColumn78BelowABlankLine) {
  struct Case {
    float amount;
    std::string banner;
    int first_col;
  };
  const Case cases[] = {
      {5, "** Bonus + 5 **", 64},
      {25, "** Bonus + 25 **", 63},
      {-5, "** Bonus - 5 **", 64},
  };
  for (const Case& c : cases) {
    Ledger l;
    award_bonus(l.s, l.p, c.amount, 0, "suicide attempt");
    // Row 1 holds the caller's text, row 2 stays blank.
    EXPECT_EQ(l.p.row_text(2), "");
    EXPECT_EQ(l.p.row_text(3),
              std::string(static_cast<std::size_t>(c.first_col - 1), ' ') + c.banner)
        << c.amount;
    EXPECT_EQ(l.columns(3, c.first_col, 78), c.banner);
    EXPECT_EQ(l.p.row_text(4), std::string(63, ' ') + "suicide attempt");
    // The cursor waits at the start of the next line.
    EXPECT_EQ(l.p.cursor_row(), 5);
    EXPECT_EQ(l.p.cursor_col(), 1);
    EXPECT_EQ(l.s.bonus_total, c.amount);
  }
}

TEST(BonusNotice, ColoursFollowTheBackground) {
  struct Case {
    int background;
    int notice_fg;
    int after_fg;
  };
  for (const Case& c : {Case{kBlue, 2, 7}, Case{kRed, 14, 15}}) {
    Ledger l(c.background);
    award_bonus(l.s, l.p, 10, 0, "hey rocky");
    for (int col = 63; col <= 78; ++col) {
      EXPECT_EQ(l.p.cell(3, col).fg, c.notice_fg) << col;
      EXPECT_EQ(l.p.cell(3, col).bg, c.background) << col;
    }
    EXPECT_EQ(l.p.cell(4, 78).fg, c.notice_fg);
    EXPECT_EQ(l.p.cell(4, 70).bg, c.background);
    l.p.print("x");
    EXPECT_EQ(l.p.cell(5, 1).fg, c.after_fg);
  }
}

TEST(BonusNotice, ChirpRisesForAnAwardAndFallsForAPenaltyOnlyWithSound) {
  Ledger award(kBlue, true);
  award_bonus(award.s, award.p, 5, 0, "chow time");
  EXPECT_EQ(award.p.tones(), (std::vector<ToneCall>{{554, 2}, {1109, 2}}));

  Ledger penalty(kBlue, true);
  award_bonus(penalty.s, penalty.p, -5, 0, "death penalty");
  EXPECT_EQ(penalty.p.tones(), (std::vector<ToneCall>{{1109, 2}, {554, 2}}));

  Ledger silent(kBlue, false);
  award_bonus(silent.s, silent.p, 5, 0, "chow time");
  EXPECT_TRUE(silent.p.tones().empty());
}

TEST(BonusNotice, TakesSixTenthsOfASecondPlusTwoHundredthsPerCharacter) {
  Ledger l;
  const double before_s = l.p.virtual_seconds();
  award_bonus(l.s, l.p, 5, 0, "keymaster");
  EXPECT_NEAR(l.p.virtual_seconds() - before_s, 0.6 + 0.02 * 9, 1e-9);
}

// The chirp plays beside the notice: with sound on or off the notice takes
// the same time and shows the same text.
TEST(BonusNotice, SoundChangesNeitherTheTextNorTheTiming) {
  Ledger quiet(kBlue, false);
  Ledger loud(kBlue, true);
  for (Ledger* l : {&quiet, &loud}) award_bonus(l->s, l->p, -5, 0, "death penalty");
  EXPECT_EQ(loud.p.screen_text(), quiet.p.screen_text());
  EXPECT_DOUBLE_EQ(loud.p.virtual_seconds(), quiet.p.virtual_seconds());
  EXPECT_FALSE(loud.p.tones().empty());
}

// Near the bottom of the screen the notice scrolls the text up like any
// other output instead of overwriting it.
TEST(BonusNotice, NearTheBottomItScrollsLikeOtherText) {
  Ledger l;
  l.p.move_cursor(49, 1);
  l.p.print("The last line of the caller.");
  l.p.newline();
  award_bonus(l.s, l.p, 5, 0, "chow time");
  EXPECT_EQ(l.p.row_text(46), "The last line of the caller.");
  EXPECT_EQ(l.p.row_text(47), "");
  EXPECT_EQ(l.p.row_text(48), std::string(63, ' ') + "** Bonus + 5 **");
  EXPECT_EQ(l.p.row_text(49), std::string(69, ' ') + "chow time");
  EXPECT_EQ(l.p.cursor_row(), 50);
  EXPECT_EQ(l.p.cursor_col(), 1);
}

TEST(BonusLedger, NumberedAwardsCountOnceAndNumberZeroEveryTime) {
  Ledger l;
  award_bonus(l.s, l.p, 10, 5, "no fear here");
  EXPECT_EQ(l.s.bonus_total, 10);
  EXPECT_TRUE(l.s.flags[5]);

  // Already given: nothing shown, nothing heard, no time, no points.
  l.s.sound_on = true;
  const std::string screen = l.p.screen_text();
  const double before_s = l.p.virtual_seconds();
  award_bonus(l.s, l.p, 10, 5, "no fear here");
  EXPECT_EQ(l.s.bonus_total, 10);
  EXPECT_EQ(l.p.screen_text(), screen);
  EXPECT_EQ(l.p.virtual_seconds(), before_s);
  EXPECT_TRUE(l.p.tones().empty());

  // Number 0 is never recorded: four sips, four awards.
  for (int sip = 0; sip < 4; ++sip) award_bonus(l.s, l.p, 5, 0, "coffee achiever");
  EXPECT_EQ(l.s.bonus_total, 30);
  EXPECT_FALSE(l.s.flags[0]);
}

TEST(BonusLedger, PenaltiesAreNeverRefused) {
  Ledger l;
  award_bonus(l.s, l.p, -5, 0, "get a clue");
  award_bonus(l.s, l.p, -5, 0, "death penalty");
  EXPECT_EQ(l.s.bonus_total, -10);
}

TEST(BonusNotice, TwoNoticesInOneCommandFollowEachOther) {
  Ledger l;
  award_bonus(l.s, l.p, 5, 32, "wanderlust");
  award_bonus(l.s, l.p, 20, 30, "the artful rat dodger");
  EXPECT_EQ(l.p.row_text(3), std::string(63, ' ') + "** Bonus + 5 **");
  EXPECT_EQ(l.p.row_text(4), std::string(68, ' ') + "wanderlust");
  EXPECT_EQ(l.p.row_text(5), "");
  EXPECT_EQ(l.p.row_text(6), std::string(62, ' ') + "** Bonus + 20 **");
  EXPECT_EQ(l.p.row_text(7), std::string(57, ' ') + "the artful rat dodger");
}

// Each once-only award has its own record among the award flags, so no
// award can block another, and every number from the first to the last is
// one award's; together they pay 335 points.
TEST(AwardRegister, OnceOnlyAwardsHaveTheirOwnRecords) {
  using grimewell::bonus::kAllAwards;
  std::set<int> records;
  int once_only_points = 0;
  for (const grimewell::bonus::Award& award : kAllAwards) {
    SCOPED_TRACE(std::string(award.reason));
    EXPECT_FALSE(award.reason.empty());
    EXPECT_NE(award.points, 0);
    if (award.number == grimewell::bonus::kPaidEveryTime) continue;
    EXPECT_GE(award.number, grimewell::bonus::kFirstAwardFlag);
    EXPECT_LE(award.number, grimewell::bonus::kLastAwardFlag);
    EXPECT_TRUE(records.insert(award.number).second) << "award number " << award.number;
    once_only_points += award.points;
  }
  EXPECT_EQ(records.size(), static_cast<std::size_t>(grimewell::bonus::kLastAwardFlag -
                                                     grimewell::bonus::kFirstAwardFlag + 1));
  EXPECT_EQ(once_only_points, 335);
}

}  // namespace
