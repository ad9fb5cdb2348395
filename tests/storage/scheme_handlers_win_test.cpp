// The scheme buttons on the real main window with the real save dialog, message
// boxes and files, in a folder of their own with a Chinese name. The dialogs are
// answered from another thread with the keyboard, as a person would.
#include "storage/scheme_handlers.h"

#include <windows.h>

#include <dlgs.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <thread>
#include <vector>

#include "platform/codepage.h"
#include "platform/win32/dialog_keys.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_stop_signal.h"
#include "platform/win32/win32_waiter.h"
#include "storage/scheme_file.h"
#include "app/scheme_prompts_win.h"
#include "tests/support/dialog_hand_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/list_view_rows_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/test_main_window_win.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

constexpr std::u16string_view caption = u"键鼠回放助手";

std::u16string u16(const std::string& text) { return codepage::to_utf16(text); }
fs::path path_of(const std::string& text) {
  std::u16string wide = u16(text);
  return fs::path(std::wstring(wide.begin(), wide.end()));
}

// A fresh folder under the temporary directory, removed with everything in it.
struct TempFolder {
  TempFolder() {
    static std::atomic<int> count{0};
    root = fs::temp_directory_path() /
           (L"scheme-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(count++));
    fs::create_directories(root);
    std::wstring wide = (root / L"程序" / L"data").wstring();
    data = codepage::from_utf16(std::u16string(wide.begin(), wide.end()));
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  fs::path root;
  std::string data;  // root\程序\data, as the program's text
};

// Answers the next dialog titled `title` on a thread of its own with `act`.
class DialogHand {
 public:
  DialogHand(std::u16string title, std::function<void(HWND)> act)
      : thread_([this, title = std::move(title), act = std::move(act)] {
          HWND dialog = wait_for_dialog(GetCurrentProcessId(), title);
          if (!dialog) return;
          found_ = true;
          act(dialog);
          closed_ = wait_until_closed(dialog);
        }) {}
  ~DialogHand() { join(); }
  void join() {
    if (thread_.joinable()) thread_.join();
  }
  bool found() const { return found_; }
  bool closed() const { return closed_; }

 private:
  std::atomic<bool> found_{false}, closed_{false};
  std::thread thread_;
};

// Replaces the save dialog's name with `name` and confirms, or cancels when empty.
void answer_save_dialog(HWND dialog, const std::string& name, std::u16string* shown_name = nullptr) {
  if (!wait_until_typing_reaches(dialog)) return;
  if (shown_name) *shown_name = focused_text(dialog);
  if (name.empty()) {
    press_keys({VK_ESCAPE});
    return;
  }
  press_keys({VK_HOME});
  press_keys({VK_SHIFT, VK_END});
  type_text(name);
  press_keys({VK_RETURN});
}

class SchemeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(path_of(folder.data));
    handlers.install(main.form);
  }
  void click(std::string_view button) { SendMessageW(main.control(button), BM_CLICK, 0, 0); }
  void add_rows(const Lines& lines) {
    for (const std::string& line : lines) main.script.add_step("shown", line, ScriptList::AddMode::Append);
  }
  Lines rows() const {
    Lines out;
    for (int i = 0; i < main.script.row_count(); ++i) out.push_back(main.script.code_line(i));
    return out;
  }
  // What the list control shows in its code-line column.
  Lines shown_rows() const {
    Lines out;
    HWND list = main.control("超级列表框_代码框");
    for (int i = 0; i < list_row_count(list); ++i) out.push_back(list_item_text(list, i, 3));
    return out;
  }
  // The scheme box's entries as the control holds them.
  std::vector<std::u16string> entries() const {
    HWND box = main.control(SchemeControls::List);
    std::vector<std::u16string> out;
    for (LRESULT i = 0, n = SendMessageW(box, CB_GETCOUNT, 0, 0); i < n; ++i) {
      std::u16string item(static_cast<size_t>(SendMessageW(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, u'\0');
      SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
      out.emplace_back(item.c_str());
    }
    return out;
  }
  fs::path file(const std::u16string& name) const {
    return path_of(folder.data) / std::wstring(name.begin(), name.end());
  }
  std::string on_disk(const std::u16string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void put(const std::u16string& name, const std::string& bytes) const {
    std::ofstream(file(name), std::ios::binary) << bytes;
  }
  std::vector<std::u16string> names_on_disk() const {
    std::vector<std::u16string> out;
    for (const auto& e : fs::directory_iterator(path_of(folder.data))) {
      std::wstring n = e.path().filename().wstring();
      out.emplace_back(n.begin(), n.end());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  void choose(const std::u16string& name) {
    auto all = entries();
    auto it = std::find(all.begin(), all.end(), name);
    ASSERT_NE(it, all.end());
    main.form.select_index(SchemeControls::List, static_cast<int>(it - all.begin()));
  }

  TempFolder folder;
  TestMainWindow main;
  Win32Files files;
  Win32StopSignal stop;
  Win32Waiter waiter{stop};
  Win32SchemePrompts prompts{main.handle(), "键鼠回放助手"};
  SchemeHandlers handlers{main.form, main.script, files, waiter, prompts, folder.data};
};

const Lines two_rows{R"(["鼠标移动","120","455",""])", R"(["输入文本","你好，世界",""])"};

// Typed into the real dialog: a Chinese name without the extension is saved in the
// data folder, listed, and loads back into the real list.
TEST_F(SchemeWindow, AChineseNameTypedInTheSaveDialogIsSavedListedAndLoaded) {
  add_rows(two_rows);
  std::u16string proposed;
  wchar_t file_type[32] = {};
  DialogHand hand(u"保存文件", [&](HWND dialog) {
    GetWindowTextW(GetDlgItem(dialog, cmb1), file_type, 32);
    answer_save_dialog(dialog, "方案甲", &proposed);
  });
  click(SchemeControls::SaveButton);
  hand.join();
  ASSERT_TRUE(hand.found());
  EXPECT_TRUE(hand.closed());
  EXPECT_EQ(proposed, u"按键.vorn");
  EXPECT_EQ(std::wstring_view(file_type), L"*.vorn");
  EXPECT_EQ(names_on_disk(), std::vector<std::u16string>{u"方案甲.vorn"});
  EXPECT_EQ(on_disk(u"方案甲.vorn"), two_rows[0] + "\r\n" + two_rows[1] + "\r\n");
  EXPECT_EQ(entries(), std::vector<std::u16string>{u"方案甲.vorn"});
  EXPECT_EQ(main.form.selected_text(SchemeControls::List), "方案甲.vorn");

  main.script.clear();
  add_rows({"unsaved"});
  click(SchemeControls::LoadButton);
  EXPECT_EQ(rows(), two_rows);
  EXPECT_TRUE(pump_until([&] { return shown_rows() == two_rows; })) << shown_rows().size();
}

TEST_F(SchemeWindow, TheSaveDialogPutsTheCurrentDirectoryBack) {
  const fs::path before = folder.root;
  fs::current_path(before);
  DialogHand hand(u"保存文件", [&](HWND dialog) { answer_save_dialog(dialog, "kept"); });
  click(SchemeControls::SaveButton);
  hand.join();
  ASSERT_TRUE(hand.found());
  EXPECT_EQ(names_on_disk(), std::vector<std::u16string>{u"kept.vorn"});
  EXPECT_EQ(fs::current_path(), before);
}

// Cancelling still saves, under the local date and time, in the data folder.
TEST_F(SchemeWindow, ACancelledSaveDialogSavesADatedSchemeThatIsListed) {
  add_rows({"A"});
  SYSTEMTIME start;
  GetLocalTime(&start);
  DialogHand hand(u"保存文件", [&](HWND dialog) { answer_save_dialog(dialog, ""); });
  click(SchemeControls::SaveButton);
  hand.join();
  ASSERT_TRUE(hand.found());
  auto names = names_on_disk();
  ASSERT_EQ(names.size(), 1u);
  const std::string name = codepage::from_utf16(names[0]);
  std::smatch parts;
  ASSERT_TRUE(std::regex_match(name, parts, std::regex("(\\d{4})年(\\d\\d)月(\\d\\d)日 (\\d\\d)时(\\d\\d)分(\\d\\d)秒\\.vorn")))
      << name;
  EXPECT_EQ(std::stoi(parts[1]), start.wYear);
  EXPECT_EQ(std::stoi(parts[2]), start.wMonth);
  EXPECT_EQ(on_disk(names[0]), "A\r\n");
  EXPECT_EQ(entries(), names);
}

TEST_F(SchemeWindow, TheDatedNameFollowsTheLocalClock) {
  SYSTEMTIME before, after;
  GetLocalTime(&before);
  const std::string name = prompts.timestamp_name();
  GetLocalTime(&after);
  wchar_t clock[4] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ITIME, clock, 4);
  const bool hours_of_24 = std::wstring_view(clock) == L"1";
  auto expected = [&](const SYSTEMTIME& t) {
    int hour = hours_of_24 ? t.wHour : (t.wHour % 12 == 0 ? 12 : t.wHour % 12);
    char text[64];
    std::snprintf(text, sizeof text, "%04d年%02d月%02d日 %02d时%02d分%02d秒", t.wYear, t.wMonth, t.wDay, hour, t.wMinute,
                  t.wSecond);
    return std::string(text);
  };
  EXPECT_TRUE(name == expected(before) || name == expected(after)) << name;
}

TEST_F(SchemeWindow, ALoadedSchemeFillsTheRealListAndDeleteRemovesIt) {
  put(u"乙.vorn", "A\r\n\r\nB\r\n");
  put(u"甲.vorn", "X\r\n");
  put(u"notes.txt", "");
  fs::create_directory(file(u"folder.vorn"));
  handlers.refresh_scheme_list();
  auto listed = entries();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::u16string>{u"乙.vorn", u"甲.vorn"}));

  choose(u"乙.vorn");
  click(SchemeControls::LoadButton);
  EXPECT_EQ(rows(), (Lines{"A", "", "B"}));
  EXPECT_TRUE(pump_until([&] { return shown_rows() == Lines{"A", "", "B"}; }));

  choose(u"乙.vorn");
  click(SchemeControls::DeleteButton);
  EXPECT_FALSE(fs::exists(file(u"乙.vorn")));
  EXPECT_TRUE(fs::exists(file(u"甲.vorn")));
  EXPECT_EQ(entries(), std::vector<std::u16string>{u"甲.vorn"});
  EXPECT_EQ(main.form.selected_text(SchemeControls::List), "甲.vorn");
  EXPECT_EQ(rows(), (Lines{"A", "", "B"}));  // the loaded script stays
}

// Holds a file open without sharing, as another program writing it would.
class LockedFile {
 public:
  explicit LockedFile(const fs::path& path)
      : handle_(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~LockedFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  bool locked() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// A save over a file another program holds fails: the old bytes stay, and a message
// box names the file.
TEST_F(SchemeWindow, ASaveOverALockedFileKeepsItAndTellsTheUser) {
  put(u"锁定.vorn", "old\r\n");
  add_rows({"new"});
  auto lock = std::make_unique<LockedFile>(file(u"锁定.vorn"));
  ASSERT_TRUE(lock->locked());
  std::u16string told;
  DialogHand dialog(u"保存文件", [&](HWND d) { answer_save_dialog(d, "锁定.vorn"); });
  DialogHand box(std::u16string(caption), [&](HWND b) {
    told = message_box_text(b);
    if (wait_until_typing_reaches(b)) press_keys({VK_RETURN});
  });
  click(SchemeControls::SaveButton);
  dialog.join();
  box.join();
  ASSERT_TRUE(box.found());
  EXPECT_TRUE(box.closed());
  EXPECT_NE(told.find(u"方案没有保存"), std::u16string::npos);
  EXPECT_NE(told.find(u"锁定.vorn"), std::u16string::npos) << codepage::from_utf16(told);
  lock.reset();  // to read what is there
  EXPECT_EQ(on_disk(u"锁定.vorn"), "old\r\n");
  EXPECT_EQ(names_on_disk(), std::vector<std::u16string>{u"锁定.vorn"});
}

TEST_F(SchemeWindow, ALoadOfALockedFileLeavesTheListAndTellsTheUser) {
  put(u"锁定.vorn", "X\r\n");
  handlers.refresh_scheme_list();
  add_rows({"unsaved 1", "unsaved 2"});
  LockedFile lock(file(u"锁定.vorn"));
  ASSERT_TRUE(lock.locked());
  std::u16string told;
  DialogHand box(std::u16string(caption), [&](HWND b) {
    told = message_box_text(b);
    if (wait_until_typing_reaches(b)) press_keys({VK_RETURN});
  });
  click(SchemeControls::LoadButton);
  box.join();
  ASSERT_TRUE(box.found());
  EXPECT_NE(told.find(u"方案没有载入"), std::u16string::npos);
  EXPECT_NE(told.find(u"锁定.vorn"), std::u16string::npos);
  EXPECT_EQ(rows(), (Lines{"unsaved 1", "unsaved 2"}));
}

// What the shell posts to a window that takes dropped files: a global handle holding a
// DROPFILES header and the wide paths, each ended by a nul, with a nul after the last;
// the window gives it back.
HDROP shell_drop(const std::vector<fs::path>& paths) {
  size_t chars = 1;
  for (const fs::path& p : paths) chars += p.wstring().size() + 1;
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  header->pFiles = sizeof(DROPFILES);
  header->pt = {40, 200};
  header->fWide = TRUE;
  auto* names = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(header) + sizeof(DROPFILES));
  for (const fs::path& p : paths) {
    const std::wstring name = p.wstring();
    std::copy(name.begin(), name.end(), names);
    names += name.size() + 1;
  }
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

// A scheme dropped on the window loads as "使用方案" loads; one that cannot be read, or
// more than one file, keeps the list and says so in a message box.
TEST_F(SchemeWindow, AFileDroppedAsTheShellDropsItLoadsAndOneThatCannotBeReadKeepsTheList) {
  EXPECT_TRUE(GetWindowLongW(main.handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  put(u"拖入的方案.vorn", "X\r\n\r\n你好\r\n");
  handlers.refresh_scheme_list();
  add_rows({"unsaved"});
  const Lines dropped{"X", "", "你好"};
  PostMessageW(main.handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(shell_drop({file(u"拖入的方案.vorn")})), 0);
  ASSERT_TRUE(pump_until([&] { return rows() == dropped; })) << rows().size();
  EXPECT_TRUE(pump_until([&] { return shown_rows() == dropped; }));
  EXPECT_EQ(main.form.selected_text(SchemeControls::List), "拖入的方案.vorn");

  struct Case {
    std::string behaviour;
    std::vector<fs::path> paths;
    std::u16string told;
  };
  put(u"另一个.vorn", "Z\r\n");
  LockedFile lock(file(u"拖入的方案.vorn"));
  ASSERT_TRUE(lock.locked());
  const Case cases[] = {
      {"a locked scheme", {file(u"拖入的方案.vorn")}, u"拖入的方案.vorn"},
      {"two schemes", {file(u"另一个.vorn"), file(u"拖入的方案.vorn")}, u"这次拖入了 2 个"},
  };
  for (const Case& c : cases) {
    std::u16string told;
    DialogHand box(std::u16string(caption), [&](HWND b) {
      told = message_box_text(b);
      if (wait_until_typing_reaches(b)) press_keys({VK_RETURN});
    });
    PostMessageW(main.handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(shell_drop(c.paths)), 0);
    EXPECT_TRUE(pump_until([&] { return box.closed(); }, 15s)) << c.behaviour;
    box.join();
    ASSERT_TRUE(box.found()) << c.behaviour;
    EXPECT_NE(told.find(u"方案没有载入，列表没有改动。"), std::u16string::npos) << c.behaviour;
    EXPECT_NE(told.find(c.told), std::u16string::npos) << c.behaviour << ": " << codepage::from_utf16(told);
    EXPECT_EQ(rows(), dropped) << c.behaviour;
    EXPECT_EQ(main.form.selected_text(SchemeControls::List), "拖入的方案.vorn") << c.behaviour;
  }
}

// Dispatches the thread's messages as the program's loops do, offering each key to
// the dialog manager first, until `done` or the limit.
bool pump_with_dialog_keys_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (handle_dialog_key(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  return true;
}

// Ctrl + S on the keyboard, the focus on the list, opens the save dialog as the button
// does, and what is chosen there is saved and listed.
TEST_F(SchemeWindow, CtrlSSavesAsTheButtonDoes) {
  add_rows(two_rows);
  std::u16string proposed;
  DialogHand hand(u"保存文件", [&](HWND dialog) { answer_save_dialog(dialog, "快捷键", &proposed); });
  bring_to_front(main.handle());
  main.form.focus("超级列表框_代码框");
  press_keys({VK_CONTROL, 'S'});
  EXPECT_TRUE(pump_with_dialog_keys_until([&] { return hand.closed(); }, 15s));
  hand.join();
  ASSERT_TRUE(hand.found());
  EXPECT_EQ(proposed, u"按键.vorn");
  EXPECT_EQ(names_on_disk(), std::vector<std::u16string>{u"快捷键.vorn"});
  EXPECT_EQ(on_disk(u"快捷键.vorn"), two_rows[0] + "\r\n" + two_rows[1] + "\r\n");
  EXPECT_EQ(entries(), std::vector<std::u16string>{u"快捷键.vorn"});
}

TEST_F(SchemeWindow, StartUpMakesAMissingDataFolderAndLeavesTheBoxEmpty) {
  fs::remove_all(folder.root / L"程序");
  main.form.set_items(SchemeControls::List, {"stale.vorn"});
  handlers.prepare_data_directory();
  EXPECT_TRUE(fs::is_directory(path_of(folder.data)));
  EXPECT_TRUE(entries().empty());
  EXPECT_EQ(main.form.selected_index(SchemeControls::List), -1);
}

}  // namespace
