// libFuzzer target: any bytes as a scheme file, loaded into the script and saved. The
// rows hold no NUL and no more bytes than the file. Loading what was saved keeps the
// number of rows, and from the second save on the bytes settle (a half character at
// the very end swallows the line break written after it, once). As a path to save to,
// the bytes gain at most one extension.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "script/script_list.h"
#include "storage/scheme_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> rows = scheme_code_lines(bytes);
  size_t total = 0;
  for (const std::string& row : rows) total += row.find('\0') == std::string::npos ? row.size() : size + 1;
  if (total > size) std::abort();
  if (with_scheme_extension(bytes).size() > size + scheme_extension.size()) std::abort();  // a path typed to save to
  ScriptList script;
  script.replace_with_code_lines(rows);
  script.replace_with_code_lines(scheme_code_lines(scheme_content(script)));
  const std::string saved = scheme_content(script);
  script.replace_with_code_lines(scheme_code_lines(saved));
  if (script.row_count() != static_cast<int>(rows.size()) || scheme_content(script) != saved) std::abort();
  return 0;
}
