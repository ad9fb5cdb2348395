/*
 * Starts the program as a child process, waits for its unowned main window, and drives it from
 * outside by finding controls through their form names and control ids. Each message goes through
 * `send`, so a hung program gives a result of 0 instead of blocking the test. List-view messages
 * that carry pointers use a RemoteBuffer made inside the program's process for each call: the
 * request is written there, the message is sent, and the answer is read back. Every control lookup
 * depends on `main_`, which only the constructor sets.
 */
#include "tests/support/app_driver_win.h"

#include <commctrl.h>

#include <stdexcept>
#include <vector>

#include "app/main_form.h"
#include "platform/codepage.h"
#include "platform/control_id.h"
#include "platform/win32/form_window.h"
#include "tests/support/poll.h"
#include "tests/support/window_search_win.h"

namespace {

constexpr UINT message_timeout_ms = 5000;

// Doubles the buffer while GetModuleFileNameW fills it completely, because a full buffer means the
// path was cut short (260, then 520, and so on). The test program's file name is then swapped for
// keyreplay.exe, keeping the trailing separator.
std::wstring program_path() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n < path.size()) {
      std::wstring self(path.data(), n);
      return self.substr(0, self.find_last_of(L"\\/") + 1) + L"keyreplay.exe";
    }
    path.resize(path.size() * 2);
  }
}

// Sends a message with a time limit, so that a hung program fails the test instead
// of hanging it.
LRESULT send(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Stays 0 when the call times out or the target is hung, so callers see 0 rather than an unset
  // value.
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, message, wparam, lparam, SMTO_ABORTIFHUNG, message_timeout_ms, &result);
  return static_cast<LRESULT>(result);
}

// Memory inside the program, for the list's messages that carry pointers.
class RemoteBuffer {
 public:
  // When VirtualAllocEx fails, `address_` is null and every write and read returns false.
  RemoteBuffer(HANDLE process, size_t size)
      : process_(process), address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {}
  ~RemoteBuffer() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  }
  // Not copyable, so the remote memory is released exactly once.
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  char* address() const { return static_cast<char*>(address_); }
  bool write(size_t offset, const void* data, size_t size) const {
    return address_ && WriteProcessMemory(process_, address() + offset, data, size, nullptr);
  }
  bool read(size_t offset, void* data, size_t size) const {
    return address_ && ReadProcessMemory(process_, address() + offset, data, size, nullptr);
  }

 private:
  HANDLE process_;
  void* address_;
};

}  // namespace

AppDriver::AppDriver(std::chrono::milliseconds limit, const std::wstring& arguments)
    : AppDriver(program_path(), limit, arguments) {}

AppDriver::AppDriver(const std::wstring& path, std::chrono::milliseconds limit, const std::wstring& arguments) {
  // The path is quoted so that spaces in it stay one argument; CreateProcessW may change the
  // command text, so it gets a writable string's buffer.
  std::wstring command = L"\"" + path + L"\"";
  if (!arguments.empty()) command += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_))
    throw std::runtime_error("cannot start keyreplay.exe");
  WaitForInputIdle(process_.hProcess, static_cast<DWORD>(limit.count()));
  // The poll also stops when the process has ended; the `!main_` test turns that case into the
  // same exception.
  if (!wait_until([&] { return (main_ = find_main_window()) != nullptr || !running(); }, limit) || !main_)
    throw std::runtime_error("keyreplay.exe showed no main window");
}

