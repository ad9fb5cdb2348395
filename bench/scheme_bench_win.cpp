// Saving and loading a 100 000-row scheme (about 4 MB of mixed code lines) through
// the real main window, its list and the real files: the time from the button's
// click to the scheme box listing the saved file, and to the list showing the loaded
// rows; meanwhile another thread sends the window a message every 10 ms, and the
// longest gap between two answers is the window's unresponsiveness. The save
// dialog's name is given at once (the dialog's own time is the user's). Prints
// figures only.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/main_form.h"
#include "platform/codepage.h"
#include "platform/win32/form_window.h"
#include "app/script_list_view_win.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_stop_signal.h"
#include "platform/win32/win32_waiter.h"
#include "storage/list_files.h"
#include "storage/scheme_file.h"
#include "storage/scheme_handlers.h"
#include "testkit/qpc_clock_win.h"

namespace {

// The script size for every run; the load counts as done only when the list view shows exactly
// this many items.
constexpr int rows = 100000;

// Answers the save prompt at once with a fixed path, so the timed save excludes any dialog;
// failures are printed rather than shown.
class FixedName : public SchemePrompts {
 public:
  explicit FixedName(std::string path) : path_(std::move(path)) {}
  std::string ask_save_path(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return path_;
  }
  std::string timestamp_name() override { return "dated"; }
  void report_failure(std::string_view message) override { std::printf("FAILED: %s\n", std::string(message).c_str()); }

 private:
  std::string path_;
};

// Cycles six code-line kinds by i % 6, so row 5 is the "输入文本" row that the final check compares.
std::vector<std::string> mixed_code_lines() {
  const std::string kinds[] = {
      R"(["鼠标移动","1024","768",""])",
      R"(["鼠标按键","左键","单击",""])",
      R"(["等待时间","200","毫秒",""])",
      R"(["键盘按键","ENTER","单按",""])",
      R"(["组合按键","Ctrl + Shift + A",""])",
      R"(["输入文本","自动化测试文本 with some ASCII words, 数字 12345",""])",
  };
  std::vector<std::string> lines;
  lines.reserve(rows);
  for (int i = 0; i < rows; ++i) lines.push_back(kinds[i % 6]);
  return lines;
}

// Sends the window WM_NULL every 10 ms from its own thread and keeps the longest
// gap between two answers within the measured span.
class Prober {
 public:
  // The probe thread runs from construction to destruction; start and stop only switch whether
  // gaps are recorded.
  explicit Prober(HWND window)
      : window_(window), thread_([this] {
          double last = now_ms();
          while (!stop_) {
            DWORD_PTR ignored;
            SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
            double now = now_ms();
            // A gap spans one answer to the next, including the 10 ms sleep, so a responsive
            // window shows about 10 ms; a blocked window can push one gap up to the 5000 ms send
            // timeout.
            if (measuring_) longest_ = std::max(longest_.load(), now - last);
            last = now;
            Sleep(10);
          }
        }) {}
  ~Prober() {
    stop_ = true;
    thread_.join();
  }
  void start() {
    longest_ = 0;
    measuring_ = true;
  }
  double stop() {
    Sleep(30);  // the answer that ends the span
    measuring_ = false;
    return longest_;
  }

