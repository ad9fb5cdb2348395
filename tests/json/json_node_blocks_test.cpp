// Node blocks of an emptied tree serve the nodes of later lines of the same document,
// up to 64 of each layout between lines; texts too long for a short block never are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json_document.h"
#include "tests/json/counting_allocator.h"

namespace {

std::string strings(int count, const std::string& text) {
  std::string line = "[";
  for (int k = 0; k < count; ++k) line += (k == 0 ? "\"" : ",\"") + text + "\"";
  return line + "]";
}

struct BlocksCase {
  std::string name;
  std::vector<std::string> lines;
  long allocations_of_last;  // by the last line's run
};

TEST(JsonNodeBlocks, LaterLinesTakeTheBlocksOfEarlierOnes) {
  const std::string long_text(40, 'x');
  const BlocksCase cases[] = {
      {"same shape again", {strings(3, "a"), strings(3, "b")}, 0},
      {"as many as two lines before", {strings(3, "a"), strings(1, "b"), strings(3, "c")}, 0},
      {"more than ever before", {strings(1, "a"), strings(3, "b")}, 2},
      {"long texts get blocks of their size", {strings(2, long_text), strings(2, long_text)}, 2},
      {"short blocks do not serve long texts", {strings(2, "a"), strings(2, long_text)}, 2},
      {"64 kept between lines", {strings(100, "a"), strings(1, "b"), strings(100, "c")}, 100 - 65},
  };
  for (const BlocksCase& c : cases) {
    SCOPED_TRACE(c.name);
    CountingAllocator allocator;
    {
      JsonDocument doc(allocator);
      ASSERT_TRUE(doc.parse());
      // Wider than any line after it, so that the scratch text never grows again.
      ASSERT_TRUE(doc.parse_into("[" + std::string(2000, ' ') + "]"));
      long before = 0;
      for (const std::string& line : c.lines) {
        before = allocator.allocations();
        ASSERT_TRUE(doc.parse_into(line));
      }
      EXPECT_EQ(allocator.allocations() - before, c.allocations_of_last);
      EXPECT_EQ(doc.get_text("[0]"), c.lines.back().substr(2, c.lines.back().find('"', 2) - 2));
    }
    EXPECT_EQ(allocator.live(), 0);
  }
}

}  // namespace
