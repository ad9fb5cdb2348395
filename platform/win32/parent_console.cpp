#include "platform/win32/parent_console.h"

#include <string>

#include "platform/codepage.h"

ParentConsole::ParentConsole() {
  HANDLE inherited = GetStdHandle(STD_OUTPUT_HANDLE);
  const bool has_inherited =
      inherited && inherited != INVALID_HANDLE_VALUE && GetFileType(inherited) != FILE_TYPE_UNKNOWN;
  // Attached also under a redirection: its code page is the one the reader expects.
  const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
  if (has_inherited) {
    out_ = inherited;
  } else if (attached) {
    out_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
    if (out_ == INVALID_HANDLE_VALUE) out_ = nullptr;
    owned_ = out_ != nullptr;
  }
  if (!out_) return;
  DWORD mode = 0;
  is_console_ = GetConsoleMode(out_, &mode) != 0;
  code_page_ = GetConsoleOutputCP();
  if (code_page_ == 0) code_page_ = GetACP();
}

ParentConsole::~ParentConsole() {
  if (owned_) CloseHandle(out_);
}

void ParentConsole::write(std::string_view text) const {
  if (!out_ || text.empty()) return;
  const std::u16string wide = codepage::to_utf16(text);
  const auto* w = reinterpret_cast<const wchar_t*>(wide.data());
  const int length = static_cast<int>(wide.size());
  if (is_console_) {
    DWORD written = 0;
    WriteConsoleW(out_, w, static_cast<DWORD>(length), &written, nullptr);
    return;
  }
  const int size = WideCharToMultiByte(code_page_, 0, w, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return;
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(code_page_, 0, w, length, bytes.data(), size, nullptr, nullptr);
  DWORD written = 0;
  WriteFile(out_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}
