// The pieces of the scanner that stand alone: token classes, unescaping, and the
// number readings.
#include <gtest/gtest.h>

#include "platform/codepage.h"

#include <cmath>
#include <limits>
#include <string>

#include "json/json_classify.h"
#include "json/json_number_read.h"
#include "json/json_text.h"
#include "json/json_unescape.h"

namespace {

// Keywords must match exactly and are case-sensitive, with no trailing space. A number may end in
// a space. A lone "+" is an Integer and a lone "." is a Real. One '-' after digits makes a Real,
// but two make the token Invalid. Non-ASCII digits and the ideographic space are Invalid.
TEST(JsonClassifyToken, KeywordsNumbersAndTheRest) {
  struct Case {
    std::u16string token;
    JsonTokenClass expected;
  };
  const Case cases[] = {
      {u"null", JsonTokenClass::Null},       {u"true", JsonTokenClass::Boolean},   {u"false", JsonTokenClass::Boolean},
      {u"TRUE", JsonTokenClass::Invalid},    {u"nul", JsonTokenClass::Invalid},    {u"null ", JsonTokenClass::Invalid},
      {u"01", JsonTokenClass::Integer},      {u"+5", JsonTokenClass::Integer},     {u"-3", JsonTokenClass::Integer},
      {u"1 ", JsonTokenClass::Integer},      {u"+", JsonTokenClass::Integer},      {u".5", JsonTokenClass::Real},
      {u"1e5", JsonTokenClass::Real},        {u"1.5E-3", JsonTokenClass::Real},    {u"1-2", JsonTokenClass::Real},
      {u"1 .5", JsonTokenClass::Real},       {u"0x10", JsonTokenClass::Invalid},   {u"1.2.3", JsonTokenClass::Invalid},
      {u"1e5e", JsonTokenClass::Invalid},    {u"1-2-3", JsonTokenClass::Invalid},  {u"NaN", JsonTokenClass::Invalid},
      {u"", JsonTokenClass::Invalid},        {u"e5", JsonTokenClass::Invalid},     {u".", JsonTokenClass::Real},
      {u"..", JsonTokenClass::Invalid},      {u"\u0661", JsonTokenClass::Invalid}, {u"5\u3000", JsonTokenClass::Invalid},
  };
  // The keyword table is fetched once and passed to every call.
  auto keywords = json::keyword_texts();
  for (const Case& c : cases) {
    EXPECT_EQ(json::classify_token(c.token, *keywords), c.expected) << codepage::from_utf16(c.token);
  }
}

struct UnescapeCase {
  std::u16string text;
  bool decode;
  std::u16string expected;
};

TEST(JsonUnescape, ResolvesInPlaceAndNulFillsTheFreedTail) {
  const UnescapeCase cases[] = {
      {uR"(a\\b)", false, uR"(a\b)"},          {uR"(\/\")", false, u"/\""},
      {uR"(\b\t\r\f)", false, u"\b\t\r\f"},    {uR"(x\ny)", false, u"x\r\ny"},
      {uR"(\nx)", false, u"\nx"},              {uR"(x\r\ny)", false, u"x\r\ny"},
      {uR"(\q\x)", false, uR"(\q\x)"},         {uR"(\u0041)", false, uR"(\u0041)"},
      {uR"(\u0041)", true, u"A"},              {uR"(\u9f20!)", true, u"\u9F20!"},
      {uR"(a\u0000b)", true, u"ab"},           {uR"(\u0000\u0000\\)", true, uR"(\)"},
      {uR"(\u005c\\)", true, uR"(\\)"},        {uR"(\u00g1)", true, uR"(\u00g1)"},
      {uR"(\u004)", true, uR"(\u004)"},        {uR"(end\)", false, uR"(end\)"},
      {uR"(\\\\n)", false, uR"(\\n)"},         {u"", false, u""},
  };
  for (const UnescapeCase& c : cases) {
    std::u16string buffer = c.text + u"#";  // a unit past the text that must stay
    // The returned value is the new length in units, counted from the start of the buffer.
    int32_t length = json::unescape_in_place(buffer.data(), static_cast<int32_t>(c.text.size()), c.decode);
    SCOPED_TRACE(codepage::from_utf16(c.text));
    EXPECT_EQ(buffer.substr(0, static_cast<size_t>(length)), c.expected);
    // Every unit freed between the new and the old length must be NUL.
    for (size_t k = static_cast<size_t>(length); k < c.text.size(); ++k) EXPECT_EQ(buffer[k], u'\0') << k;
    EXPECT_EQ(buffer.back(), u'#');
  }
}

// str_to_int takes an optional '-' and then digits up to the first other unit; a leading space or
// '+' gives 0. The value wraps modulo 2^32: 4294967296 gives 0, 4294967297 gives 1, and 2147483648
// gives INT32_MIN.
TEST(JsonNumberRead, PlainDecimalsForIndexesAndStrings) {
  const std::pair<std::u16string, int32_t> cases[] = {
      {u"200", 200}, {u"-5", -5},         {u"12.7", 12}, {u"abc", 0},  {u"", 0},         {u"0", 0},
      {u" 7", 0},    {u"+7", 0},          {u"-", 0},     {u"7x9", 7},  {u"--1", 0},      {u"2147483647", 2147483647},
      {u"4294967296", 0}, {u"4294967297", 1}, {u"2147483648", INT32_MIN}, {u"\uFF11", 0},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(json::str_to_int(text), expected) << codepage::from_utf16(text);
}

// wtoi64 skips leading spaces and accepts '+'. Past the int64 range it clamps to max or min
// instead of wrapping, while 4294967297 keeps its full value.
TEST(JsonNumberRead, IntegerTokensSaturateBeyond64Bits) {
  constexpr int64_t max = std::numeric_limits<int64_t>::max();
  constexpr int64_t min = std::numeric_limits<int64_t>::min();
  const std::pair<std::u16string, int64_t> cases[] = {
      {u"1", 1},
      {u"  +42", 42},
      {u"-3 ", -3},
      {u"01", 1},
      {u"- 5", 0},
      {u"x", 0},
      {u"9223372036854775807", max},
      {u"9223372036854775808", max},
      {u"99999999999999999999", max},
      {u"-9223372036854775808", min},
      {u"-9223372036854775809", min},
      {u"-99999999999999999999", min},
      {u"4294967297", 4294967297},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(json::wtoi64(text), expected) << codepage::from_utf16(text);
}

// read_real accepts a leading space and reads the longest prefix that forms a number, so "1-2",
// "1e" and "1 .5" all give 1. Underflow gives zero with its sign kept, and overflow gives
// ±infinity.
TEST(JsonNumberRead, RealTokens) {
  const std::pair<std::string, double> cases[] = {
      {"2.5", 2.5},  {".5", 0.5},     {"-.5", -0.5},     {"+1.5E-3", 0.0015}, {"1e3", 1000}, {"1-2", 1},
      {"1e", 1},     {"1.", 1},       {" 2", 2},         {"+", 0},            {".", 0},      {"--5", 0},
      {"1 .5", 1},   {"1e-400", 0},   {"-1e-400", -0.0},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(json::read_real(text), expected) << text;
  EXPECT_EQ(json::read_real("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(json::read_real("-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(json::read_real(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(json::read_real("0." + std::string(400, '0') + "1"), 0.0);
}

// The real is cut toward zero and its low 32 bits are kept: 4294967297.0 becomes 1, and
// 2147483648.5 becomes INT32_MIN. Beyond that range the cases fix the results: 1e30 and infinity
// give -1, and -1e30 gives 0.
TEST(JsonNumberRead, TheLow32BitsOfARealTruncatedTowardZero) {
  const std::pair<double, int32_t> cases[] = {
      {2.9, 2},          {-2.9, -2},          {2147483648.5, INT32_MIN},
      {4294967297.0, 1}, {-4294967297.0, -1}, {1e30, -1},
      {-1e30, 0},        {std::numeric_limits<double>::infinity(), -1},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(json::real_to_int32(value), expected) << value;
}

// widen_text stops at the first NUL, even right after a multi-byte character. narrow_text writes
// '?' for a unit the code page lacks, and a null pointer gives "".
TEST(JsonText, ConvertsAtTheBoundaryAndCutsAtNul) {
  std::u16string wide;
  EXPECT_EQ(json::widen_text("鼠标移动", wide), u"鼠标移动");
  EXPECT_EQ(json::widen_text("ab", wide), u"ab");
  EXPECT_EQ(json::widen_text(std::string_view("a\0b", 3), wide), u"a");
  EXPECT_EQ(json::widen_text(std::string_view("鼠\0b", 4), wide), u"鼠");
  EXPECT_EQ(wide, u"鼠");  // the result is the buffer's whole content
  EXPECT_EQ(json::narrow_text(u"键盘 1"), "键盘 1");
  EXPECT_EQ(json::narrow_text(u"a\u0E01"), "a?");
  EXPECT_EQ(json::narrow_text(static_cast<const char16_t*>(nullptr)), "");
}

}  // namespace
