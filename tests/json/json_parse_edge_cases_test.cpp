// Texts through JsonDocument::parse_into, each into a document that already holds the
// line ["前","一","行"], so that a failed parse visibly empties it and an empty text
// visibly keeps it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "json/json_document.h"
#include "json/json_node.h"

namespace {

// An extra path to read after the parse, with the text and integer it must give.
struct Read {
  std::string path;
  std::string text;
  int32_t integer;
};

// One parse_into run: text and option in, then expected error, error position, root kind and the
// reads of [0], [1], [2], plus any paths in `more`.
struct ParseCase {
  std::string name;
  std::string text;
  JsonError error;
  int32_t error_pos;
  JsonKind root_kind;
  std::array<std::string, 3> texts;  // get_text of "[0]", "[1]", "[2]"
  std::array<int32_t, 3> ints;       // get_int of the same paths
  std::vector<Read> more = {};
  bool ignore_bare_scalar = false;
};

// Expected reads of an emptied root or a missing element: empty texts and zeros.
const std::array<std::string, 3> none = {"", "", ""};
const std::array<int32_t, 3> zeros = {0, 0, 0};
const std::string previous_line = R"(["前","一","行"])";

// parse() gives the empty Object root, then previous_line fills it; pos starts at -99, so every
// case also checks that parse_into writes the position, 0 when it succeeds.
void check(const ParseCase& c) {
  SCOPED_TRACE(c.name + ": " + c.text);
  JsonDocument doc;
  ASSERT_TRUE(doc.parse());
  ASSERT_TRUE(doc.parse_into(previous_line));
  JsonError error = JsonError::Ok;
  int32_t pos = -99;
  // The return must be true exactly when the error is Ok; the second argument, u-escape decoding,
  // stays off for every case.
  EXPECT_EQ(doc.parse_into(c.text, false, c.ignore_bare_scalar, &error, &pos), c.error == JsonError::Ok);
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(pos, c.error_pos);
  // Every case, failed or not, leaves a root, since the previous line already made one.
  ASSERT_NE(doc.root(), nullptr);
  EXPECT_EQ(doc.root()->kind, c.root_kind);
  for (int k = 0; k < 3; ++k) {
    std::string path = "[" + std::to_string(k) + "]";
    EXPECT_EQ(doc.get_text(path), c.texts[k]) << path;
    EXPECT_EQ(doc.get_int(path), c.ints[k]) << path;
  }
  for (const Read& r : c.more) {
    EXPECT_EQ(doc.get_text(r.path), r.text) << r.path;
    EXPECT_EQ(doc.get_int(r.path), r.integer) << r.path;
  }
}

// Each scalar keeps its text as written, and get_int converts it: 2.5 truncates to 2, 1e3 gives
// 1000, true gives 1, null and the missing [6] give "" and 0. Large values saturate to 64 bits,
// then the low 32 are read: 99999999999999999999 gives -1, its negative 0, 4294967297 gives 1, and
// 2147483648.5 gives INT32_MIN.
TEST(JsonParse, CodeLinesAndScalarsInArrays) {
  const ParseCase cases[] = {
      {"three strings", R"(["鼠标按键","左键","单击"])", JsonError::Ok, 0, JsonKind::Array, {"鼠标按键", "左键", "单击"}, zeros},
      {"a number stays text", R"(["等待时间","200"])", JsonError::Ok, 0, JsonKind::Array, {"等待时间", "200", ""}, {0, 200, 0}},
      {"mixed kinds", R"([1, 2.5, -3, true, null, "x"])", JsonError::Ok, 0, JsonKind::Array, {"1", "2.5", "-3"},
       {1, 2, -3}, {{"[3]", "true", 1}, {"[4]", "", 0}, {"[5]", "x", 0}, {"[6]", "", 0}}},
      {"keywords", "[true, false, null]", JsonError::Ok, 0, JsonKind::Array, {"true", "false", ""}, {1, 0, 0}},
      {"numbers as written", "[007, 1.50, 1e3]", JsonError::Ok, 0, JsonKind::Array, {"007", "1.50", "1e3"}, {7, 1, 1000}},
      {"odd numbers", "[.5, 1-2, +5]", JsonError::Ok, 0, JsonKind::Array, {".5", "1-2", "+5"}, {0, 1, 5}},
      {"beyond 64 bits saturates", "[99999999999999999999, -99999999999999999999, 2147483648.5]", JsonError::Ok, 0,
       JsonKind::Array, {"99999999999999999999", "-99999999999999999999", "2147483648.5"}, {-1, 0, INT32_MIN}},
      {"low 32 bits of a 64-bit integer", "[4294967297, -2.9, 2.9]", JsonError::Ok, 0, JsonKind::Array,
       {"4294967297", "-2.9", "2.9"}, {1, -2, 2}},
      {"empty string", R"([""])", JsonError::Ok, 0, JsonKind::Array, none, zeros},
      {"single quotes", "['a','b']", JsonError::Ok, 0, JsonKind::Array, {"a", "b", ""}, zeros},
      {"the other quote inside quotes", R"(["it's",'say "x"'])", JsonError::Ok, 0, JsonKind::Array,
       {"it's", "say \"x\"", ""}, zeros},
      {"paired inner quotes come back", R"(["say "hi" now"])", JsonError::Ok, 0, JsonKind::Array,
       {"say \"hi\" now", "", ""}, zeros},
      {"escaped quote", R"(["a\"b"])", JsonError::Ok, 0, JsonKind::Array, {"a\"b", "", ""}, zeros},
      {"typed path gets a tab", R"(["C:\temp"])", JsonError::Ok, 0, JsonKind::Array, {"C:\temp", "", ""}, zeros},
      {"newline escape is CR LF", R"(["a\nb"])", JsonError::Ok, 0, JsonKind::Array, {"a\r\nb", "", ""}, zeros},
      {"CR LF escapes stay CR LF", R"(["a\r\nb"])", JsonError::Ok, 0, JsonKind::Array, {"a\r\nb", "", ""}, zeros},
      {"u escape kept as written", R"(["a\u0041"])", JsonError::Ok, 0, JsonKind::Array, {"a\\u0041", "", ""}, zeros},
      {"doubled comma skipped", "[1,,2]", JsonError::Ok, 0, JsonKind::Array, {"1", "2", ""}, {1, 2, 0}},
      {"lone comma", "[,]", JsonError::Ok, 0, JsonKind::Array, none, zeros},
      {"scalar after a nested array", "[[1] 2]", JsonError::Ok, 0, JsonKind::Array, {"", "2", ""}, {0, 2, 0},
       {{"[0][0]", "1", 1}}},
      {"object in an array", R"([{"a":1},2])", JsonError::Ok, 0, JsonKind::Array, {"", "2", ""}, {0, 2, 0},
       {{"[0].a", "1", 1}}},
      {"space inside a token", "[1 2]", JsonError::Ok, 0, JsonKind::Array, {"1 ", "", ""}, {1, 0, 0}},
      {"second array continues the first", "[1][2]", JsonError::Ok, 0, JsonKind::Array, {"1", "2", ""}, {1, 2, 0}},
      {"nothing but blanks", "  \t ", JsonError::Ok, 0, JsonKind::Array, none, zeros},
  };
  // Each case runs in a document of its own, so no case sees another's values.
  for (const ParseCase& c : cases) check(c);
}

