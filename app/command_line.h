#pragma once
// What one start of the program is asked to do, from its arguments (UTF-16, as the
// system hands them over, without the program's own name):
//   (none)                        the window, as usual
//   PATH                          the window with that scheme in the list
//   --run PATH [--count N | --interval MS]
//                                 runs the scheme, minimised, and ends with the run
//   --check PATH                  tells which rows would do nothing or not what they seem
//   --help                        the usage
//   --version                     the program's name and version
// "--" ends the options, for a path that starts with "-".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class StartKind : uint8_t { Window, Open, Run, Check, Help, Version, Wrong };

struct StartRequest {
  StartKind kind = StartKind::Window;
  std::u16string path;      // Open, Run and Check: the scheme as given
  int32_t count = 1;        // Run: passes back to back
  int32_t interval_ms = 0;  // Run: a pass every so many milliseconds until stopped; 0 for a count run
  std::string error;        // Wrong: what is wrong, for the user (code page 936)
};

StartRequest parse_command_line(const std::vector<std::u16string>& arguments);

// What follows the program's name in a whole command line, as the system splits the
// name off (in quotes up to the closing quote, else up to the first blank), without
// the blanks after it: a console program hands the rest on unchanged.
std::u16string_view command_line_tail(std::u16string_view command_line);

// The usage, in the program's text.
std::string_view command_line_help();

// "键鼠回放助手 1.0.0", with its line end.
std::string command_line_version();
