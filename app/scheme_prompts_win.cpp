/*
 * Implements the scheme prompts with wide Win32 calls, converting the program's code-page texts to
 * UTF-16 on the way in and back on the way out. ask_save_path builds the dialog's buffers and puts
 * the process's directory back afterwards. timestamp_name formats the local time by the user's
 * locale, and report_failure shows a warning box owned by the window.
 */
#include "app/scheme_prompts_win.h"

#include <commdlg.h>

#include <vector>

#include "platform/codepage.h"
#include "platform/split_text.h"

namespace {

// Characters in the file-name and file-title buffers the dialog fills, NUL included.
constexpr size_t name_capacity = 512;

// char16_t and wchar_t are both 16 bits on Windows, so a u16string's buffer goes to the wide API
// as it is.
const wchar_t* wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
wchar_t* wide(std::u16string& text) { return reinterpret_cast<wchar_t*>(text.data()); }

std::u16string current_directory() {
  std::u16string path(MAX_PATH, u'\0');
  DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(path.size()), wide(path));
  // When the buffer is too small, GetCurrentDirectoryW returns the size it needs, NUL included, so
  // a second call uses that size.
  if (n >= path.size()) {
    path.resize(n);
    n = GetCurrentDirectoryW(static_cast<DWORD>(path.size()), wide(path));
  }
  // A failure (0) or a second call that still did not fit gives an empty path, which means nothing
  // to restore.
  path.resize(n < path.size() ? n : 0);
  return path;
}

// Up to the first NUL.
std::string narrow(const std::u16string& buffer) {
  return codepage::from_utf16(std::u16string_view(buffer.c_str()));
}

std::string format(int(WINAPI* formatter)(LCID, DWORD, const SYSTEMTIME*, LPCWSTR, LPWSTR, int), const SYSTEMTIME& time,
                   const wchar_t* picture) {
  // A result longer than 50 characters makes the formatter return 0, and that part comes out
  // empty.
  std::u16string out(50, u'\0');
  if (formatter(LOCALE_USER_DEFAULT, 0, &time, picture, wide(out), static_cast<int>(out.size())) == 0) return {};
  return narrow(out);
}

}  // namespace

Win32SchemePrompts::Win32SchemePrompts(HWND owner, std::string_view caption)
    : owner_(owner), caption_(codepage::to_utf16(caption)) {}

std::string Win32SchemePrompts::ask_save_path(std::string_view title, std::string_view initial_directory,
                                              std::string_view default_name, std::string_view filter) {
  // The dialog reads its filter list as pairs of a description and a pattern; a
  // lone "*.vorn" would be a description without a pattern, and would filter nothing.
  std::vector<std::string> pieces = split_text(filter, "|");
  // A lone "*.vorn" becomes the pair "*.vorn", "*.vorn", so the pattern is its own description.
  if (pieces.size() % 2 == 1) pieces.push_back(pieces.back());
  std::u16string filters;
  for (const std::string& piece : pieces) {
    filters += codepage::to_utf16(piece);
    filters += u'\0';
  }
  // The extra NUL ends the list with the double terminator the dialog reads.
  filters += u'\0';
  std::u16string file = codepage::to_utf16(default_name).substr(0, name_capacity - 1);
  file.resize(name_capacity, u'\0');
  std::u16string file_title(name_capacity, u'\0');
  const std::u16string directory = codepage::to_utf16(initial_directory);
  const std::u16string dialog_title = codepage::to_utf16(title);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner_;
  dialog.lpstrFilter = wide(filters);
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = wide(file);
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrFileTitle = wide(file_title);
  dialog.nMaxFileTitle = static_cast<DWORD>(file_title.size());
  dialog.lpstrInitialDir = wide(directory);
  dialog.lpstrTitle = wide(dialog_title);
  dialog.Flags = 0;  // no overwrite prompt: saving over a scheme is the usual case

  const std::u16string before = current_directory();
  const BOOL chosen = GetSaveFileNameW(&dialog);
  if (!before.empty()) SetCurrentDirectoryW(wide(before));
  return chosen ? narrow(file) : std::string();
}

std::string Win32SchemePrompts::timestamp_name() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  wchar_t clock[4] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ITIME, clock, 4);
  // LOCALE_ITIME is "1" for a 24-hour clock and "0" for a 12-hour one.
  const bool hours_of_24 = clock[0] == L'1' && clock[1] == L'\0';
  return format(GetDateFormatW, now, L"yyyy年MM月dd日 ") +
         format(GetTimeFormatW, now, hours_of_24 ? L"HH时mm分ss秒" : L"hh时mm分ss秒");
}

void Win32SchemePrompts::report_failure(std::string_view message) {
  const std::u16string text = codepage::to_utf16(message);
  MessageBoxW(owner_, wide(text), wide(caption_), MB_OK | MB_ICONWARNING);
}
