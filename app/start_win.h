#pragma once
#include <windows.h>

#include "app/command_line.h"

// Does what the command line asked for and returns the process's exit code: the
// window (with a scheme opened, or running one), a check, the usage or what is wrong
// with the command line, told on the console the program was started from.
int start_program(HINSTANCE instance, int show_command, const StartRequest& request);
