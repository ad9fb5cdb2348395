#pragma once
// Whether the keyboard's key of a virtual-key code is an extended key: the arrows and
// the block above them, the Windows keys, Num Lock. Sent without the flag, an arrow
// is the keypad's: Windows then lifts Shift around it, and with Num Lock on it types
// a digit.
#include <cstdint>

bool is_extended_key(int32_t key_code);
