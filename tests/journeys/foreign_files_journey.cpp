// Scheme files the program did not write, or must not touch: a script saved by
// Notepad in UTF-8 loads as its rows, a file too large to hold is refused with the
// unsaved script kept, and a read-only scheme survives "删除方案".
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/app_driver_win.h"
#include "tests/support/dialog_hand_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/program_config_win.h"
#include "tests/support/program_data_win.h"

namespace {

const std::string wait_line = R"(["等待时间","1","毫秒",""])";
const std::string key_line = R"(["键盘按键","A","单按",""])";

// The rows above as Notepad saves them: UTF-8, no byte-order mark, LF alone.
const std::string notepad_utf8 =
    "[\"\xE7\xAD\x89\xE5\xBE\x85\xE6\x97\xB6\xE9\x97\xB4\",\"1\",\"\xE6\xAF\xAB\xE7\xA7\x92\",\"\"]\n"
    "[\"\xE9\x94\xAE\xE7\x9B\x98\xE6\x8C\x89\xE9\x94\xAE\",\"A\",\"\xE5\x8D\x95\xE6\x8C\x89\",\"\"]\n";

// Picks the scheme in the box by its name, as a person choosing it in the list.
void choose(AppDriver& app, const std::wstring& name) {
  HWND box = app.control("组合框2方案");
  std::vector<std::wstring> names = entries(box);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) SendMessageW(box, CB_SETCURSEL, i, 0);
}

// The message box the program shows, its text; closed with Enter.
std::u16string told(AppDriver& app) {
  HWND box = wait_for_dialog(app.process_id(), u"键鼠回放助手");
  if (!box) return {};
  std::u16string text = message_box_text(box);
  press_keys({VK_RETURN});
  wait_until_closed(box);
  return text;
}

TEST(ForeignFilesJourney, ANotepadUtf8SchemeLoadsAsItsRows) {
  MissingDataFolder data;
  ProgramConfig first_start;
  data.write(L"记事本.vorn", notepad_utf8);
  AppDriver app;
  choose(app, L"记事本.vorn");
  app.click("按钮使用方案");
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 2; }));
  EXPECT_EQ(app.list_cell(0, 3), wait_line);
  EXPECT_EQ(app.list_cell(1, 3), key_line);
  EXPECT_TRUE(app.close());
}

TEST(ForeignFilesJourney, AFileTooLargeToHoldIsRefusedAndTheScriptKept) {
  MissingDataFolder data;
  ProgramConfig first_start;
  data.write(L"大.vorn", "");
  {
    HANDLE file = CreateFileW((data.path() / L"大.vorn").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size{};
    size.QuadPart = 300ll << 20;  // a sparse file: its holes read as NUL bytes
    SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
    ASSERT_TRUE(SetEndOfFile(file));
    CloseHandle(file);
  }
  data.write(L"空行.vorn", std::string(1'000'001, '\n'));
  AppDriver app;
  app.click("按钮_加入延迟");
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 1; }));
  for (const wchar_t* name : {L"大.vorn", L"空行.vorn"}) {
    choose(app, name);
    app.click("按钮使用方案");
    std::u16string text = told(app);
    EXPECT_NE(text.find(u"方案没有载入"), std::u16string::npos) << text.size();
    EXPECT_NE(text.find(u"容纳不下"), std::u16string::npos);
    EXPECT_EQ(app.list_row_count(), 1) << "the unsaved script is kept";
  }
  EXPECT_TRUE(app.close());
  EXPECT_EQ(app.exit_code(), 0u);
}

TEST(ForeignFilesJourney, AReadOnlySchemeSurvivesDeleteAndSaysSo) {
  MissingDataFolder data;
  ProgramConfig first_start;
  data.write(L"只读.vorn", wait_line + "\r\n");
  SetFileAttributesW((data.path() / L"只读.vorn").c_str(), FILE_ATTRIBUTE_READONLY);
  AppDriver app;
  choose(app, L"只读.vorn");
  app.click("按钮删除方案");
  std::u16string text = told(app);
  EXPECT_NE(text.find(u"方案没有删除"), std::u16string::npos);
  EXPECT_NE(text.find(u"只读.vorn"), std::u16string::npos) << "naming the file";
  EXPECT_EQ(data.read(L"只读.vorn"), wait_line + "\r\n");
  EXPECT_EQ(entries(app.control("组合框2方案")), std::vector<std::wstring>{L"只读.vorn"});
  SetFileAttributesW((data.path() / L"只读.vorn").c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(app.close());
}

}  // namespace
