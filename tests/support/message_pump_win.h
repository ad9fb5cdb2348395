#pragma once
// Dispatching this thread's window messages while a Win32 test waits for something.
#include <windows.h>

#include <chrono>
#include <functional>

// Pumps until `done` or the limit; returns `done()`.
bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
// Pumps for about that long.
void pump_for(std::chrono::milliseconds duration);
// Brings one of this thread's windows to the front, then waits until keys injected
// now count: Wine sets the key state to the X keyboard's when the X focus moves,
// a little later, and a key injected meanwhile would read as up again.
void bring_to_front(HWND window);
