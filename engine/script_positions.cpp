#include "engine/script_positions.h"

#include <array>
#include <optional>
#include <string_view>

#include "json/json_document.h"
#include "script/step_kind.h"

namespace {

// Where the interpreter sends the cursor for these kinds: x at [1], y at [2].
std::optional<ScreenPoint> cursor_target(const JsonDocument& doc) {
  return ScreenPoint{doc.get_int("[1]"), doc.get_int("[2]")};
}

struct PositionKind {
  std::string_view keyword;
  std::optional<ScreenPoint> (*position)(const JsonDocument&);
};

// Not a move in a window: its place is counted from whichever window is in front when
// the run reaches it.
constexpr std::array<PositionKind, 2> kinds{{
    {StepKinds::MouseMove.keyword, cursor_target},
    {StepKinds::MouseTrajectory.keyword, cursor_target},
}};

}  // namespace

std::vector<ScriptPosition> script_positions(const ScriptList& list) {
  std::vector<ScriptPosition> positions;
  JsonDocument doc;
  int32_t row = 0;
  list.visit_code_lines([&](std::string_view line) {
    const int32_t this_row = row++;
    if (line.empty()) return;
    doc.parse_into(line);
    const std::string keyword = doc.get_text("[0]");
    for (const PositionKind& kind : kinds) {
      if (keyword != kind.keyword) continue;
      if (std::optional<ScreenPoint> at = kind.position(doc)) positions.push_back({this_row, *at});
    }
  });
  return positions;
}
