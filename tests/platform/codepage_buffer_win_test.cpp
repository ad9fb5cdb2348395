// The Win32 conversion into a caller's buffer sizes that buffer by the byte count, so
// what it leaves must be cut to the units actually made.
#include <gtest/gtest.h>

#include "platform/codepage.h"

namespace {

TEST(CodePageBuffer, HoldsExactlyTheConvertedUnits) {
  std::u16string out = u"a longer text held before";
  codepage::to_utf16("键盘 a", out);
  EXPECT_EQ(out, u"键盘 a");
  codepage::to_utf16(std::string("a\x81", 2), out);  // a lead byte without its trail byte
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0], u'a');
  codepage::to_utf16("", out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
