// libFuzzer target: any bytes as a scheme file, checked row by row. Findings come in
// line order, each on a row of the file with a reason, and the report names each.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scheme_check.h"
#include "storage/scheme_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> rows =
      scheme_code_lines({reinterpret_cast<const char*>(data), size}).value_or(std::vector<std::string>());
  const std::vector<RowFinding> findings = check_script_rows(rows);
  int last = 0;
  for (const RowFinding& f : findings) {
    if (f.line < last || f.line < 1 || f.line > static_cast<int>(rows.size()) || f.why.empty()) std::abort();
    last = f.line;
  }
  const std::string report = check_report(rows, findings);
  for (const RowFinding& f : findings)
    if (report.find("第 " + std::to_string(f.line) + " 行") == std::string::npos) std::abort();
  return 0;
}
