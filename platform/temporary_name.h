#pragma once
// The name of a temporary file written beside a target before it takes the target's
// place. It is exactly as long as the target's name, so a path that the file system
// takes for the target it also takes for the temporary file, and it holds no dot, so
// a left-over one never passes for a scheme or any other typed file.
#include <cstddef>
#include <cstdint>
#include <string>

// `length` characters (at least one): "~" then hexadecimal digits of `seed`, the
// lowest first; a caller that finds the name taken tries again with another seed.
std::string temporary_name(size_t length, uint64_t seed);