 private:
  HWND window_;
  std::atomic<bool> stop_{false}, measuring_{false};
  std::atomic<double> longest_{0};
  std::thread thread_;
};

// Dispatches every queued message, then waits at most 1 ms for more, so `done` is tested at least
// about once a millisecond while the window's own handlers keep running.
void pump_until(const std::function<bool()>& done) {
  while (!done()) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    // Testing `done` again here skips a needless wait once the last dispatched message has
    // finished the work.
    if (!done()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  // A folder with a Chinese name tests the path conversion; its parent is removed at the end.
  const fs::path folder = fs::temp_directory_path() / L"scheme-bench" / L"数据";
  fs::create_directories(folder);
  const std::wstring wide = folder.wstring();
  // Copies each wchar_t into a char16_t, which is exact because wchar_t holds UTF-16 units on
  // Windows, then converts to the narrow code-page text that the handlers and file calls take.
  const std::string data = codepage::from_utf16(std::u16string(wide.begin(), wide.end()));

  FormWindow window(main_form(), GetModuleHandleW(nullptr));
  Win32Form form(window);
  ScriptList script;
  ScriptListView view(window, "超级列表框_代码框", script);
  window.show(SW_SHOWNORMAL);
  Win32Files files;
  Win32StopSignal stop;
  Win32Waiter waiter(stop);
  FixedName prompts(data + "\\大方案.vorn");
  SchemeHandlers handlers(form, script, files, waiter, prompts, data);
  handlers.install(form);
  pump_until([] { return true; });
  Sleep(300);

  const std::vector<std::string> lines = mixed_code_lines();
  size_t bytes = 0;
  // Adds 2 bytes per line for a CRLF line end, giving an estimate of the saved file's size.
  for (const std::string& line : lines) bytes += line.size() + 2;
  std::printf("%d rows, %.2f MB\n", rows, static_cast<double>(bytes) / 1e6);

  HWND list = window.control("超级列表框_代码框");
  HWND box = window.control(SchemeControls::List);
  Prober prober(window.handle());
  std::vector<double> saves, loads, save_gaps, load_gaps;
  for (int run = 0; run < 7; ++run) {
    // Each run starts from the same rows and an empty scheme box, so a box count of 1 means this
    // save has listed its file.
    script.replace_with_code_lines(lines);
    SendMessageW(box, CB_RESETCONTENT, 0, 0);
    pump_until([] { return true; });

    prober.start();
    double start = now_ms();
    // The click is posted, not sent, so it runs inside pump_until's dispatch while the clock is
    // already running.
    PostMessageW(window.control(SchemeControls::SaveButton), BM_CLICK, 0, 0);
    pump_until([&] { return SendMessageW(box, CB_GETCOUNT, 0, 0) == 1; });
    // Forces any pending paint, so drawing the updated window counts toward the save time.
    UpdateWindow(window.handle());
    saves.push_back(now_ms() - start);
    save_gaps.push_back(prober.stop());

    script.clear();
    // Waits until the view shows no rows before timing, so reaching `rows` can only come from the
    // load.
    pump_until([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 0; });
    prober.start();
    start = now_ms();
    PostMessageW(window.control(SchemeControls::LoadButton), BM_CLICK, 0, 0);
    pump_until([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == rows; });
    UpdateWindow(list);
    loads.push_back(now_ms() - start);
    load_gaps.push_back(prober.stop());
    std::printf("run %d: save %.1f ms (longest gap %.1f ms), load %.1f ms (longest gap %.1f ms)\n", run, saves.back(),
                save_gaps.back(), loads.back(), load_gaps.back());
  }
  // Where the time goes: each step of a save and a load on its own.
  std::vector<double> content_ms, write_ms, read_ms, split_ms, replace_ms, list_ms;
  // The same file the FixedName prompt saved to.
  const std::string path = data + "\\大方案.vorn";
  for (int run = 0; run < 7; ++run) {
    double t = now_ms();
    std::string bytes_out = scheme_content(script);
    content_ms.push_back(now_ms() - t);
    t = now_ms();
    files.replace_all(path, bytes_out);
    write_ms.push_back(now_ms() - t);
    t = now_ms();
    FileContent read = files.read_all(path);
    read_ms.push_back(now_ms() - t);
    t = now_ms();
    // If the split yields nothing, an empty list replaces the rows, and the final check then
    // prints NO.
    std::vector<std::string> loaded = scheme_code_lines(*read.bytes).value_or(std::vector<std::string>());
    split_ms.push_back(now_ms() - t);
    t = now_ms();
    script.replace_with_code_lines(std::move(loaded));
    replace_ms.push_back(now_ms() - t);
    t = now_ms();
    list_files(files, waiter, data, "*.vorn");
    list_ms.push_back(now_ms() - t);
  }
  // Takes its vector by value, so sorting leaves the recorded order alone; with 7 runs it returns
  // the fourth smallest.
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  auto most = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
  std::printf("save: median %.1f ms, max %.1f ms; longest gap %.1f ms\n", median(saves), most(saves), most(save_gaps));
  std::printf("load: median %.1f ms, max %.1f ms; longest gap %.1f ms\n", median(loads), most(loads), most(load_gaps));
  std::printf("steps (median ms): content %.1f, write %.1f, read %.1f, split %.1f, rows and view %.1f, listing %.1f\n",
              median(content_ms), median(write_ms), median(read_ms), median(split_ms), median(replace_ms),
              median(list_ms));
  std::printf("rows loaded equal rows saved: %s\n", script.row_count() == rows && script.code_line(5) == lines[5] ? "yes" : "NO");

  std::error_code ignored;
  // The error_code form reports a failed removal instead of throwing, so the program still returns
  // 0.
  fs::remove_all(folder.parent_path(), ignored);
  return 0;
}
