#include "platform/integer_entry.h"

#include <gtest/gtest.h>

namespace {

TEST(IntegerEntry, FocusLossRewritesTheLeadingIntegerInDecimal) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"2000", "2000"},         {"  -12abc", "-12"},      {"+7", "7"},      {"\t\r\n 42", "42"},
      {"0042", "42"},           {"12 34", "12"},          {"-", ""},        {"abc", ""},
      {"", ""},                 {"0", ""},                {"-0", ""},       {"000", ""},
      {"- 5", ""},              {"--5", ""},              {"5-", "5"},      {"１２", ""},  // full-width is not a digit here
  };
  for (auto [text, rewritten] : cases) EXPECT_EQ(integer_entry_text(text), rewritten) << text;
}

TEST(IntegerEntry, ValuesBeyond32BitsAreClampedNotWrapped) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"2147483647", "2147483647"},   {"2147483648", "2147483647"},  {"99999999999", "2147483647"},
      {"-2147483648", "-2147483648"}, {"-2147483649", "-2147483648"}, {"-99999999999", "-2147483648"},
      {"4294967296", "2147483647"},   {"123456789012345678901234567890", "2147483647"},
  };
  for (auto [text, rewritten] : cases) EXPECT_EQ(integer_entry_text(text), rewritten) << text;
}

TEST(IntegerEntry, TypingTakesDigitsMinusAndEditingKeysOnly) {
  for (char32_t c : std::u32string_view(U"0123456789-")) EXPECT_TRUE(digits_only_accepts(c)) << static_cast<int>(c);
  // Backspace, Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, Ctrl+Backspace.
  for (char32_t c : {8, 1, 3, 22, 24, 26, 127}) EXPECT_TRUE(digits_only_accepts(c)) << static_cast<int>(c);
  for (char32_t c : std::u32string_view(U"+ .,aZ/:中１")) EXPECT_FALSE(digits_only_accepts(c)) << static_cast<int>(c);
}

}  // namespace
