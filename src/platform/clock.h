// The clock and pacing part of the shared platform: every wait on time goes
// through a Clock, so one platform can sleep for real and another can move
// virtual time forward at once.
//
// Threads: the game thread calls now_s(), time_of_day_s() and sleep_for();
// close() may be called from any thread and wakes a sleep in progress.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>

namespace grimewell::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic seconds.
  virtual double now_s() = 0;
  // Local seconds since midnight.
  virtual double time_of_day_s() = 0;
  // Holds the game thread for `length_s` (not at all when it is 0 or less).
  // Throws ProgramExit once the clock is closed, also when closed meanwhile.
  virtual void sleep_for(double length_s) = 0;
  // Ends every sleep now and later ones at once (the program is closing).
  virtual void close() = 0;
};

// Real time: a sleep lasts exactly its length unless close() ends it early;
// nothing wakes the sleeping thread in between.
class RealClock : public Clock {
 public:
  double now_s() override;
  double time_of_day_s() override;
  void sleep_for(double length_s) override;
  void close() override;

 private:
  std::mutex mutex_;
  std::condition_variable closed_cv_;
  bool closed_ = false;  // guarded by mutex_
};

// Virtual time for tests and replays: a sleep moves the clock forward at once.
// Game thread only.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(double start_time_of_day_s = 0)
      : start_time_of_day_s_(start_time_of_day_s) {}
  double now_s() override { return now_s_; }
  double time_of_day_s() override;
  void sleep_for(double length_s) override;
  void close() override { closed_ = true; }

 private:
  double start_time_of_day_s_ = 0;
  double now_s_ = 0;
  bool closed_ = false;
};

// Holds a polling loop to a number of passes a second on a clock: each call
// sleeps until one period after the previous pass, never spinning. Time spent
// elsewhere counts toward the period. Game thread only.
class Pacer {
 public:
  explicit Pacer(Clock& clock) : clock_(clock) {}
  void pace(int passes_per_second);

 private:
  Clock& clock_;
  std::optional<double> last_pass_s_;
};

// Local wall-clock seconds since midnight.
double wall_clock_seconds_since_midnight();

}  // namespace grimewell::platform
