#pragma once
// The screen positions a script goes to, row by row, for showing them before a run.
// Each step kind that has a position reads it in the table of script_positions.cpp;
// a new kind with a position adds its line there.
#include <cstdint>
#include <vector>

#include "platform/cursor_reader.h"
#include "script/script_list.h"

struct ScriptPosition {
  int32_t row;  // from 0
  ScreenPoint at;
  bool operator==(const ScriptPosition&) const = default;
};

// In row order; rows without a position, or that do not parse, give none.
std::vector<ScriptPosition> script_positions(const ScriptList& list);
