// SIGTERM, SIGINT and SIGHUP (a logout, kill, a terminal closed) end the
// desktop program the way closing its window does: the game's next wait
// throws ProgramExit, so a SAVE under way finishes first, and the program
// ends with the status a close gives.
//
// The three signals are blocked in every thread (block_end_signals() runs
// in main before any thread starts, and every later thread inherits the
// mask) and taken by one thread of their own with sigwait(), so no handler
// ever runs in the middle of the game's or a library's code, and what a
// signal does is an ordinary call on an ordinary thread.
#pragma once

#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace grimewell::app {

// The signals that end the program as a close does.
inline sigset_t end_signal_set() {
  sigset_t signals{};
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGHUP);
  return signals;
}

// Blocks the end signals in the calling thread and every thread it starts
// from now on. Call it first in main, before any thread starts: a thread
// started before would still be killed by them.
inline void block_end_signals() {
  const sigset_t signals = end_signal_set();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

// Waits for the end signals on a thread of its own and calls `on_signal`
// (there, not in a signal handler) each time one arrives. Build it after
// block_end_signals(), once what `on_signal` uses exists; it stops its
// thread when destroyed.
class EndSignalWatcher {
 public:
  explicit EndSignalWatcher(std::function<void()> on_signal)
      : on_signal_(std::move(on_signal)), thread_([this] { watch(); }) {}
  ~EndSignalWatcher() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    // Wakes the sigwait() of the watching thread, which has the signal
    // blocked, so it stays pending there and goes nowhere else.
    pthread_kill(thread_.native_handle(), SIGTERM);
    thread_.join();
  }
  EndSignalWatcher(const EndSignalWatcher&) = delete;
  EndSignalWatcher& operator=(const EndSignalWatcher&) = delete;

  // Waits until an end signal has arrived (and `on_signal` has run for it),
  // or `bound` has passed; true when one has. For tests that hold a save
  // until the signal is there.
  bool wait_until_signalled(std::chrono::seconds bound) {
    std::unique_lock<std::mutex> lock(mutex_);
    return signalled_cv_.wait_for(lock, bound, [this] { return signalled_; });
  }

 private:
  void watch() {
    const sigset_t signals = end_signal_set();
    for (;;) {
      int signal_number = 0;
      if (sigwait(&signals, &signal_number) != 0) return;  // only for a bad set
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
      }
      on_signal_();
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        signalled_ = true;
      }
      signalled_cv_.notify_all();
    }
  }

  std::function<void()> on_signal_;
  std::mutex mutex_;  // guards the members below
  std::condition_variable signalled_cv_;
  bool signalled_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the members above exist
};

}  // namespace grimewell::app
