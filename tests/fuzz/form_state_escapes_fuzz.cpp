// libFuzzer target: any bytes as an edit box's text, escaped for its INI line and
// unescaped, and as a stored value unescaped. The escaped text holds no line break and
// no quotation mark, and a text without '>' or '#' (which begin the marks) comes back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/form_state_escapes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string escaped = escape_edit_text(text);
  if (escaped.find("\r\n") != std::string::npos || escaped.find('"') != std::string::npos) std::abort();
  if (text.find_first_of(">#") == std::string::npos && unescape_edit_text(escaped) != text) std::abort();
  unescape_edit_text(text);
  return 0;
}
