// libFuzzer target: any bytes through JsonDocument::parse_into, then the reads. The
// input holds one or more lines separated by the byte 0x1E, parsed one after another
// into the same document, as a pass does; a first byte 0x01 to 0x04 selects the
// options (bit 0 decode_u_escapes, bit 1 ignore_bare_scalar) for the whole input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "json/json_document.h"

namespace {

volatile size_t sink;

void read_all(const JsonDocument& doc) {
  static const char* const paths[] = {"", "[0]", "[1]", "[2]", "[3]", "a", "[0][0]", "a.b", "[-1]", "a\\.b[1]"};
  for (const char* path : paths) {
    sink = sink + doc.get_text(path).size();
    sink = sink + static_cast<size_t>(doc.get_int(path));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  bool decode = false;
  bool ignore_bare = false;
  if (!input.empty() && input[0] >= 1 && input[0] <= 4) {
    decode = ((input[0] - 1) & 1) != 0;
    ignore_bare = ((input[0] - 1) & 2) != 0;
    input.remove_prefix(1);
  }
  JsonDocument doc;
  doc.parse();
  while (true) {
    size_t end = input.find('\x1e');
    JsonError error = JsonError::Ok;
    int32_t pos = 0;
    doc.parse_into(input.substr(0, end), decode, ignore_bare, &error, &pos);
    read_all(doc);
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  JsonDocument copy(doc);  // a copy sharing the root outlives the original
  doc.clear();
  read_all(copy);
  return 0;
}
