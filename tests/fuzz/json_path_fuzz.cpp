// libFuzzer target: any bytes as a read path of code page 936. The splitter never
// gives an empty name nor more segments than the path has units, and the shortcut for
// a plain "[k]" finds the node the splitter finds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "json/json_document.h"
#include "json/json_path.h"
#include "json/json_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const JsonDocument doc = [] {
    JsonDocument d;
    if (!d.parse(R"([{"a":{"b":[1,"x"]}},[[2],[]],"s",{"a.b":3,"[1]":4},6,7,8,9,10,11,12])")) std::abort();
    return d;
  }();
  const std::string path(reinterpret_cast<const char*>(data), size);
  std::u16string wide;
  std::u16string_view units = json::widen_text(path, wide);
  JsonPath split(units);
  PathSegment segment;
  for (size_t count = 0; split.next(segment); ++count)
    if (count >= units.size() || (!segment.is_index && segment.name.empty())) std::abort();
  if (json::find_node(doc.root(), path) != json::find_node(doc.root(), units)) std::abort();
  return 0;
}
