#include "engine/waited_window_title.h"

#include "json/json_document.h"
#include "script/step_kind.h"
#include "script/window_step_fields.h"

std::optional<std::string> waited_window_title(std::string_view code_line) {
  if (code_line.empty()) return std::nullopt;
  JsonDocument doc;
  if (!doc.parse(code_line) || doc.get_text("[0]") != StepKinds::WindowWait.keyword) return std::nullopt;
  std::optional<WindowWaitFields> fields = WindowStepFields::read_window_wait(doc.get_text("[1]"), doc.get_text("[2]"));
  if (!fields) return std::nullopt;
  return fields->title;
}
