// The screen part of the shared platform: the one ScreenModel the game draws
// on and a renderer reads, behind a mutex so a reader on another thread never
// sees a half-written update; and the line editor that echoes typed keys on it.
//
// Changes are counted by ScreenModel::version(), the one change tracker:
// whoever wants to know whether the screen changed since it last looked
// compares versions (row_version() gives the same count row by row). A listener, when set, hears of
// every change at once.
//
// Threads: change() belongs to the game thread; read() and copy() may be
// called from any thread. The listener runs on the game thread, after the
// change and outside the lock.
#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "platform/key_input.h"
#include "platform/screen_model.h"

namespace grimewell::platform {

class SharedScreen {
 public:
  // Runs `change` on the model under the lock, then tells the listener.
  template <typename F>
  void change(F&& change) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      change(model_);
    }
    if (listener_) listener_();
  }
  // Runs `read` on the model under the lock and returns what it returns; keep
  // it short.
  template <typename F>
  auto read(F&& read) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return read(model_);
  }
  ScreenModel copy() const {
    return read([](const ScreenModel& s) { return s; });
  }
  // Set before the game thread starts.
  void set_change_listener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  mutable std::mutex mutex_;
  ScreenModel model_;
  std::function<void()> listener_;
};

// The line editor: reads a line from `keys`, echoing at the cursor, with
// Backspace; Enter ends it and moves the cursor to the start of the next line.
// At most `max_length` bytes are kept; further keys are ignored. The text
// cursor shows only while it waits for keys. Game thread.
std::string edit_line(SharedScreen& screen, KeyInput& keys, std::size_t max_length);

}  // namespace grimewell::platform