// Names may be quoted, single-quoted or bare; [0] indexes members in order; a repeated name keeps
// the last value; [0].b[1] mixes index and name steps; a later object replaces an earlier array as
// the root.
TEST(JsonParse, Objects) {
  // Member a with text "1" and integer 1, expected by most cases.
  const std::vector<Read> a_is_1 = {{"a", "1", 1}};
  const ParseCase cases[] = {
      {"quoted name", R"({"a":1})", JsonError::Ok, 0, JsonKind::Object, {"1", "", ""}, {1, 0, 0}, a_is_1},
      {"bare name", "{a:1}", JsonError::Ok, 0, JsonKind::Object, {"1", "", ""}, {1, 0, 0}, a_is_1},
      {"single-quoted name", "{'a':1}", JsonError::Ok, 0, JsonKind::Object, {"1", "", ""}, {1, 0, 0}, a_is_1},
      {"repeated name keeps the last", R"({"a":1,"a":2})", JsonError::Ok, 0, JsonKind::Object, {"2", "", ""},
       {2, 0, 0}, {{"a", "2", 2}}},
      {"trailing comma", R"({"a":1,})", JsonError::Ok, 0, JsonKind::Object, {"1", "", ""}, {1, 0, 0}, a_is_1},
      {"nested", R"({"a":{"b":[1,"x"]}})", JsonError::Ok, 0, JsonKind::Object, none, zeros,
       {{"a.b[0]", "1", 1}, {"a.b[1]", "x", 0}, {"[0].b[1]", "x", 0}}},
      {"object replaces the array", R"([1]{"a":2})", JsonError::Ok, 0, JsonKind::Object, {"2", "", ""}, {2, 0, 0},
       {{"a", "2", 2}}},
      {"a member after a nested container needs no comma", R"({"a":[1] "b":2})", JsonError::Ok, 0,
       JsonKind::Object, {"", "2", ""}, {0, 2, 0}, {{"b", "2", 2}}},
  };
  for (const ParseCase& c : cases) check(c);
}

