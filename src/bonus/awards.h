// Every bonus the game pays or charges: its award number, its points and the
// reason its notice shows. A numbered award (4..41) is paid once per game,
// its number being the flag that records it; an award numbered
// kPaidEveryTime is paid whenever its situation arises. Each situation that
// pays calls award_bonus with one of these, so an award's points and reason
// are written only here.
#pragma once

#include <array>
#include <string_view>

namespace grimewell::bonus {

// A plain constexpr aggregate, so each award below is a compile-time constant. award_bonus(ledger,
// platform, award) unpacks it into points, number and a std::string copy of reason. The reason
// then slides in leftward from column 78, one more character every 0.02 s, so "life is short, eat
// dessert first" takes 32 steps.
struct Award {
  // award_bonus pays number 0 every time. For 1..48 it pays only while flags[number] does not
  // round to -1, then writes -1 there. Any other number is dropped with no payment and no notice.
  int number = 0;  // the flag recording it, or kPaidEveryTime
  // Added to bonus_total as it stands. A positive value shows "** Bonus +" and chirps low then
  // high; zero or a negative value shows "** Bonus -" with the magnitude and chirps high then low.
  // A magnitude above 9 starts the banner at column 63 instead of 64, so it still ends at column
  // 78.
  int points = 0;  // negative for a penalty
  std::string_view reason;
};

// Zero can mean every time because element 0 of flags holds no record, and award_bonus tests for
// it before touching the flags.
inline constexpr int kPaidEveryTime = 0;  // the award number that is never recorded
// Flags 1..3 below this hold the changed descriptions (rock, parrot, flower), so once-only award
// numbers begin at 4.
inline constexpr int kFirstAwardFlag = 4;
// The once-only awards below use 4..41 with no gaps and no repeats, one number each, 38 in all.
inline constexpr int kLastAwardFlag = 41;

namespace award {

// clang-format off
// Paid every time (their situations cannot recur, or are meant to repeat).
inline constexpr Award kClippingFromWall     {kPaidEveryTime,   5, "fetch the paper"};
// FEEDMICE passes these same points, number 0 and reason to BONUSPTS as literals, not through this
// constant.
inline constexpr Award kMiceEatCheese        {kPaidEveryTime,  10, "a Krafty solution"};
inline constexpr Award kSandwichFound        {kPaidEveryTime,   5, "chow time"};
inline constexpr Award kRaidFound            {kPaidEveryTime,   5, "pest control"};
inline constexpr Award kStalactiteDown       {kPaidEveryTime,  15, "fixer upper"};
inline constexpr Award kFliesKilled          {kPaidEveryTime,  10, "the exterminator"};
inline constexpr Award kDonutsEaten          {kPaidEveryTime,   5, "sugar high"};
inline constexpr Award kCoffeeSip            {kPaidEveryTime,   5, "coffee achiever"};
inline constexpr Award kCrownFound           {kPaidEveryTime,  10, "crowning glory"};
inline constexpr Award kWorkmenBackToWork    {kPaidEveryTime,  20, "break time is over"};
inline constexpr Award kVaultOpened          {kPaidEveryTime,  10, "safecracker"};
inline constexpr Award kBrassiereFound       {kPaidEveryTime,   5, "booby prize"};
inline constexpr Award kDoorUnlocked         {kPaidEveryTime,   5, "keymaster"};
inline constexpr Award kHoboScaredOff        {kPaidEveryTime,  20, "feet don't fail me now"};
inline constexpr Award kDonutsToRat          {kPaidEveryTime,  10, "life is short, eat dessert first"};
// Paid each time with no flag, so every death lowers the total by 5. Repeated deaths can take
// bonus_total below zero, which the saved text records with its negative mark.
inline constexpr Award kDeathPenalty         {kPaidEveryTime,  -5, "death penalty"};
// sell_hint charges this after any answer but N, on every purchase, even for a hint already
// bought.
inline constexpr Award kHintPenalty          {kPaidEveryTime,  -5, "get a clue"};

// Paid once per game.
inline constexpr Award kPlayerAttacksSelf    { 4,  5, "suicide attempt"};
// From here each number is its own flag, so related acts, such as booing the rat, the workmen or
// nobody, are each paid once and independently.
inline constexpr Award kBooAtRat             { 5, 10, "no fear here"};
inline constexpr Award kBooAtWorkmen         { 6,  5, "frighten fail"};
inline constexpr Award kBooAtNobody          { 7,  5, "heckler"};
inline constexpr Award kWhiskeyDrunk         { 8,  5, "bender"};
inline constexpr Award kCarDriven            { 9,  5, "someday driver"};
inline constexpr Award kMagazineToRat        {10, 10, "furry fetish"};
inline constexpr Award kMagazineToHobo       {11, 10, "mister softee"};
inline constexpr Award kMagazineToWorkmen    {12, 10, "porn distributor"};
inline constexpr Award kWhiskeyToRat         {13, 10, "bad influence"};
inline constexpr Award kWhiskeyToHobo        {14,  5, "bartender"};
inline constexpr Award kClippingToHobo       {15,  5, "news reader"};
inline constexpr Award kCardGiven            {16,  5, "pick a card, any card"};
inline constexpr Award kRatPunched           {17, 10, "pugilist"};
inline constexpr Award kRatMoved             {18, 10, "relocation coordinator"};
inline constexpr Award kSelfScared           {19,  5, "easily startled"};
inline constexpr Award kCrapTaken            {20,  5, "potty humor"};
// Each killer has its own flag, so each of the three pays once. This differs from kDeathPenalty,
// which has no flag.
inline constexpr Award kKilledByRat          {21, 15, "rat bastard"};
inline constexpr Award kKilledByHobo         {22, 15, "casualty of homelessness"};
inline constexpr Award kKilledByWorkmen      {23, 15, "construction-related mishap"};
// One number per item that drives the rat off. Driving it off later with a different item pays
// again; reusing the same item does not.
inline constexpr Award kRatDrivenOffByGun    {24,  5, "target practice"};
inline constexpr Award kRatDrivenOffByChainsaw{25, 5, "chainsaw massacre"};
inline constexpr Award kRatDrivenOffByKnife  {26,  5, "slice and dice"};
inline constexpr Award kRatDrivenOffByRock   {27, 10, "hey rocky"};
inline constexpr Award kRatDrivenOffByCheese {28, 10, "cheese it"};
inline constexpr Award kRatDrivenOffByJar    {29, 25, "lube job"};
inline constexpr Award kRatDodged            {30, 20, "the artful rat dodger"};
inline constexpr Award kRopePulled           {31,  5, "just dropped in"};
inline constexpr Award kHandlePulled         {32,  5, "wanderlust"};
inline constexpr Award kSandwichToRat        {33, 10, "food snob"};
inline constexpr Award kSandwichEaten        {34, 10, "still better than Subway"};
inline constexpr Award kCheeseEaten          {35, 10, "Kraftwerk"};
inline constexpr Award kProfanity            {36,  5, "drop the F-bomb"};
inline constexpr Award kMagazineWithJar      {37, 20, "a touching moment"};
// VALUE on the player passes 5, 38 and this reason to BONUSPTS as literals.
inline constexpr Award kSelfValued           {38,  5, "self-esteem issues"};
// Separate from kWhiskeyDrunk's number 8, so drinking alone and drinking with the rat can both pay
// in one game.
inline constexpr Award kWhiskeyDrunkWithRat  {39, 10, "mud in your eye"};
inline constexpr Award kParrotExamined       {40,  5, "pining for the fjords"};
inline constexpr Award kBriefcaseRead        {41,  5, "lumbertwister"};
// clang-format on

}  // namespace award

// The whole register, for checks over every award.
inline constexpr std::array kAllAwards = {
    award::kClippingFromWall,
    award::kMiceEatCheese,
    award::kSandwichFound,
    award::kRaidFound,
    award::kStalactiteDown,
    award::kFliesKilled,
    award::kDonutsEaten,
    award::kCoffeeSip,
    award::kCrownFound,
    award::kWorkmenBackToWork,
    award::kVaultOpened,
    award::kBrassiereFound,
    award::kDoorUnlocked,
    award::kHoboScaredOff,
    award::kDonutsToRat,
    award::kDeathPenalty,
    award::kHintPenalty,
    award::kPlayerAttacksSelf,
    award::kBooAtRat,
    award::kBooAtWorkmen,
    award::kBooAtNobody,
    award::kWhiskeyDrunk,
    award::kCarDriven,
    award::kMagazineToRat,
    award::kMagazineToHobo,
    award::kMagazineToWorkmen,
    award::kWhiskeyToRat,
    award::kWhiskeyToHobo,
    award::kClippingToHobo,
    award::kCardGiven,
    award::kRatPunched,
    award::kRatMoved,
    award::kSelfScared,
    award::kCrapTaken,
    award::kKilledByRat,
    award::kKilledByHobo,
    award::kKilledByWorkmen,
    award::kRatDrivenOffByGun,
    award::kRatDrivenOffByChainsaw,
    award::kRatDrivenOffByKnife,
    award::kRatDrivenOffByRock,
    award::kRatDrivenOffByCheese,
    award::kRatDrivenOffByJar,
    award::kRatDodged,
    award::kRopePulled,
    award::kHandlePulled,
    award::kSandwichToRat,
    award::kSandwichEaten,
    award::kCheeseEaten,
    award::kProfanity,
    award::kMagazineWithJar,
    award::kSelfValued,
    award::kWhiskeyDrunkWithRat,
    award::kParrotExamined,
    award::kBriefcaseRead,
};

}  // namespace grimewell::bonus
