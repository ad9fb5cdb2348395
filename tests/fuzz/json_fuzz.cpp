// libFuzzer target: any bytes through JsonDocument::parse_into, then the reads. The
// input holds one or more lines separated by the byte 0x1E, parsed one after another
// into the same document, as a pass does. A first byte 0x01 to 0x04 selects the
// options (bit 0 decode_u_escapes, bit 1 ignore_bare_scalar) for the whole input; 0x05
// to 0x08 does the same and the byte after it numbers one allocation to refuse.
// Besides crashes it checks what every caller relies on: error_pos within 0..n+1; an
// empty text keeps the previous reads; a failed line leaves nothing to read, except a
// refusal before the scan, which keeps the previous reads.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json/json_document.h"
#include "json/json_text.h"
#include "tests/json/counting_allocator.h"

namespace {

constexpr const char* paths[] = {"", "[0]", "[1]", "[2]", "[3]", "a", "[0][0]", "a.b", "[-1]", "a\\.b[1]"};
constexpr size_t path_count = sizeof paths / sizeof paths[0];

struct Reads {
  std::array<std::string, path_count> texts;
  std::array<int32_t, path_count> ints{};
  bool operator==(const Reads&) const = default;
};

Reads read_all(const JsonDocument& doc) {
  Reads reads;
  for (size_t k = 0; k < path_count; ++k) {
    reads.texts[k] = doc.get_text(paths[k]);
    reads.ints[k] = doc.get_int(paths[k]);
  }
  return reads;
}

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  bool decode = false;
  bool ignore_bare = false;
  long refused = CountingAllocator::never;
  if (!input.empty() && input[0] >= 1 && input[0] <= 8) {
    int selector = input[0] - 1;
    decode = (selector & 1) != 0;
    ignore_bare = (selector & 2) != 0;
    input.remove_prefix(1);
    if ((selector & 4) != 0 && !input.empty()) {
      refused = static_cast<unsigned char>(input[0]);
      input.remove_prefix(1);
    }
  }
  CountingAllocator allocator(refused);
  {
    JsonDocument doc(allocator);
    doc.parse();
    Reads previous = read_all(doc);
    while (true) {
      size_t end = input.find('\x1e');
      std::string_view line = input.substr(0, end);
      JsonError error = JsonError::Ok;
      int32_t pos = -1;
      doc.parse_into(line, decode, ignore_bare, &error, &pos);
      Reads now = read_all(doc);
      std::u16string wide;
      auto n = static_cast<int32_t>(json::widen_text(line, wide).size());
      require(pos >= 0 && pos <= n + 1);
      if (error == JsonError::NothingToParse) require(now == previous);
      if (error == JsonError::OutOfMemory) require(now == Reads{} || now == previous);
      if (error != JsonError::Ok && error != JsonError::NothingToParse && error != JsonError::OutOfMemory) {
        require(now == Reads{});
      }
      previous = now;
      if (end == std::string_view::npos) break;
      input.remove_prefix(end + 1);
    }
    JsonDocument copy(doc);  // a copy sharing the root outlives the original
    doc.clear();
    require(read_all(copy) == previous);
  }
  require(allocator.live() == 0);
  return 0;
}
