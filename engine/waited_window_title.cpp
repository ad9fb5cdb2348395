#include "engine/waited_window_title.h"

#include "json/json_document.h"

std::optional<std::string> waited_window_title(std::string_view code_line) {
  if (code_line.empty()) return std::nullopt;
  JsonDocument doc;
  if (!doc.parse(code_line)) return std::nullopt;
  if (doc.get_text("[0]") != "等待窗口") return std::nullopt;
  return doc.get_text("[1]");
}
