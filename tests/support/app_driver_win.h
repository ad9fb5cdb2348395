#pragma once
// Drives the real program from another process, as a user would: starts
// keyreplay.exe (from the directory of the running test program), finds its main
// window and its controls by their form names, clicks, reads texts and the script
// list's rows, and closes it.
//
//   AppDriver app;                         // started, main window up (or throws)
//   app.click("按钮_加入延迟");
//   app.wait_until([&] { return app.list_row_count() == 1; });
//   EXPECT_EQ(app.list_cell(0, 3), R"(["等待时间","200","毫秒",""])");
//   EXPECT_TRUE(app.close());              // the process has ended
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/form_layout.h"

class AppDriver {
 public:
  // Throws std::runtime_error when the program does not start or shows no main
  // window within the limit. `arguments` follow the program's name on its command line.
  explicit AppDriver(std::chrono::milliseconds limit = std::chrono::seconds(20), const std::wstring& arguments = {});
  // The same with the program at `program` (an unpacked release, say).
  explicit AppDriver(const std::wstring& program, std::chrono::milliseconds limit = std::chrono::seconds(20),
                     const std::wstring& arguments = {});
  // Ends the program if it still runs.
  ~AppDriver();
  AppDriver(const AppDriver&) = delete;
  AppDriver& operator=(const AppDriver&) = delete;

  HWND main_window() const { return main_; }
  DWORD process_id() const { return process_.dwProcessId; }
  // Null when the main form has no windowed control of that name.
  HWND control(std::string_view name) const;

  std::string text(std::string_view control) const;
  // Any window's text, read across the process boundary.
  std::string text_of(HWND window) const;
  // The program's dialog shown over its main window (code edit, hotkey); null when
  // none is up.
  HWND dialog() const;
  // A control of a dialog built from `form`.
  static HWND dialog_control(HWND dialog, const FormLayout& form, std::string_view name);
  bool checked(std::string_view control) const;
  bool enabled(std::string_view control) const;
  bool visible(std::string_view control) const;
  // The program's window with the keyboard focus, for waiting until a click has
  // moved the focus before keys are pressed there.
  HWND focus() const;
  // True once the control has the focus, within the limit.
  bool wait_for_focus(std::string_view control) const;

  // Clicks a button, check box or radio button without waiting for its handler
  // (which may run for long, as a run does).
  void click(std::string_view control);

  // The script list, read across the process boundary.
  int list_row_count() const;
  std::string list_cell(int row, int column) const;
  // A point inside a row, on its code-line column, in screen coordinates, for
  // injected clicks; -1, -1 when the row is not there.
  POINT list_row_point(int row) const;

  // Makes the main window the foreground window; true once it is, within a few seconds.
  bool to_front() const;

  // Polls `done` every few milliseconds; false when the limit passed first.
  bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) const;

  // Closes the main window as its close box does; true when the process then ended
  // within the limit (its exit code is then exit_code()).
  bool close(std::chrono::milliseconds limit = std::chrono::seconds(10));
  bool running() const;
  DWORD exit_code() const;

 private:
  HWND find_main_window() const;
  HWND list() const;

  PROCESS_INFORMATION process_{};
  HWND main_ = nullptr;
};
