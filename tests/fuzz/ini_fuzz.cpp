// libFuzzer target: any bytes as a profile file, read and written. Rewriting what was
// written settles: a third rewrite gives the bytes of the second; a file that starts
// with a byte-order mark keeps it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string file(reinterpret_cast<const char*>(data), size);
  std::string twice = format_ini(parse_ini(format_ini(parse_ini(file))));
  if (format_ini(parse_ini(twice)) != twice) std::abort();
  const TextEncoding marked = encoding_by_mark(file);
  if (marked != TextEncoding::CodePage936 && encoding_by_mark(twice) != marked) std::abort();
  ini_read(file, "a", "k", 4);
  std::optional<std::string> written = ini_write(file, "a", "k", file.substr(0, 8));
  if (written && ini_read(*written, "a", "k", 10240) == std::nullopt) std::abort();
  return 0;
}
