// Keeping scripts in the real program: start-up makes the data folder beside it, a
// script composed in the window is saved through the real save dialog, listed,
// loaded back and deleted.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/app_driver_win.h"
#include "tests/support/dialog_hand_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/program_data_win.h"
#include "tests/support/script_composer_win.h"

namespace {

namespace fs = std::filesystem;

TEST(SchemeJourney, StartUpMakesTheDataFolderAndSchemesAreSavedLoadedAndDeleted) {
  MissingDataFolder data;
  AppDriver app;
  HWND box = app.control("组合框2方案");
  // The data folder is made while the program starts up, so the check polls until it appears
  // instead of reading it once.
  ASSERT_TRUE(app.wait_until([&] { return fs::is_directory(data.path()); }));
  EXPECT_TRUE(entries(box).empty());
  EXPECT_EQ(app.text("组合框2方案"), "");

  app.click("按钮_加入延迟");
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 1; }));
  // Column 3 holds the row's text as the scheme keeps it; the saved file must later be exactly
  // this line followed by CRLF.
  const std::string wait_row = app.list_cell(0, 3);

  HWND dialog = open_save_dialog(app);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(focused_text(dialog), u"按键.vorn");
  press_keys({VK_RETURN});  // the proposed name as it is
  ASSERT_TRUE(app.wait_until([&] { return entries(box) == std::vector<std::wstring>{L"按键.vorn"}; }));
  EXPECT_EQ(names_in(data.path()), std::vector<std::wstring>{L"按键.vorn"});
  EXPECT_EQ(data.read(L"按键.vorn"), wait_row + "\r\n");

  app.click("按钮_加入延迟");
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 2; }));
  // Loading the saved scheme replaces the list: the two rows become the one row that was saved.
  app.click("按钮使用方案");
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 1; }));
  EXPECT_EQ(app.list_cell(0, 3), wait_row);

  // Deleting removes the entry from the box and the file from the data folder.
  app.click("按钮删除方案");
  ASSERT_TRUE(app.wait_until([&] { return entries(box).empty(); }));
  EXPECT_TRUE(names_in(data.path()).empty());
  EXPECT_TRUE(app.close());
}

TEST(SchemeJourney, AScriptKeptUnderAChineseNameComesBackAfterARestart) {
  MissingDataFolder data;
  auto app = std::make_unique<AppDriver>();
  ScriptComposer compose(*app);
  compose.add_wait("200", 1);
  compose.add_key('A', "A", "单按", 2);
  compose.add_text("你好 world", 3);
  std::vector<std::string> lines;
  // The three rows' texts are kept to compare with the rows loaded after the restart.
  for (int row = 0; row < 3; ++row) lines.push_back(app->list_cell(row, 3));

  HWND dialog = open_save_dialog(*app);
  ASSERT_NE(dialog, nullptr);
  type_text("我的脚本");
  press_keys({VK_RETURN});
  HWND box = app->control("组合框2方案");
  ASSERT_TRUE(app->wait_until([&] { return entries(box).size() == 1; }));
  // Cancelled once: saved all the same, under the date and time.
  dialog = open_save_dialog(*app);
  ASSERT_NE(dialog, nullptr);
  // Escape dismisses the dialog, yet a second entry still appears.
  press_keys({VK_ESCAPE});
  ASSERT_TRUE(app->wait_until([&] { return entries(box).size() == 2; }));
  // Every file but the named one must carry a dated name.
  for (const std::wstring& name : names_in(data.path())) {
    if (name != L"我的脚本.vorn") {
      EXPECT_NE(name.find(L"年"), std::wstring::npos) << "a dated name";
    }
  }

  ASSERT_TRUE(app->close());
  // A fresh driver and composer are bound to the restarted program; the earlier composer still
  // refers to the closed one.
  app = std::make_unique<AppDriver>();
  ScriptComposer again(*app);
  box = app->control("组合框2方案");
  ASSERT_EQ(entries(box).size(), 2u);
  // The person picks the scheme in the box with the arrow keys.
  again.click("组合框2方案");
  ASSERT_TRUE(app->wait_until([&] { return app->focus() != nullptr; }));
  // At most four presses, two down and then up, reach the named entry from either place in the
  // box; each step waits up to 500 ms without asserting, and the check after the loop decides.
  for (int step = 0; step < 4 && app->text("组合框2方案") != "我的脚本.vorn"; ++step) {
    press_keys({step < 2 ? WORD{VK_DOWN} : WORD{VK_UP}});
    app->wait_until([&] { return app->text("组合框2方案") == "我的脚本.vorn"; }, std::chrono::milliseconds(500));
  }
  ASSERT_EQ(app->text("组合框2方案"), "我的脚本.vorn");
  app->click("按钮使用方案");
  ASSERT_TRUE(app->wait_until([&] { return app->list_row_count() == 3; }));
  for (int row = 0; row < 3; ++row) EXPECT_EQ(app->list_cell(row, 3), lines[static_cast<size_t>(row)]);
  EXPECT_TRUE(app->close());
}

}  // namespace
