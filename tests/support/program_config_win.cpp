/*
 * Keeps config.ini beside the running executable under the test's control: construction and
 * destruction both delete it, clearing read-only first so the delete can succeed, and write and
 * read use Win32 file calls on a path worked out again each time.
 */
#include "tests/support/program_config_win.h"

#include <windows.h>

#include <vector>

namespace {

std::wstring config_path() {
  std::vector<wchar_t> path(MAX_PATH);
  DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  std::wstring self(path.data(), n);
  // Keeps everything up to and including the last slash or backslash; with neither, npos + 1 wraps
  // to 0 and only config.ini is left.
  return self.substr(0, self.find_last_of(L"\\/") + 1) + L"config.ini";
}

}  // namespace

ProgramConfig::ProgramConfig() { remove(); }

ProgramConfig::~ProgramConfig() { remove(); }

void ProgramConfig::remove() const {
  set_read_only(false);
  DeleteFileW(config_path().c_str());
}

void ProgramConfig::set_read_only(bool read_only) const {
  SetFileAttributesW(config_path().c_str(), read_only ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}

void ProgramConfig::write(std::string_view bytes) const {
  HANDLE file = CreateFileW(config_path().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

std::optional<std::string> ProgramConfig::read() const {
  HANDLE file = CreateFileW(config_path().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes(static_cast<size_t>(GetFileSize(file, nullptr)), '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  // Trims to the bytes actually read, so a short or failed ReadFile gives fewer bytes instead of
  // trailing zeros.
  bytes.resize(read);
  return bytes;
}
