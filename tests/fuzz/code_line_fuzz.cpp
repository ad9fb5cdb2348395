// libFuzzer target: up to six fields separated by 0x1F, built into a code line and read
// back as a pass reads it. When the input is code page 936 text without NUL, every
// non-empty field comes back at its place among them, and an empty element ends the array.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "json/json_document.h"
#include "platform/codepage.h"
#include "script/code_line.h"
#include "platform/split_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> f = split_text(input, "\x1f");
  f.resize(6);
  JsonDocument doc;
  doc.parse(CodeLine::build(f[0], f[1], f[2], f[3], f[4], f[5]));
  if (input.find('\0') != std::string::npos || codepage::from_utf16(codepage::to_utf16(input)) != input) return 0;
  int at = 0;
  for (const std::string& field : f) {
    if (!field.empty() && doc.get_text("[" + std::to_string(at++) + "]") != field) std::abort();
  }
  if (!doc.get_text("[" + std::to_string(at) + "]").empty()) std::abort();
  return 0;
}
