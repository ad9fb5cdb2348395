// libFuzzer target: any UTF-16 units as a command line, NUL separating the arguments.
// The request is one of the uses, consistent with itself: a wrong one says why and
// nothing else; a run counts at least one pass; the path is one of the arguments.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::u16string> arguments(1);
  for (size_t i = 0; i + 1 < size; i += 2) {
    const char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (unit == 0) arguments.emplace_back();
    else arguments.back() += unit;
  }
  if (size < 2) arguments.clear();
  const StartRequest r = parse_command_line(arguments);
  if ((r.kind == StartKind::Wrong) == r.error.empty()) std::abort();
  const bool has_path = r.kind == StartKind::Open || r.kind == StartKind::Run || r.kind == StartKind::Check;
  if (has_path == r.path.empty()) std::abort();
  if (has_path && std::find(arguments.begin(), arguments.end(), r.path) == arguments.end()) std::abort();
  if (r.count < 1 || r.interval_ms < 0) std::abort();
  if (r.kind != StartKind::Run && (r.count != 1 || r.interval_ms != 0)) std::abort();
  return 0;
}
