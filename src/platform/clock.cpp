/*
 * Provides the clocks behind every timed wait. RealClock measures on the steady clock and sleeps
 * on a condition variable that close() can cut short; VirtualClock only adds each sleep to its own
 * counter. Pacer spaces polling passes on whichever clock it holds. A sleep on a closed clock of
 * either kind throws ProgramExit, which pulls the game thread out of any wait while the program
 * closes.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/platform.h"

namespace grimewell::platform {

double wall_clock_seconds_since_midnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // Converting to time_t drops the part of the second below the whole, so it is added back as the
  // difference from that whole second.
  const double fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(whole)).count();
  // For example, 14:05:09.25 gives 50400 + 300 + 9 + 0.25 = 50709.25.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

// ---- RealClock ----------------------------------------------------------------

double RealClock::now_s() {
  using Steady = std::chrono::steady_clock;
  return std::chrono::duration<double>(Steady::now().time_since_epoch()).count();
}

double RealClock::time_of_day_s() { return wall_clock_seconds_since_midnight(); }

void RealClock::sleep_for(double length_s) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!closed_ && length_s > 0) {
    // A deadline, not a timeout: a spurious wake-up sleeps only the rest.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(length_s));
    closed_cv_.wait_until(lock, deadline, [this] { return closed_; });
  }
  // This check also runs when no wait happened, so a closed clock throws even for a sleep of 0.
  if (closed_) throw ProgramExit{0};
}

void RealClock::close() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Setting the flag under the lock means a sleeper cannot check the predicate and then block
    // without seeing the notify.
    closed_ = true;
  }
  closed_cv_.notify_all();
}

// ---- VirtualClock -------------------------------------------------------------

double VirtualClock::time_of_day_s() { return std::fmod(start_time_of_day_s_ + now_s_, 86400.0); }

void VirtualClock::sleep_for(double length_s) {
  // The check comes before the advance, so a closed virtual clock's time stands still.
  if (closed_) throw ProgramExit{0};
  if (length_s > 0) now_s_ += length_s;
}

// ---- Pacer --------------------------------------------------------------------

void Pacer::pace(int passes_per_second) {
  // A rate of 0 or less counts as one pass a second.
  const double period_s = 1.0 / (passes_per_second > 0 ? passes_per_second : 1);
  const double now = clock_.now_s();
  // The first call waits one full period from now. Later targets follow from the previous target,
  // so a long sleep does not add drift.
  const double target = last_pass_s_ ? *last_pass_s_ + period_s : now + period_s;
  if (target > now) clock_.sleep_for(target - now);
  // A late pass restarts the schedule from now rather than catching up. At 10 passes a second with
  // the last pass at 5.0: now 5.03 sleeps 0.07 and records 5.1; now 5.25 does not sleep and
  // records 5.25, so the next target is 5.35.
  last_pass_s_ = target > now ? target : now;
}

}  // namespace grimewell::platform
