/*
 * Window entry point: parses the process's arguments and hands the request, instance and show
 * command to start_program.
 */
#include <windows.h>

#include "app/command_line.h"
#include "app/start_win.h"
#include "platform/win32/command_line_arguments.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  return start_program(instance, show_command, parse_command_line(command_line_arguments()));
}
