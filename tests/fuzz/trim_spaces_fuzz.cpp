// libFuzzer target: any bytes as a code line typed into the code box. The trimmed text
// lies within the typed one and starts with no ASCII space (it may end with one, as
// the second byte of a malformed pair), and trimming it again changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "script/trim_spaces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view trimmed = trim_spaces(text);
  if (trimmed.empty()) return 0;
  if (trimmed.data() < text.data() || trimmed.data() + trimmed.size() > text.data() + text.size()) std::abort();
  if (trimmed.front() == ' ' || trim_spaces(trimmed) != trimmed) std::abort();
  return 0;
}
