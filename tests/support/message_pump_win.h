#pragma once
// Dispatching this thread's window messages while a Win32 test waits for something.
#include <chrono>
#include <functional>

// Pumps until `done` or the limit; returns `done()`.
bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
// Pumps for about that long.
void pump_for(std::chrono::milliseconds duration);
