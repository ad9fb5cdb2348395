#pragma once
// The typing rules of digits-only and integer-entry edit boxes (see integer_entry.h).
#include <windows.h>

// Does nothing for an edit box with neither style.
void apply_entry_filter(HWND edit, unsigned style);
