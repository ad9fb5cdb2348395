// Every allocation a document makes may fail: the step it fails in reports
// OutOfMemory (NothingToParse when a document without a root cannot make one), nothing
// leaks or crashes, and the document stays usable. A refusal before the scan leaves
// the previous line's values; one during the scan leaves the root emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "json/json_document.h"
#include "tests/json/counting_allocator.h"

namespace {

using Reads = std::array<std::string, 3>;

Reads reads_of(const JsonDocument& doc) { return {doc.get_text("[0]"), doc.get_text("[1]"), doc.get_text("[2]")}; }

struct Scenario {
  std::string name;
  std::vector<std::string> lines;  // parse_into one after another, after parse()
  std::string final_read;          // get_text("[0]") after the last line
};

// Runs the scenario with allocation number `fail_at` refused; returns false once no
// allocation was refused, that is when every allocation has had its turn.
bool run_with_failure(const Scenario& s, long fail_at) {
  CountingAllocator allocator(fail_at);
  bool refused_in_scenario = false;
  {
    JsonDocument doc(allocator);
    long before = allocator.refusals();
    JsonError error = JsonError::Ok;
    bool ok = doc.parse(std::nullopt, false, false, &error);
    EXPECT_EQ(ok, allocator.refusals() == before) << "parse";
    if (!ok) {
      EXPECT_EQ(error, JsonError::OutOfMemory);
    }
    for (size_t k = 0; k < s.lines.size(); ++k) {
      Reads previous = reads_of(doc);
      before = allocator.refusals();
      error = JsonError::Ok;
      ok = doc.parse_into(s.lines[k], false, false, &error);
      bool refused = allocator.refusals() != before;
      EXPECT_EQ(ok, !refused) << "line " << k;
      if (refused) {
        EXPECT_EQ(error, JsonError::OutOfMemory) << "line " << k;
        Reads now = reads_of(doc);
        EXPECT_TRUE(now == Reads{} || now == previous) << "emptied or untouched, line " << k;
      }
    }
    refused_in_scenario = allocator.refusals() != 0;
    if (refused_in_scenario) {
      EXPECT_TRUE(doc.parse_into(s.lines.back())) << "usable again";
    }
    EXPECT_EQ(doc.get_text("[0]"), s.final_read);
  }
  EXPECT_EQ(allocator.live(), 0) << "every block freed";
  return refused_in_scenario;
}

long total_allocations(const Scenario& s) {
  CountingAllocator allocator;
  JsonDocument doc(allocator);
  doc.parse();
  for (const std::string& line : s.lines) doc.parse_into(line);
  return allocator.allocations();
}

// Every allocation of a short scenario; of a long one (deep nesting), the first 100,
// the last 150 (where the parse stack grows) and every 50th between.
long next_failure(long fail_at, long total) {
  if (total <= 400 || fail_at < 100 || fail_at >= total - 150) return fail_at + 1;
  return std::min(fail_at + 50, total - 150);
}

TEST(JsonOutOfMemory, EveryAllocationMayFail) {
  std::string nine_members = "{";
  for (int k = 0; k < 9; ++k) nine_members += "\"m" + std::to_string(k) + "\":" + std::to_string(k) + ",";
  nine_members += "\"m0\":\"x\"}";
  const Scenario scenarios[] = {
      {"code lines", {R"(["鼠标移动","100","200",""])", R"(["等待时间","200","毫秒",""])"}, "等待时间"},
      {"kinds", {"[1, 2.5, -3, true, null, \"x\", [], {}]"}, "1"},
      {"members replaced and grown", {R"({"a":{"b":[1]},"a":"x"})", nine_members}, "x"},
      {"array growth", {"[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18]"}, "0"},
      {"stack growth", {std::string(1060, '[') + std::string(1060, ']')}, ""},
      {"standalone values", {R"("abc")", "12", R"("x"[1]"x")"}, ""},
      {"a long line then a short one", {"[\"" + std::string(5000, 'a') + "\"]", R"(["b"])"}, "b"},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    long fail_at = 0;
    while (run_with_failure(s, fail_at)) fail_at = next_failure(fail_at, total_allocations(s));
    EXPECT_GT(fail_at, 3) << "the scenario allocates";
  }
}

// The allocations a run makes before it scans, refused one at a time: the line is
// refused as a whole and the document keeps the values of the line before.
struct BeforeScan {
  std::string name;
  std::vector<std::string> earlier;  // parsed first, without refusals
  std::string line;                  // whose first allocation is refused
  Reads kept;
};

TEST(JsonOutOfMemory, ARefusalBeforeTheScanKeepsThePreviousLine) {
  const std::string long_text(5000, 'a');
  const std::string deep = std::string(1100, '[') + std::string(1100, ']');
  const BeforeScan cases[] = {
      // The long line's scratch was too big to keep, so the short line needs a new one.
      {"scratch of a short line after a long one", {R"(["b"])", "[\"" + long_text + "\",\"7\"]"}, R"(["b"])",
       {long_text, "7", ""}},
      // The deep line's grown stack is not kept, so the next line needs a new one.
      {"stack after a deep line", {"[\"deep\"," + deep + ",\"x\"]"}, R"(["b"])", {"deep", "", "x"}},
  };
  for (const BeforeScan& c : cases) {
    SCOPED_TRACE(c.name);
    CountingAllocator allocator;
    {
      JsonDocument doc(allocator);
      for (const std::string& line : c.earlier) ASSERT_TRUE(doc.parse_into(line));
      allocator.refuse(allocator.allocations());
      JsonError error = JsonError::Ok;
      int32_t pos = -1;
      EXPECT_FALSE(doc.parse_into(c.line, false, false, &error, &pos));
      EXPECT_EQ(allocator.refusals(), 1);
      EXPECT_EQ(error, JsonError::OutOfMemory);
      EXPECT_EQ(pos, 0);
      EXPECT_EQ(reads_of(doc), c.kept);
      EXPECT_TRUE(doc.parse_into(c.line)) << "usable again";
      EXPECT_EQ(doc.get_text("[0]"), "b");
    }
    EXPECT_EQ(allocator.live(), 0);
  }
}

TEST(JsonOutOfMemory, ADocumentThatCannotMakeARootHasNothingToParse) {
  CountingAllocator allocator(0);
  {
    JsonDocument doc(allocator);
    JsonError error = JsonError::Ok;
    int32_t pos = -1;
    EXPECT_FALSE(doc.parse_into("[1]", false, false, &error, &pos));
    EXPECT_EQ(error, JsonError::NothingToParse);
    EXPECT_EQ(pos, 0);
    EXPECT_EQ(doc.root(), nullptr);
    EXPECT_EQ(allocator.refusals(), 1);
    EXPECT_TRUE(doc.parse_into("[1]")) << "the next line makes the root";
    EXPECT_EQ(doc.get_int("[0]"), 1);
  }
  EXPECT_EQ(allocator.live(), 0);
}

}  // namespace
