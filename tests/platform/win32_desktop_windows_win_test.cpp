/*
 * Tests Win32DesktopWindows against real top-level windows that the test creates. TitledWindow
 * registers one window class and creates a shown or hidden overlapped window with a button child.
 * It pumps messages so the window appears and destroys it when it goes out of scope. Its id is the
 * HWND as an integer, which is how the tests compare windows reported by Win32DesktopWindows.
 * client_origin gives the screen point of the client area's top-left corner, which every expected
 * DesktopWindow carries. The tests cover search by part of a title, the window under a point, the
 * window in front, and bringing a window forward.
 */
#include "platform/win32/win32_desktop_windows.h"

#include <gtest/gtest.h>

#include "tests/support/message_pump_win.h"

namespace {

// A captioned top-level window of the test's own, with a button inside.
class TitledWindow {
 public:
  // With visible false, WS_VISIBLE is left out, giving a window that searches by title must skip.
  TitledWindow(const wchar_t* title, int x, int y, bool visible = true) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KeyReplayTestTitled";
    RegisterClassW(&wc);  // a second registration fails harmlessly
    window_ = CreateWindowExW(0, wc.lpszClassName, title, WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), x, y,
                              240, 160, nullptr, nullptr, wc.hInstance, nullptr);
    // The button sits inside the client area, so a point over it is over a child control rather
    // than the top-level window itself.
    button_ = CreateWindowExW(0, L"BUTTON", L"ok", WS_CHILD | WS_VISIBLE, 20, 20, 80, 30, window_, nullptr,
                              wc.hInstance, nullptr);
    // Lets the new windows handle their creation messages before the test uses them.
    pump_for(std::chrono::milliseconds(100));
  }
  ~TitledWindow() { DestroyWindow(window_); }
  TitledWindow(const TitledWindow&) = delete;
  TitledWindow& operator=(const TitledWindow&) = delete;

  HWND handle() const { return window_; }
  // Compared with the id fields that Win32DesktopWindows reports.
  uintptr_t id() const { return reinterpret_cast<uintptr_t>(window_); }
  ScreenPoint client_origin() const {
    POINT p{0, 0};
    ClientToScreen(window_, &p);
    return {p.x, p.y};
  }
  // GetWindowRect is in screen coordinates, so the midpoint is on screen too: a rect from 60,80 to
  // 140,110 gives 100,95.
  ScreenPoint button_middle() const {
    RECT r;
    GetWindowRect(button_, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

 private:
  HWND window_ = nullptr;
  HWND button_ = nullptr;
};

TEST(Win32DesktopWindows, FindsAVisibleWindowByAnExactPartOfItsTitleComparedAsCharacters) {
  TitledWindow notes(L"记事本 - 甲方.txt", 60, 60);
  TitledWindow smiling(L"a\U0001F600b 窗口", 120, 90);
  // 丄 is 0x81 0x41 in code page 936: its trail byte is the letter A.
  TitledWindow trail(L"丄zQ", 180, 120);
  TitledWindow hidden(L"隐藏的甲方窗口", 200, 200, false);
  Win32DesktopWindows windows;

  // A part from the middle or end of a title matches; the result carries the id, the whole title
  // and the client origin.
  std::optional<DesktopWindow> found = windows.find_titled("甲方.txt");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, (DesktopWindow{notes.id(), "记事本 - 甲方.txt", notes.client_origin()}));

  // The emoji is outside the code page, so the title comes back with it spelled as {U+1F600}, and
  // a search spells it the same way.
  found = windows.find_titled("{U+1F600}b 窗");
  ASSERT_TRUE(found) << "a character outside the code page, spelled";
  EXPECT_EQ(found->id, smiling.id());
  EXPECT_EQ(found->title, "a{U+1F600}b 窗口");

  // Matching is by whole characters, so "AzQ" in the list below must not match this title even
  // though its first character's trail byte is A.
  EXPECT_EQ(windows.find_titled("丄zQ")->id, trail.id());
  // Each must find nothing: an empty part, a change of case, a byte match across a character, a
  // part only the hidden window's title has, and a doubled space.
  const char* none[] = {"", "甲方.TXT", "AzQ", "隐藏的甲方", "记事本 -  甲方"};
  for (const char* part : none) EXPECT_EQ(windows.find_titled(part), std::nullopt) << part;
}

TEST(Win32DesktopWindows, TellsTheTopLevelWindowUnderAPointAndTheOneInFront) {
  TitledWindow back(L"后面的窗口", 40, 40);
  TitledWindow front(L"前面的窗口", 300, 200);
  bring_to_front(front.handle());
  Win32DesktopWindows windows;

  // A point over a child control still reports the top-level window that holds it.
  std::optional<DesktopWindow> under = windows.at(back.button_middle());
  ASSERT_TRUE(under) << "over a control inside the window";
  EXPECT_EQ(*under, (DesktopWindow{back.id(), "后面的窗口", back.client_origin()}));
  EXPECT_EQ(windows.in_front(), (DesktopWindow{front.id(), "前面的窗口", front.client_origin()}));
}

TEST(Win32DesktopWindows, BringsAWindowToTheFrontRestoringItWhenMinimised) {
  TitledWindow first(L"第一个窗口", 40, 40);
  TitledWindow second(L"第二个窗口", 300, 200);
  Win32DesktopWindows windows;
  // Runs once with the target only behind the other window and once minimised, raising the other
  // window first each time.
  for (bool minimised : {false, true}) {
    bring_to_front(second.handle());
    if (minimised) ShowWindow(first.handle(), SW_MINIMIZE);
    pump_for(std::chrono::milliseconds(100));
    // The window's own thread raises it when it handles its activation.
    windows.bring_to_front(first.id());
    // The window may not be in front at once, so the test waits for is_in_front; once it is, a
    // second call must report success.
    EXPECT_TRUE(pump_until([&] { return windows.is_in_front(first.id()); }, std::chrono::seconds(2))) << minimised;
    EXPECT_TRUE(windows.bring_to_front(first.id())) << minimised;
    EXPECT_EQ(GetForegroundWindow(), first.handle()) << minimised;
    EXPECT_FALSE(IsIconic(first.handle())) << minimised;
    // The origin is read again after the restore and must match the window's own reading.
    EXPECT_EQ(windows.in_front()->client_origin, first.client_origin()) << minimised;
  }
  // In front but covered: a click on it would land on the window over it.
  SetWindowPos(second.handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  pump_for(std::chrono::milliseconds(100));
  // first stays foreground but is covered by second; is_in_front must then be false, so it takes
  // covering into account and not only the foreground.
  ASSERT_EQ(GetForegroundWindow(), first.handle());
  EXPECT_FALSE(windows.is_in_front(first.id()));
  windows.bring_to_front(first.id());
  EXPECT_TRUE(pump_until([&] { return windows.is_in_front(first.id()); }, std::chrono::seconds(2)));
  // The id is kept before the window is destroyed; bringing the destroyed window forward must
  // fail.
  const uintptr_t gone = second.id();
  DestroyWindow(second.handle());
  EXPECT_FALSE(windows.bring_to_front(gone));
}

}  // namespace
