#include "tests/support/dialog_hand_win.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

struct Search {
  DWORD process;
  std::u16string_view title;
  HWND found;
};

// By message, which reaches a control of another process too (GetWindowText does not).
std::u16string text_of(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return {};
  std::u16string text(length + 1, u'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                      &copied);
  text.resize(copied < text.size() ? copied : 0);
  return text;
}

BOOL CALLBACK match_dialog(HWND window, LPARAM search) {
  auto& s = *reinterpret_cast<Search*>(search);
  wchar_t cls[16] = {};
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  GetClassNameW(window, cls, 16);
  if (owner == s.process && std::wstring_view(cls) == L"#32770" && IsWindowVisible(window) && text_of(window) == s.title) {
    s.found = window;
    return FALSE;
  }
  return TRUE;
}

template <class Done>
bool poll(Done done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

HWND focus_of(HWND dialog) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) return nullptr;
  return info.hwndFocus && IsChild(dialog, info.hwndFocus) ? info.hwndFocus : nullptr;
}

}  // namespace

HWND wait_for_dialog(DWORD process, std::u16string_view title, std::chrono::milliseconds limit) {
  Search search{process, title, nullptr};
  poll(
      [&] {
        EnumWindows(match_dialog, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      limit);
  return search.found;
}

bool wait_until_typing_reaches(HWND dialog, std::chrono::milliseconds limit) {
  return poll(
      [&] {
        if (GetForegroundWindow() != dialog) SetForegroundWindow(dialog);
        return GetForegroundWindow() == dialog && focus_of(dialog) != nullptr;
      },
      limit);
}

std::u16string focused_text(HWND dialog) {
  HWND focus = focus_of(dialog);
  return focus ? text_of(focus) : std::u16string();
}

std::u16string message_box_text(HWND box) { return text_of(GetDlgItem(box, 0xFFFF)); }

bool wait_until_closed(HWND window, std::chrono::milliseconds limit) {
  return poll([&] { return !IsWindow(window) || !IsWindowVisible(window); }, limit);
}