// A string or number at the very start becomes the root, of kind String or Integer, read with the
// empty path; a leading space or a bare word fails with BadValue and leaves the previous Array
// root emptied. In "x"[1]"x" the span from the first quote to the last becomes one string.
TEST(JsonParse, StandaloneValues) {
  const ParseCase cases[] = {
      {"bare word", "abc", JsonError::BadValue, 0, JsonKind::Array, none, zeros},
      {"string", R"("abc")", JsonError::Ok, 0, JsonKind::String, none, zeros, {{"", "abc", 0}}},
      {"string after a space", R"( "abc")", JsonError::BadValue, 0, JsonKind::Array, none, zeros},
      {"number", "42", JsonError::Ok, 0, JsonKind::Integer, none, zeros, {{"", "42", 42}}},
      {"escaped quote in a standalone string", R"("a\"b")", JsonError::Ok, 0, JsonKind::String, none, zeros,
       {{"", "a\"b", 0}}},
      {"text after an object", R"({"a":1}x)", JsonError::BadValue, 0, JsonKind::Object, none, zeros},
      {"string, array, same string again", R"("x"[1]"x")", JsonError::Ok, 0, JsonKind::String, none, zeros,
       {{"", "x\"[1]\"x", 0}}},
      {"string, array, string, then a bad array", R"("a"[1]"[}")", JsonError::OpenQuote, 8, JsonKind::Array, none,
       zeros},
  };
  for (const ParseCase& c : cases) check(c);
}

