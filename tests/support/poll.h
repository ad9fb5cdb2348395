#pragma once
// Waiting on a thread with no messages of its own to dispatch (else pump_until), for
// what another thread or process brings about.
#include <chrono>
#include <functional>
#include <thread>

// Checks `done` every 10 ms until it holds or the limit has passed; returns whether it held.
inline bool poll_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}
