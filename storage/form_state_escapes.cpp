#include "storage/form_state_escapes.h"

namespace {

// Byte-wise search is safe here: every pattern starts with a byte below 0x40, which
// is never the trail byte of a double-byte character.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  for (size_t found; (found = text.find(from, start)) != std::string_view::npos; start = found + from.size()) {
    out.append(text.substr(start, found - start));
    out.append(to);
  }
  out.append(text.substr(start));
  return out;
}

constexpr std::string_view line_break = "\r\n";
constexpr std::string_view line_break_mark = "><br><";
constexpr std::string_view quote = "\"";
constexpr std::string_view quote_mark = "#引号";

}  // namespace

std::string escape_edit_text(std::string_view text) {
  return replace_all(replace_all(text, line_break, line_break_mark), quote, quote_mark);
}

std::string unescape_edit_text(std::string_view text) {
  return replace_all(replace_all(text, line_break_mark, line_break), quote_mark, quote);
}