// Each failure except the empty text empties the root, which takes the kind of the text's outer
// container. Unclosed positions are the text length plus one: "[" gives 2, ["a" gives 5, {"a":1
// gives 7.
TEST(JsonParse, Failures) {
  const std::array<std::string, 3> previous = {"前", "一", "行"};
  const ParseCase cases[] = {
      {"empty text keeps the previous line", "", JsonError::NothingToParse, 0, JsonKind::Array, previous, zeros},
      {"comma between inner quotes", R"(["say "h,i" now"])", JsonError::BadValue, 1, JsonKind::Array, none, zeros},
      {"space between inner quotes", R"(["say "h i" now"])", JsonError::BadValue, 1, JsonKind::Array, none, zeros},
      {"two strings without a comma", R"(["a" "b"])", JsonError::BadValue, 1, JsonKind::Array, none, zeros},
      {"backslash before the closing quote", R"(["abc\"])", JsonError::OpenQuote, 1, JsonKind::Array, none, zeros},
      {"doubled comma in an object", R"({"a":1,,"b":2})", JsonError::BadValue, 0, JsonKind::Object, none, zeros},
      {"lone comma in an object", "{,}", JsonError::BadValue, 0, JsonKind::Object, none, zeros},
      {"adjacent nested arrays", "[[1][2]]", JsonError::BadMember, 4, JsonKind::Array, none, zeros},
      {"container as a name", "{[1]}", JsonError::BadMember, 1, JsonKind::Object, none, zeros},
      {"container after a name", R"({"a"[1]})", JsonError::BadMember, 4, JsonKind::Object, none, zeros},
      {"bracket inside a token", "[1[2]]", JsonError::BadValue, 1, JsonKind::Array, none, zeros},
      {"empty name", R"({"":1})", JsonError::BadMember, 3, JsonKind::Object, none, zeros},
      {"quote after an unquoted name", R"({ab"c":1})", JsonError::BadMember, 4, JsonKind::Object, none, zeros},
      {"name without a colon", R"({"a" 1})", JsonError::BadMember, 5, JsonKind::Object, none, zeros},
      {"name and colon without a value", R"({"a":})", JsonError::BadValue, 5, JsonKind::Object, none, zeros},
      {"name alone", R"({"a"})", JsonError::BadValue, 0, JsonKind::Object, none, zeros},
      {"value with a colon", R"({"t":a:b})", JsonError::BadValue, 5, JsonKind::Object, none, zeros},
      {"unclosed array", R"(["a")", JsonError::Unclosed, 5, JsonKind::Array, none, zeros},
      {"lone bracket", "[", JsonError::Unclosed, 2, JsonKind::Array, none, zeros},
      {"unclosed object", R"({"a":1)", JsonError::Unclosed, 7, JsonKind::Object, none, zeros},
      {"unclosed quote", R"(["a])", JsonError::OpenQuote, 1, JsonKind::Array, none, zeros},
      {"unclosed quote in a member value", R"({"a":"x)", JsonError::OpenQuote, 2, JsonKind::Object, none, zeros},
      {"unclosed quote of a name", R"({")", JsonError::OpenQuote, 0, JsonKind::Object, none, zeros},
      {"upper-case keyword", "[TRUE]", JsonError::BadValue, 1, JsonKind::Array, none, zeros},
      {"not a number", "[NaN]", JsonError::BadValue, 1, JsonKind::Array, none, zeros},
      {"hexadecimal", "[0x10]", JsonError::BadValue, 1, JsonKind::Array, none, zeros},
      {"two points", "[1, 1.2.3]", JsonError::BadValue, 4, JsonKind::Array, none, zeros},
      {"quote left open by the last token", "[1, 'a]", JsonError::OpenQuote, 4, JsonKind::Array, none, zeros},
  };
  for (const ParseCase& c : cases) check(c);
}

// A backslash escape that would reach past the end of the text ends the token there:
// BadValue at the token's start (the name's start for a name).
TEST(JsonParse, EscapeAtTheEndNeverRunsPastTheText) {
  const ParseCase cases[] = {
      {"backslash last in a string", R"(["a\)", JsonError::BadValue, 1, JsonKind::Array, none, zeros},
      {"backslash last, unquoted", R"([a\)", JsonError::BadValue, 1, JsonKind::Array, none, zeros},
      {"short u escape", R"(["a\u12)", JsonError::BadValue, 1, JsonKind::Array, none, zeros},
      {"backslash last in a name", R"({"a\)", JsonError::BadValue, 2, JsonKind::Object, none, zeros},
      {"backslash last in a member value", R"({"a":"b\)", JsonError::BadValue, 5, JsonKind::Object, none, zeros},
      {"u escape ending exactly at the end", R"(["\u1234)", JsonError::OpenQuote, 1, JsonKind::Array, none, zeros},
      {"standalone text ending in a backslash", R"("abc\)", JsonError::BadValue, 0, JsonKind::Array, none, zeros},
  };
  for (const ParseCase& c : cases) check(c);
}

// With ignore_bare_scalar a value outside any container is skipped; what is inside
// parses as usual, errors at the same positions.
TEST(JsonParse, SkippedStandaloneValues) {
  // Each case sets ignore_bare_scalar as its last field; the skipped word before [1] leaves that
  // array as the root, and a word alone leaves the previous array emptied with Ok.
  const ParseCase cases[] = {
      {"word before an array", "abc[1]", JsonError::Ok, 0, JsonKind::Array, {"1", "", ""}, {1, 0, 0}, {}, true},
      {"word alone", "abc", JsonError::Ok, 0, JsonKind::Array, none, zeros, {}, true},
      // The empty token is no string even when the text's first unit is a quote.
      {"quote, then a lone comma in an object", R"("{,})", JsonError::BadValue, 0, JsonKind::Object, none, zeros, {},
       true},
      {"quote, then a doubled comma in an array", R"('[1,,2])", JsonError::Ok, 0, JsonKind::Array, {"1", "2", ""},
       {1, 2, 0}, {}, true},
  };
  for (const ParseCase& c : cases) check(c);
}

}  // namespace
