#include "script/text_to_int.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::string text;
  int32_t expected;
};

TEST(TextToInt, ReadsBlanksSignAndDigitsLikeTheRunBoxes) {
  const Case cases[] = {
      {"200", 200},
      {"0200", 200},
      {"", 0},
      {"abc", 0},
      {"12abc", 12},
      {"  \t\r\n\v\f42", 42},
      {"-5", -5},
      {"+7", 7},
      {"--5", 0},
      {"- 5", 0},
      {"5 6", 5},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"2147483648", INT32_MIN},       // wraps modulo 2^32, no overflow check
      {"4294967296", 0},
      {"4294967297", 1},
      {"-2147483648", INT32_MIN},
      {"99999999999", 1215752191},     // 99999999999 mod 2^32
  };
  for (const Case& c : cases) EXPECT_EQ(text_to_int(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextToInt, FoldsFullWidthFormsFirst) {
  const Case cases[] = {
      {"２００", 200},           // full-width digits
      {"－５", -5},              // full-width minus
      {"＋３", 3},
      {"　　12", 12},            // ideographic spaces are blanks
      {"1２3", 123},             // mixed widths
      {"１２ａ", 12},
      {"中12", 0},               // other double-byte characters are not blanks
  };
  for (const Case& c : cases) EXPECT_EQ(text_to_int(c.text), c.expected) << c.text;
}

TEST(TextToInt, KeepsATrailByteThatLooksLikeADigitInsideItsCharacter) {
  // 0x81 0x31 is one double-byte character whose trail byte equals '1'.
  EXPECT_EQ(text_to_int(std::string("\x81\x31", 2) + "5"), 0);
  // A lone lead byte at the end is not a character to fold.
  EXPECT_EQ(text_to_int("7\xA3"), 7);
}

}  // namespace
