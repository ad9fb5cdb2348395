// Keeping scripts in the real program: start-up makes the data folder beside it, a
// script composed in the window is saved through the real save dialog, listed,
// loaded back and deleted.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/support/app_driver_win.h"
#include "tests/support/dialog_hand_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/program_data_win.h"

namespace {

namespace fs = std::filesystem;

TEST(SchemeJourney, StartUpMakesTheDataFolderAndSchemesAreSavedLoadedAndDeleted) {
  MissingDataFolder data;
  AppDriver app;
  HWND box = app.control("组合框2方案");
  ASSERT_TRUE(app.wait_until([&] { return fs::is_directory(data.path()); }));
  EXPECT_TRUE(entries(box).empty());
  EXPECT_EQ(app.text("组合框2方案"), "");

  app.click("按钮_加入延迟");
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 1; }));
  const std::string wait_row = app.list_cell(0, 3);

  DWORD process = 0;
  GetWindowThreadProcessId(app.main_window(), &process);
  app.click("按钮5保存本方案");
  HWND dialog = wait_for_dialog(process, u"保存文件");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(wait_until_typing_reaches(dialog));
  EXPECT_EQ(focused_text(dialog), u"按键.vorn");
  press_keys({VK_RETURN});  // the proposed name as it is
  ASSERT_TRUE(app.wait_until([&] { return entries(box) == std::vector<std::wstring>{L"按键.vorn"}; }));
  EXPECT_EQ(names_in(data.path()), std::vector<std::wstring>{L"按键.vorn"});
  EXPECT_EQ(data.read(L"按键.vorn"), wait_row + "\r\n");

  app.click("按钮_加入延迟");
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 2; }));
  app.click("按钮使用方案");
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 1; }));
  EXPECT_EQ(app.list_cell(0, 3), wait_row);

  app.click("按钮删除方案");
  ASSERT_TRUE(app.wait_until([&] { return entries(box).empty(); }));
  EXPECT_TRUE(names_in(data.path()).empty());
  EXPECT_TRUE(app.close());
}

}  // namespace
