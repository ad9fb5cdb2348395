#pragma once
#include <windows.h>

// The program: start-up, the main window's message loop and shutdown. Returns the
// process's exit code once the main window has been closed.
int run_program(HINSTANCE instance, int show_command);
