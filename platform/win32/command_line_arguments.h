#pragma once
// The process's command line as the system splits it, without the program's name.
#include <string>
#include <vector>

std::vector<std::u16string> command_line_arguments();

// The path made absolute against the current folder; as given when that fails.
std::u16string full_path(const std::u16string& path);
