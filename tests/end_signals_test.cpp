// The desktop program's end signals: each is taken by the watcher's thread
// and turned into one call, never the default end of the process.
#include "app/end_signals.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>

namespace {

// A bound only a lost signal reaches.
constexpr std::chrono::seconds kSignalBound{30};

TEST(EndSignals, EachEndSignalCallsTheWatcherOnce) {
  grimewell::app::block_end_signals();
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal_number);
    std::atomic<int> calls{0};
    {
      grimewell::app::EndSignalWatcher watcher([&calls] { calls.fetch_add(1); });
      // Sent to the process, as kill and a closing terminal send it: only
      // the watcher's thread waits for it.
      ASSERT_EQ(::kill(::getpid(), signal_number), 0);
      EXPECT_TRUE(watcher.wait_until_signalled(kSignalBound));
      EXPECT_EQ(calls.load(), 1);
    }
    // The watcher stopped without taking its own wake-up for a signal.
    EXPECT_EQ(calls.load(), 1);
  }
}

}  // namespace
