#include "script/code_line_breaks.h"

#include "platform/codepage.h"

namespace {

bool is_line_break(char c) { return c == '\r' || c == '\n'; }

// A double-byte character is copied whole: its trail byte may equal '\' (0x5C).
size_t character_size(std::string_view line, size_t i) {
  bool pair = codepage::is_lead_byte(static_cast<unsigned char>(line[i])) && i + 1 < line.size() &&
              static_cast<unsigned char>(line[i + 1]) >= 0x40;
  return pair ? 2 : 1;
}

}  // namespace

std::string without_line_breaks(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  bool in_text = false;
  for (size_t i = 0; i < line.size();) {
    char c = line[i];
    if (is_line_break(c)) {
      i += c == '\r' && i + 1 < line.size() && line[i + 1] == '\n' ? 2 : 1;
      out += in_text ? "\\n" : " ";
      continue;
    }
    if (in_text && c == '\\' && i + 1 < line.size() && !is_line_break(line[i + 1])) {
      out += c;  // an escaped character is never a closing quote
      ++i;
    } else if (c == '"') {
      in_text = !in_text;
    }
    size_t n = character_size(line, i);
    out.append(line.substr(i, n));
    i += n;
  }
  return out;
}
