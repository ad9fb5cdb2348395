#pragma once
// The typing benchmarks' text: ASCII and Chinese mixed, `units` UTF-16 units long,
// as code page 936 bytes.
#include <cstddef>
#include <string>

#include "platform/codepage.h"

inline std::string mixed_text(size_t units) {
  std::string text;
  const std::string pieces[] = {"abc 12", "自动化", "Hello", "测试文本", "xyz!"};
  for (size_t i = 0; codepage::to_utf16(text).size() < units; ++i) text += pieces[i % 5];
  return codepage::from_utf16(codepage::to_utf16(text).substr(0, units));
}
