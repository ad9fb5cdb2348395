#pragma once
// An element of the rows that read strictly: decimal digits with an optional leading
// '-', nothing else, within [low, high].
#include <cstdint>
#include <optional>
#include <string_view>

std::optional<int32_t> read_strict_integer(std::string_view text, int64_t low, int64_t high);
