#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/waiter.h"

// The files (never folders) of `directory` matching the wildcard patterns in
// `patterns`, separated by "|": all names of the first pattern in the file system's
// order, then those of the next, so a name matching two is listed twice. The
// thread's pending window messages are handled after each name, so a long listing
// keeps the window answering.
std::vector<std::string> list_files(const Files& files, Waiter& waiter, std::string_view directory,
                                    std::string_view patterns);
