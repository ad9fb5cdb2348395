// The program converts with code page 936 explicitly, so its windows and texts must
// not depend on the system's ANSI code page. The Wine tier runs the window tests a
// second time under another locale; this test proves that run really had another
// code page (the tier names the one it set up in KEYREPLAY_ANSI_CODE_PAGE).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/codepage.h"

namespace {

TEST(AnsiCodePage, IsTheOneThisRunSetUp) {
  const char* expected = std::getenv("KEYREPLAY_ANSI_CODE_PAGE");
  EXPECT_EQ(GetACP(), expected ? std::strtoul(expected, nullptr, 10) : 936u);
}

TEST(AnsiCodePage, ConversionsIgnoreIt) {
  EXPECT_EQ(codepage::to_utf16("执行 ＡＢ"), u"执行 ＡＢ");
  EXPECT_EQ(codepage::from_utf16(u"停止执行"), "停止执行");
}

}  // namespace
