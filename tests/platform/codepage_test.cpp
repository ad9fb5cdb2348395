#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, ChineseRoundTripsThroughUtf16) {
  const std::string texts[] = {"", "abc", "鼠标移动", "　全角１２", "a+b{ENTER}中文"};
  for (const std::string& t : texts) EXPECT_EQ(codepage::from_utf16(codepage::to_utf16(t)), t) << t;
  EXPECT_EQ(codepage::to_utf16("鼠标"), u"鼠标");
  EXPECT_EQ(codepage::from_utf16(u"键盘"), "键盘");
}

TEST(Codepage, UnrepresentableTextBecomesQuestionMarks) {
  EXPECT_EQ(codepage::from_utf16(u"a\U0001F600b"), "a??b");  // one per UTF-16 unit
  // A lead byte without its trail byte still converts to one unit, never crashes.
  std::u16string cut = codepage::to_utf16(std::string("a\x81", 2));
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[0], u'a');
}

TEST(Codepage, ConversionIntoABufferReplacesWhatItHeld) {
  std::u16string out = u"a longer text held before";
  codepage::to_utf16("键盘 a", out);
  EXPECT_EQ(out, u"键盘 a");
  codepage::to_utf16("", out);
  EXPECT_EQ(out, u"");
}

}  // namespace
