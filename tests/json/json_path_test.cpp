// Splitting paths and following them from the root with get_text and get_int.
#include "json/json_path.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

#include <string>
#include <vector>

#include "json/json_document.h"
#include "json/json_text.h"

namespace {

// A segment list written as text: names as they are, indexes as #k.
std::string split(std::u16string_view path) {
  // Each call to next fills segment with the following name or index and returns false once the
  // path is used up. The pieces are joined by single spaces, so "a[2].c" gives "a #2 c".
  JsonPath splitter(path);
  PathSegment segment;
  std::string out;
  while (splitter.next(segment)) {
    if (!out.empty()) out += " ";
    // Indexes are written as #k so that a name made of digits stays distinguishable: "[0" gives
    // the name "0", not "#0".
    out += segment.is_index ? "#" + std::to_string(segment.index) : codepage::from_utf16(segment.name);
  }
  return out;
}

// The cases fix these splitting rules. Empty names between dots are dropped. Text before a stray
// "]" is lost. An empty, signed, spaced or non-digit index reads as #-1 or #0, as listed. A
// backslash keeps the next dot, bracket or backslash inside a name, and is kept itself before any
// other unit or at the end.
TEST(JsonPath, SplitsIntoNamesAndIndexes) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"[0]", "#0"},         {u"a.b", "a b"},        {u"a[2].c", "a #2 c"},   {u"[1][0]", "#1 #0"},
      {u"", ""},              {u"..a", "a"},          {u"a..", "a"},           {u"[1.5]", "1 #1"},
      {u"a]b", "b"},          {u"[0", "0"},           {u"[]", "#-1"},          {u"[-1]", "#-1"},
      {u"[ 0 ]", "#0"},       {u"[+3]", "#0"},        {u"[x]", "#0"},          {uR"(a\.b)", "a.b"},
      {uR"(a\[0\])", "a[0]"}, {uR"(a\\b)", R"(a\b)"}, {uR"(a\xb)", R"(a\xb)"}, {uR"(a\)", R"(a\)"},
      {u"[1]x]", "#1 #1"},    {u"键.值", "键 值"},
  };
  // The path is streamed on failure so the failing case can be found.
  for (const auto& [path, expected] : cases) EXPECT_EQ(split(path), expected) << codepage::from_utf16(path);
}

// One read: the JSON text, the path into it, and what get_text and get_int must return there.
struct PathRead {
  std::string document;
  std::string path;
  std::string text;
  int32_t integer;
};

TEST(JsonPathReads, FollowThePathFromTheRoot) {
  const std::string move = R"(["鼠标移动","100","200"])";
  const std::string button = R"(["鼠标按键","左键","单击"])";
  const std::string object = R"({"a":5,"b":"x"})";
  // An index also walks the members of an object in order: [0] of {"a":5,"b":"x"} reads "5". A
  // missing member, an out-of-range index, null, a container, or an index into a scalar reads as
  // "" and 0. get_int takes the leading decimal of the text, so "12.7" gives 12 and "abc" gives 0.
  // "[ 1 ]" and "[+1]" reach element 0, because those indexes split to #0.
  const PathRead cases[] = {
      {move, "[0]", "鼠标移动", 0},
      {move, "[1]", "100", 100},
      {move, "[2]", "200", 200},
      {button, "[2]", "单击", 0},
      {button, "[3]", "", 0},
      {button, "[1]", "左键", 0},
      {object, "[0]", "5", 5},
      {object, "[1]", "x", 0},
      {object, "b", "x", 0},
      {object, "[2]", "", 0},
      {object, "c", "", 0},
      {object, "a[0]", "", 0},
      {move, "", "", 0},
      {move, "[]", "", 0},
      {move, "[-1]", "", 0},
      {move, "[ 1 ]", "鼠标移动", 0},
      {move, "[+1]", "鼠标移动", 0},
      {move, "a", "", 0},
      {R"({"a.b":1,"a":{"b":2}})", R"(a\.b)", "1", 1},
      {R"({"a.b":1,"a":{"b":2}})", "a.b", "2", 2},
      {R"({"0":"zero"})", "[0", "zero", 0},
      {R"({"0":"zero"})", "[0]", "zero", 0},
      {"[2147483648.5]", "[0]", "2147483648.5", INT32_MIN},
      {R"(["12.7","-5","abc",""])", "[0]", "12.7", 12},
      {R"(["12.7","-5","abc",""])", "[1]", "-5", -5},
      {R"(["12.7","-5","abc",""])", "[2]", "abc", 0},
      {R"(["12.7","-5","abc",""])", "[3]", "", 0},
      {"[null, true, [1], {}]", "[0]", "", 0},
      {"[null, true, [1], {}]", "[1]", "true", 1},
      {"[null, true, [1], {}]", "[2]", "", 0},
      {"[null, true, [1], {}]", "[3]", "", 0},
      {R"("text")", "", "text", 0},
      {R"("text")", "[0]", "", 0},
      {"[[0,[1,[2,\"deep\"]]]]", "[0][1][1][1]", "deep", 0},
  };
  for (const PathRead& c : cases) {
    // A fresh document for each case, so nothing from an earlier parse can answer.
    JsonDocument doc;
    ASSERT_TRUE(doc.parse(c.document)) << c.document;
    EXPECT_EQ(doc.get_text(c.path), c.text) << c.document << " at " << c.path;
    EXPECT_EQ(doc.get_int(c.path), c.integer) << c.document << " at " << c.path;
  }
}

// Before any parse there is no root. A parse that fails also leaves every read empty and zero.
TEST(JsonPathReads, ADocumentWithoutRootOrWithAFailedLineReadsNothing) {
  JsonDocument doc;
  for (const char* path : {"", "[0]", "a"}) {
    EXPECT_EQ(doc.get_text(path), "");
    EXPECT_EQ(doc.get_int(path), 0);
  }
  ASSERT_FALSE(doc.parse(R"(["鼠标移动","1",)"));
  for (const char* path : {"", "[0]", "[1]"}) {
    EXPECT_EQ(doc.get_text(path), "");
    EXPECT_EQ(doc.get_int(path), 0);
  }
}

}  // namespace
