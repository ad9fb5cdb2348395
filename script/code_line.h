#pragma once
// The one-line JSON form of a step: keyword first, every non-empty field followed by
// a separator, so the array always ends with an empty element.
#include <span>
#include <string>
#include <string_view>

namespace CodeLine {

// Empty fields are skipped. A field's '"' and '\' are escaped for JSON so that the
// reader gives back the field that was put in; other bytes are copied unchanged.
std::string build(std::string_view keyword, std::string_view a1 = {}, std::string_view a2 = {},
                  std::string_view a3 = {}, std::string_view a4 = {}, std::string_view a5 = {});
std::string build(std::string_view keyword, std::span<const std::string_view> fields);

}  // namespace CodeLine
