// libFuzzer target: any bytes as a scheme file, loaded into the script and saved. The
// rows hold no NUL and no line end, and no more bytes than the file can make (a
// character of UTF-8 or UTF-16 that code page 936 lacks grows into a braced code point
// of at most ten bytes); exactly the limit of rows loads and one less refuses.
// Loading what was saved keeps the number of rows, and from the third save on the
// bytes settle. As a path to save to, the bytes gain at most one extension.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "script/script_list.h"
#include "storage/scheme_file.h"

namespace {

std::vector<std::string> load(std::string_view bytes) {
  std::optional<std::vector<std::string>> rows = scheme_code_lines(bytes);
  if (!rows) std::abort();  // a fuzz input is far below the row limit
  return *rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> rows = load(bytes);
  size_t total = 0;
  for (const std::string& row : rows) {
    if (row.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos) std::abort();
    total += row.size();
  }
  if (total > 5 * size) std::abort();
  if (!scheme_code_lines(bytes, rows.size())) std::abort();
  if (!rows.empty() && scheme_code_lines(bytes, rows.size() - 1)) std::abort();
  if (with_scheme_extension(bytes).size() > size + scheme_extension.size()) std::abort();  // a path typed to save to
  ScriptList script;
  script.replace_with_code_lines(rows);
  for (int save = 0; save < 2; ++save) {
    script.replace_with_code_lines(load(scheme_content(script)));
    if (script.row_count() != static_cast<int>(rows.size())) std::abort();
  }
  const std::string saved = scheme_content(script);
  script.replace_with_code_lines(load(saved));
  if (script.row_count() != static_cast<int>(rows.size()) || scheme_content(script) != saved) std::abort();
  return 0;
}
