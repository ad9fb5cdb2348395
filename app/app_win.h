#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the window does once it is up, besides what it always does.
struct WindowStart {
  // A scheme file loaded into the list, as the scheme box loads one (program text).
  std::string open_path;
  // Rows run at once, the window minimised; the program ends with the run and its
  // exit code tells how the run ended.
  std::optional<std::vector<std::string>> run_rows;
  int32_t count = 1;        // passes back to back
  int32_t interval_ms = 0;  // a pass every so many milliseconds instead, when not 0
};

// The program: start-up, the main window's message loop and shutdown. Returns the
// process's exit code once the main window has been closed.
int run_program(HINSTANCE instance, int show_command, const WindowStart& start = {});
