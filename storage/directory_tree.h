#pragma once
// The data folder beside the program, made when it is missing.
#include <string_view>

#include "platform/files.h"

// True only for a directory; false for a file, a missing path and the empty text.
bool directory_exists(const Files& files, std::string_view path);

// Creates every missing folder of an absolute path ("C:\a\b\c": C:\a, C:\a\b, then
// C:\a\b\c), ignoring each result, and answers whether the path is a directory
// afterwards. The text before the first backslash is taken to be the drive and never
// created, so a relative "x\y" never creates x.
bool create_directory_tree(Files& files, std::string_view path);
