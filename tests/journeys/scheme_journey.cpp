// Keeping scripts in the real program: start-up makes the data folder beside it, a
// script composed in the window is saved through the real save dialog, listed,
// loaded back and deleted.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/app_driver_win.h"
#include "tests/support/dialog_hand_win.h"
#include "tests/support/injected_input_win.h"

namespace {

namespace fs = std::filesystem;

fs::path program_folder() {
  std::vector<wchar_t> path(MAX_PATH * 4);
  DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  return fs::path(std::wstring(path.data(), n)).parent_path();
}

// The data folder beside the program, missing for the test; a folder that was there
// (a developer's saved schemes) is set aside and put back afterwards.
class MissingDataFolder {
 public:
  MissingDataFolder() : data_(program_folder() / L"data"), aside_(program_folder() / L"data.kept-by-journey") {
    std::error_code ignored;
    if (fs::exists(data_) && !fs::exists(aside_)) fs::rename(data_, aside_, ignored);
    fs::remove_all(data_, ignored);
  }
  ~MissingDataFolder() {
    std::error_code ignored;
    fs::remove_all(data_, ignored);
    if (fs::exists(aside_)) fs::rename(aside_, data_, ignored);
  }
  const fs::path& path() const { return data_; }

 private:
  fs::path data_, aside_;
};

std::vector<std::wstring> names_in(const fs::path& folder) {
  std::vector<std::wstring> names;
  std::error_code error;
  for (const auto& e : fs::directory_iterator(folder, error)) names.push_back(e.path().filename().wstring());
  return names;
}

std::vector<std::wstring> entries(HWND box) {
  std::vector<std::wstring> out;
  DWORD_PTR n = 0;
  SendMessageTimeoutW(box, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &n);
  for (DWORD_PTR i = 0; i < n; ++i) {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(box, CB_GETLBTEXTLEN, i, 0, SMTO_ABORTIFHUNG, 5000, &length);
    std::wstring item(length + 1, L'\0');
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()), SMTO_ABORTIFHUNG, 5000, &ignored);
    out.emplace_back(item.c_str());
  }
  return out;
}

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
  {
    std::ifstream in(data.path() / L"按键.vorn", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), wait_row + "\r\n");
  }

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
