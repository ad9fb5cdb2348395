#include "script/trim_spaces.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TrimSpaces, RemovesAsciiAndFullWidthSpacesAtBothEndsOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"   ", ""},
      {"　　", ""},
      {" 　 　", ""},
      {R"(  ["等待时间","500"]  )", R"(["等待时间","500"])"},
      {"　[\"a\"]　", "[\"a\"]"},
      {" 　x　 ", "x"},
      {"a  b", "a  b"},
      {"a　b", "a　b"},
      {"\tx\t", "\tx\t"},
      {" \r\nx\r\n ", "\r\nx\r\n"},
      {"x", "x"},
      {" 鼠标 ", "鼠标"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(std::string(trim_spaces(in)), out) << in;
}

TEST(TrimSpaces, ATrailByteNeverCountsAsHalfOfAFullWidthSpace) {
  // 0xB0 0xA1 is one character; the 0xA1 after it does not pair with it into a space.
  EXPECT_EQ(std::string(trim_spaces("\xB0\xA1\xA1")), "\xB0\xA1\xA1");
  EXPECT_EQ(std::string(trim_spaces("\xB0\xA1\xA1\xA1")), "\xB0\xA1");
  // A lone lead byte at the very end is kept as a character.
  EXPECT_EQ(std::string(trim_spaces(" \xA1")), "\xA1");
}

}  // namespace
