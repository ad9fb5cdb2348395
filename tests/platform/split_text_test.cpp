#include "platform/split_text.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

struct Case {
  std::string text;
  std::string separator;
  Pieces expected;
};

TEST(SplitText, PiecesBetweenSeparators) {
  const Case cases[] = {
      {"", " + ", {}},
      {"A", " + ", {"A"}},
      {"Ctrl + Shift + A", " + ", {"Ctrl", "Shift", "A"}},
      {"A + ", " + ", {"A"}},                 // a separator at the very end adds no piece
      {" + A", " + ", {"", "A"}},
      {"Ctrl +  + A", " + ", {"Ctrl", "", "A"}},
      {"Ctrl + + + A", " + ", {"Ctrl", "+", "A"}},
      {"Ctrl + +", " + ", {"Ctrl", "+"}},
      {"a\r\n\r\nb\r\n", "\r\n", {"a", "", "b"}},  // two separators in a row give an empty piece
      {"\r\n", "\r\n", {""}},
      {"*.vorn", "|", {"*.vorn"}},
      {"a*|b*", "|", {"a*", "b*"}},
      {"|", "|", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(split_text(c.text, c.separator), c.expected) << c.text;
}

TEST(SplitText, NeverMatchesInsideADoubleByteCharacter) {
  // 0x81 0x7C is one character whose trail byte equals '|'.
  const std::string wide_pipe("\x81\x7C", 2);
  EXPECT_EQ(split_text("a" + wide_pipe + "b|c", "|"), (Pieces{"a" + wide_pipe + "b", "c"}));
  // A separator that starts with the trail byte of a character is not matched across it.
  const std::string trail_space("\x81\x20", 2);
  EXPECT_EQ(split_text("x" + trail_space + "+ y", " + "), (Pieces{"x" + trail_space + "+ y"}));
  // Chinese text around a separator splits as usual.
  EXPECT_EQ(split_text("鼠标|键盘", "|"), (Pieces{"鼠标", "键盘"}));
}

}  // namespace
