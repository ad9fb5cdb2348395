#pragma once
#include <string>

// The directory of the running program, without a trailing backslash, as code page
// 936 text: where the configuration file and the data directory live.
std::string executable_directory();
