// The caption, the taskbar and Alt + Tab show the program's icon: the form windows'
// class carries the program file's icon at the system's large and small sizes. (This
// test program is linked with the program's resources, app.rc.)
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/test_main_window_win.h"

namespace {

TEST(FormWindowIcon, TheWindowClassCarriesTheProgramsIconLargeAndSmall) {
  TestMainWindow main;
  const struct {
    int index, width_metric;
  } icons[] = {{GCLP_HICON, SM_CXICON}, {GCLP_HICONSM, SM_CXSMICON}};
  for (const auto& icon : icons) {
    SCOPED_TRACE(icon.index);
    auto handle = reinterpret_cast<HICON>(GetClassLongPtrW(main.handle(), icon.index));
    ASSERT_NE(handle, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(handle, &info));
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
    EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(icon.width_metric));
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
}

}  // namespace
