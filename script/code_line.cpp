/*
 * Builds a JSON array line from a keyword and fields. Each non-empty part is escaped and followed
 * by a separator, and a closing empty element ends the array. The escaping steps over double-byte
 * characters whole.
 */
#include "script/code_line.h"

#include "platform/codepage.h"

namespace {

void append_escaped(std::string& out, std::string_view field) {
  for (size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    // The trail byte of a double-byte character may equal '\' (0x5C): copy it as is.
    if (codepage::is_lead_byte(static_cast<unsigned char>(c)) && i + 1 < field.size()) {
      out += c;
      out += field[++i];
      continue;
    }
    // Only '"' and '\' get a backslash before them; all other bytes are copied unchanged.
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
}

}  // namespace

namespace CodeLine {

std::string build(std::string_view keyword, std::string_view a1, std::string_view a2, std::string_view a3,
                  std::string_view a4, std::string_view a5) {
  const std::string_view fields[] = {a1, a2, a3, a4, a5};
  return build(keyword, fields);
}

std::string build(std::string_view keyword, std::span<const std::string_view> fields) {
  // build("Click", "a") gives ["Click","a",""]: each part adds its closing quote, a comma and the
  // next opening quote, and the final "] closes the empty element.
  std::string line = "[\"";
  auto add = [&line](std::string_view field) {
    if (field.empty()) return;
    append_escaped(line, field);
    line += "\",\"";
  };
  // An empty keyword is skipped like any empty field, so with nothing given the result is [""].
  add(keyword);
  for (std::string_view field : fields) add(field);
  line += "\"]";
  return line;
}

}  // namespace CodeLine