AppDriver::~AppDriver() {
  // Ends a still-running program with exit code 1 and waits up to five seconds; both handles are
  // closed in every case.
  if (running()) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND AppDriver::find_main_window() const {
  return find_shown_window(form_window_class, [&](HWND w) {
    // The main window is a shown form window of this process with no owner, while dialog() picks
    // the form window whose owner is `main_`.
    return process_of(w) == process_.dwProcessId && !GetWindow(w, GW_OWNER);
  });
}

HWND AppDriver::dialog() const {
  return find_shown_window(form_window_class, [&](HWND w) { return GetWindow(w, GW_OWNER) == main_; });
}

HWND AppDriver::dialog_control(HWND dialog, const FormLayout& form, std::string_view name) {
  int index = control_index(form, name);
  return index < 0 ? nullptr : GetDlgItem(dialog, control_id(static_cast<size_t>(index)));
}

HWND AppDriver::control(std::string_view name) const {
  int index = control_index(main_form(), name);
  return index < 0 ? nullptr : GetDlgItem(main_, control_id(static_cast<size_t>(index)));
}

std::string AppDriver::text(std::string_view name) const { return text_of(control(name)); }

std::string AppDriver::text_of(HWND c) const { return codepage::from_utf16(text_by_message(c)); }

bool AppDriver::checked(std::string_view name) const { return send(control(name), BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool AppDriver::enabled(std::string_view name) const { return IsWindowEnabled(control(name)) != FALSE; }
bool AppDriver::visible(std::string_view name) const { return IsWindowVisible(control(name)) != FALSE; }

void AppDriver::click(std::string_view name) { PostMessageW(control(name), BM_CLICK, 0, 0); }

HWND AppDriver::list() const { return control(MainControls::ScriptList); }

int AppDriver::list_row_count() const { return static_cast<int>(send(list(), LVM_GETITEMCOUNT, 0, 0)); }

std::string AppDriver::list_cell(int row, int column) const {
  constexpr size_t chars = 8192;
  // The LVITEMW and an 8192-character text area lie back to back in one remote block, and pszText
  // holds the remote address, so the program writes the text there. The message returns the
  // character count without the nul; zero or less gives an empty string.
  RemoteBuffer remote(process_.hProcess, sizeof(LVITEMW) + chars * sizeof(wchar_t));
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = reinterpret_cast<wchar_t*>(remote.address() + sizeof(LVITEMW));
  item.cchTextMax = static_cast<int>(chars);
  if (!remote.write(0, &item, sizeof(item))) return {};
  auto length = send(list(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote.address()));
  std::u16string text(static_cast<size_t>(length > 0 ? length : 0), u'\0');
  if (!text.empty() && !remote.read(sizeof(LVITEMW), text.data(), text.size() * sizeof(char16_t))) return {};
  return codepage::from_utf16(text);
}

POINT AppDriver::list_row_point(int row) const {
  RemoteBuffer remote(process_.hProcess, sizeof(RECT));
  RECT r{};
  // LVM_GETITEMRECT reads the kind of rectangle from `left`, so LVIR_BOUNDS must be written into
  // the remote block before the message is sent.
  r.left = LVIR_BOUNDS;
  if (!remote.write(0, &r, sizeof(r)) ||
      !send(list(), LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote.address())) ||
      !remote.read(0, &r, sizeof(r)))
    return {-1, -1};
  // 60 pixels in from the row's left edge and halfway down: top 20 and bottom 38 give y = 29, in
  // list client coordinates until ClientToScreen converts them.
  POINT p{r.left + 60, (r.top + r.bottom) / 2};
  ClientToScreen(list(), &p);
  return p;
}

bool AppDriver::to_front() const {
  SetForegroundWindow(main_);
  return wait_until([&] { return GetForegroundWindow() == main_; });
}

bool AppDriver::wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit) const {
  return poll_until(done, limit);
}

bool AppDriver::close(std::chrono::milliseconds limit) {
  // Posted rather than sent, so a close that waits on anything inside the program cannot block the
  // test; success means only that the process ended within the limit.
  PostMessageW(main_, WM_SYSCOMMAND, SC_CLOSE, 0);
  return WaitForSingleObject(process_.hProcess, static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0;
}

bool AppDriver::running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

DWORD AppDriver::exit_code() const {
  // If GetExitCodeProcess fails, this stays STILL_ACTIVE, which is also the code a running process
  // reports.
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

HWND AppDriver::focus() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // The focus is read through the GUI thread info of the main window's thread, because GetFocus
  // only reports windows of the calling thread.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(main_, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

bool AppDriver::wait_for_focus(std::string_view control) const {
  const HWND wanted = this->control(control);
  return wanted && wait_until([&] { return focus() == wanted; });
}
