// The keys part of the shared platform: a ring of pending keys and the one
// wait for the next key that every key read of the game goes through.
//
// A key is one byte, or two bytes (0, scan code) for an extended key; Enter
// is "\r". The ring has 16 slots and holds at most 15 pending keys.
//
// Threads: push() and close() may be called from any thread (the window
// pushes what the user types); poll() and wait_for_key() belong to the game
// thread.
#pragma once

#include <array>
#include <condition_variable>
#include <mutex>
#include <string>

namespace grimewell::platform {

class KeyInput {
 public:
  static constexpr int kRingSlots = 16;

  virtual ~KeyInput() = default;

  // Queues a key. Returns false when the ring was full and the key was lost.
  bool push(const std::string& key);
  // Takes the oldest pending key without waiting: "" when there is none.
  // Throws ProgramExit once closed.
  std::string poll();
  // Takes the oldest pending key, first waiting for one when there is none:
  // sleeps without any timeout until push() or close() wakes it. Throws
  // ProgramExit once closed. A scripted source hands over its next key here.
  virtual std::string wait_for_key();
  // Ends every wait now and later ones at once (the program is closing).
  void close();
  // Throws ProgramExit once closed.
  void throw_if_closed();

 private:
  std::mutex mutex_;
  std::condition_variable key_cv_;
  std::array<std::string, kRingSlots> ring_{};  // guarded by mutex_, like the rest
  int head_ = 0;                                // next key to read
  int tail_ = 0;                                // next free slot
  bool closed_ = false;
};

}  // namespace grimewell::platform
