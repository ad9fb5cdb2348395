#include "storage/scheme_file.h"

#include <array>
#include <iterator>

#include "platform/codepage.h"
#include "script/step_kind.h"
#include "storage/text_encoding.h"

std::string join_path(std::string_view directory, std::string_view name) {
  std::string path;
  path.reserve(directory.size() + 1 + name.size());
  path.append(directory).append("\\").append(name);
  return path;
}

std::string with_scheme_extension(std::string_view path) {
  std::string result(path);
  if (result.find(scheme_extension) == std::string::npos) result += scheme_extension;
  const std::string doubled = std::string(scheme_extension) + std::string(scheme_extension);
  // One pass from the left, each replacement searched for after the one before.
  for (size_t at = result.find(doubled); at != std::string::npos; at = result.find(doubled, at + scheme_extension.size()))
    result.replace(at, doubled.size(), scheme_extension);
  return result;
}

std::string scheme_content(const ScriptList& script) {
  size_t size = 0;
  script.visit_code_lines([&](std::string_view line) { size += line.size() + 2; });
  std::string bytes;
  bytes.reserve(size);
  script.visit_code_lines([&](std::string_view line) { bytes.append(line).append("\r\n"); });
  return bytes;
}

namespace {

// The first element of a row written as the program writes it: ["keyword",...
std::string_view row_keyword(std::string_view row) {
  size_t start = row.find_first_not_of(" \t");
  if (start == std::string_view::npos || row.substr(start, 2) != "[\"") return {};
  row.remove_prefix(start + 2);
  return row.substr(0, row.find('"'));
}

bool is_ascii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The length of the line end at `at` (CR LF, LF or CR), or 0.
size_t line_end_at(std::string_view text, size_t at) {
  if (text[at] == '\n') return 1;
  if (text[at] != '\r') return 0;
  return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// Each line of the text, without its end, in order; none for an empty text and no
// empty one after a final line end. Line-end bytes are never trail bytes of code
// page 936, so the bytes are searched as they are.
template <class Visit>
void for_each_line(std::string_view text, Visit visit) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    visit(text.substr(start, end - start));
    if (end == text.size()) return;
    start = end + line_end_at(text, end);
  }
}

// A file without a byte-order mark is UTF-8 when more of its rows have a keyword
// that reads as UTF-8 than as code page 936: a known keyword in either encoding
// decides a row; another one (a kind this version does not know) by whether it is
// well-formed UTF-8, which code page 936 Chinese almost never is.
bool keywords_read_as_utf8(std::string_view text) {
  constexpr size_t kinds = std::size(StepKinds::all);
  std::array<std::string, kinds> utf8_keywords;
  for (size_t i = 0; i < kinds; ++i)
    utf8_keywords[i] = encode_text(codepage::to_utf16(StepKinds::all[i]->keyword), TextEncoding::Utf8);
  long votes = 0;
  for_each_line(text, [&](std::string_view row) {
    std::string_view keyword = row_keyword(row);
    if (is_ascii(keyword)) return;
    for (size_t i = 0; i < kinds; ++i) {
      if (keyword == StepKinds::all[i]->keyword) return void(--votes);
      if (keyword == utf8_keywords[i]) return void(++votes);
    }
    votes += is_utf8(keyword) ? 1 : -1;
  });
  return votes > 0;
}

}  // namespace

std::string scheme_text(std::string_view bytes) {
  TextEncoding encoding = encoding_by_mark(bytes);
  if (encoding == TextEncoding::CodePage936) {
    bytes = bytes.substr(0, bytes.find('\0'));
    if (!keywords_read_as_utf8(bytes)) return std::string(bytes);
    encoding = TextEncoding::Utf8;
  }
  std::u16string text = decode_text(bytes, encoding);
  text.resize(std::min(text.size(), text.find(u'\0')));
  return to_codepage_braced(text);
}

std::optional<std::vector<std::string>> scheme_code_lines(std::string_view bytes, size_t max_rows) {
  const std::string text = scheme_text(bytes);
  size_t rows = 0;
  for_each_line(text, [&](std::string_view) { ++rows; });
  if (rows > max_rows) return std::nullopt;
  std::vector<std::string> lines;
  lines.reserve(rows);
  for_each_line(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

namespace {

std::string too_large_reason() {
  return "文件大于 " + std::to_string(scheme_max_bytes >> 20) + " MB，或多于 " + std::to_string(scheme_max_rows) +
         " 行，程序容纳不下。";
}

}  // namespace

SchemeRead read_scheme(const Files& files, std::string_view path) {
  FileContent content = files.read_up_to(path, scheme_max_bytes);
  if (content.too_large) return {std::nullopt, too_large_reason()};
  if (!content.bytes) return {std::nullopt, std::move(content.reason)};
  std::optional<std::vector<std::string>> rows = scheme_code_lines(*content.bytes);
  if (!rows) return {std::nullopt, too_large_reason()};
  return {std::move(rows), {}};
}
