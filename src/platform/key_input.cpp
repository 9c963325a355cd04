#include "platform/key_input.h"

#include <utility>

#include "platform/platform.h"

namespace grimewell::platform {

bool KeyInput::push(const std::string& key) {
  if (key.empty()) return true;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const int next = (tail_ + 1) % kRingSlots;
    if (next == head_) return false;  // full: the key is lost
    ring_[static_cast<std::size_t>(tail_)] = key;
    tail_ = next;
  }
  key_cv_.notify_all();
  return true;
}

std::string KeyInput::poll() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (closed_) throw ProgramExit{0};
  if (head_ == tail_) return {};
  std::string key = std::move(ring_[static_cast<std::size_t>(head_)]);
  head_ = (head_ + 1) % kRingSlots;
  return key;
}

void KeyInput::throw_if_closed() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (closed_) throw ProgramExit{0};
}

std::string KeyInput::wait_for_key() {
  std::unique_lock<std::mutex> lock(mutex_);
  key_cv_.wait(lock, [this] { return closed_ || head_ != tail_; });
  if (closed_) throw ProgramExit{0};
  std::string key = std::move(ring_[static_cast<std::size_t>(head_)]);
  head_ = (head_ + 1) % kRingSlots;
  return key;
}

void KeyInput::close() {
  {
    // Set under the waiters' lock: a waiter that has just found the flag
    // clear is then already asleep on the condition and gets the notify.
    const std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
  }
  key_cv_.notify_all();
}

}  // namespace grimewell::platform
