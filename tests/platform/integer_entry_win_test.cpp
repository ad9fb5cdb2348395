// The typing rules of the main window's number boxes, with real window messages.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/window_text.h"
#include "tests/support/test_main_window_win.h"

namespace {

constexpr std::string_view count_box = "编辑框3次数";
constexpr std::string_view interval_box = "编辑框间隔毫秒";
constexpr std::string_view wait_box = "编辑框2";
constexpr std::string_view text_box = "编辑框输入文本";

class IntegerEntry : public ::testing::Test {
 protected:
  void SetUp() override { main.form.set_enabled(interval_box, true); }

  HWND box(std::string_view name) { return main.control(name); }

  std::string type_into(std::string_view name, std::u16string_view typed) {
    HWND b = box(name);
    set_window_text(b, "");
    SetFocus(b);
    for (char16_t c : typed) SendMessageW(b, WM_CHAR, c, 1);
    return window_text(b);
  }

  // Puts the text in the box as a paste would (no typing), then moves the focus away.
  std::string leave_with(std::string_view name, std::string_view text) {
    SetFocus(box(name));
    set_window_text(box(name), text);
    SetFocus(box(text_box));
    return window_text(box(name));
  }

  TestMainWindow main;
};

TEST_F(IntegerEntry, TypingKeepsOnlyDigitsAndMinus) {
  for (std::string_view name : {count_box, interval_box, wait_box}) {
    EXPECT_EQ(type_into(name, u"12a-b3.4 +5"), "12-345") << name;
    EXPECT_EQ(type_into(name, u"中文"), "") << name;
  }
}

TEST_F(IntegerEntry, BackspaceStillEdits) {
  EXPECT_EQ(type_into(count_box, u"123\b\b4"), "14");
}

TEST_F(IntegerEntry, OrdinaryEditBoxesTakeAnyTyping) {
  EXPECT_EQ(type_into(text_box, u"a-1 中"), "a-1 中");
}

TEST_F(IntegerEntry, FocusLossRewritesTheClampedInteger) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"  -12abc", "-12"}, {"abc", ""}, {"99999999999", "2147483647"}, {"-99999999999", "-2147483648"},
      {"0", ""},           {"007", "7"}, {"2000", "2000"},             {"", ""},
  };
  for (std::string_view name : {count_box, interval_box})
    for (auto [text, rewritten] : cases) EXPECT_EQ(leave_with(name, text), rewritten) << name << ": " << text;
}

TEST_F(IntegerEntry, TheWaitBoxLimitsTypingOnly) {
  EXPECT_EQ(leave_with(wait_box, "  -12abc"), "  -12abc");
  EXPECT_EQ(leave_with(wait_box, "0"), "0");
}

TEST_F(IntegerEntry, PastedTextIsNotFiltered) {
  std::u16string pasted = u"x1y";
  ASSERT_TRUE(OpenClipboard(main.handle()));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(char16_t));
  std::char_traits<char16_t>::copy(static_cast<char16_t*>(GlobalLock(memory)), pasted.c_str(), pasted.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();

  set_window_text(box(wait_box), "");
  SetFocus(box(wait_box));
  SendMessageW(box(wait_box), WM_PASTE, 0, 0);
  EXPECT_EQ(window_text(box(wait_box)), "x1y");
}

}  // namespace
