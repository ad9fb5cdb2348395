// libFuzzer target: any bytes as a number typed by the user. Leading blanks and a
// trailing non-digit change nothing, and a minus before a digit negates (modulo 2^32).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "script/text_to_int.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const uint32_t value = static_cast<uint32_t>(text_to_int(text));
  if (static_cast<uint32_t>(text_to_int(" \t" + text)) != value) std::abort();
  if (static_cast<uint32_t>(text_to_int(text + "x")) != value) std::abort();
  if (!text.empty() && text[0] >= '0' && text[0] <= '9' && static_cast<uint32_t>(text_to_int("-" + text)) != 0u - value)
    std::abort();
  return 0;
}
