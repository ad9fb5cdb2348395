#pragma once
// The dwExtraInfo that the program's own injected input carries, so that its
// recording can tell it from a person's and from other programs' input.
#include <cstdint>

inline constexpr uintptr_t own_input_marker = 0x4B525031;
