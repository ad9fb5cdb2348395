#include "platform/win32/win32_files.h"

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#include <atomic>
#include <cstdio>

#include "platform/codepage.h"
#include "platform/temporary_name.h"

namespace {

std::wstring wide(std::string_view text) {
  std::u16string units = codepage::to_utf16(text);
  return std::wstring(units.begin(), units.end());
}

std::string narrow(const wchar_t* text) {
  return codepage::from_utf16(std::u16string_view(reinterpret_cast<const char16_t*>(text), wcslen(text)));
}

std::string reason_of(DWORD code) {
  wchar_t message[512] = {};
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, message,
                           static_cast<DWORD>(std::size(message)), nullptr);
  std::string text = n > 0 ? narrow(message) : std::string();
  size_t first = text.find_first_not_of(" \t\r\n");
  size_t last = text.find_last_not_of(" \t\r\n");
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  if (text.empty()) {
    char number[32];
    std::snprintf(number, sizeof number, "错误 %lu", static_cast<unsigned long>(code));
    text = number;
  }
  return text;
}

FileStatus failed(DWORD code) { return {false, reason_of(code)}; }
FileStatus succeeded() { return {true, {}}; }

struct Handle {
  HANDLE h;
  explicit Handle(HANDLE handle) : h(handle) {}
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return h != INVALID_HANDLE_VALUE; }
  HANDLE release() {
    HANDLE out = h;
    h = INVALID_HANDLE_VALUE;
    return out;
  }
};

bool is_separator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The directory part of a path, separator included.
size_t name_start(const std::wstring& path) {
  size_t start = path.size();
  while (start > 0 && !is_separator(path[start - 1]) && path[start - 1] != L':') --start;
  return start;
}

// A file of its own beside the target, created; no longer a name than the target's.
Handle create_temporary_beside(const std::wstring& target, std::wstring& temporary) {
  static std::atomic<unsigned> counter{0};
  const size_t start = name_start(target);
  for (int attempt = 0; attempt < 64; ++attempt) {
    uint64_t seed = static_cast<uint64_t>(GetCurrentProcessId()) << 20 ^ ++counter ^ GetTickCount64() << 40;
    std::string name = temporary_name(target.size() - start, seed);
    temporary = target.substr(0, start) + std::wstring(name.begin(), name.end());
    Handle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.valid() || (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)) {
      return Handle(file.release());
    }
  }
  SetLastError(ERROR_FILE_EXISTS);
  return Handle(INVALID_HANDLE_VALUE);
}

FileStatus write_whole(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return failed(GetLastError());
    bytes.remove_prefix(written);
  }
  if (!FlushFileBuffers(file)) return failed(GetLastError());
  return succeeded();
}

using ShFileOperation = int(WINAPI*)(SHFILEOPSTRUCTW*);

// Loaded on demand: the recycle bin is shell32's, which the rest of the program
// does not need.
ShFileOperation shell_file_operation() {
  static ShFileOperation operation = [] {
    HMODULE shell = LoadLibraryW(L"shell32.dll");
    return shell ? reinterpret_cast<ShFileOperation>(reinterpret_cast<void*>(GetProcAddress(shell, "SHFileOperationW")))
                 : nullptr;
  }();
  return operation;
}

}  // namespace

FileContent Win32Files::read_up_to(std::string_view path, uint64_t max_bytes) const {
  Handle file(CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return {std::nullopt, reason_of(GetLastError())};
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.h, &size)) return {std::nullopt, reason_of(GetLastError())};
  if (static_cast<uint64_t>(size.QuadPart) > max_bytes) return {std::nullopt, {}, true};
  std::string bytes;
  bytes.reserve(static_cast<size_t>(size.QuadPart));
  char chunk[65536];
  while (true) {
    DWORD got = 0;
    if (!ReadFile(file.h, chunk, sizeof chunk, &got, nullptr)) return {std::nullopt, reason_of(GetLastError())};
    if (got == 0) break;
    // The file may have grown since it was measured.
    if (bytes.size() + got > max_bytes) return {std::nullopt, {}, true};
    bytes.append(chunk, got);
  }
  return {std::move(bytes), {}};
}

FileStatus Win32Files::replace_all(std::string_view path, std::string_view bytes) {
  const std::wstring target = wide(path);
  if (target.empty()) return failed(ERROR_INVALID_NAME);
  // Windows refuses to move onto a read-only file but Wine does not; refusing first
  // keeps the user's protection everywhere.
  DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return failed(ERROR_ACCESS_DENIED);
  std::wstring temporary;
  FileStatus status;
  {
    Handle file = create_temporary_beside(target, temporary);
    if (!file.valid()) return failed(GetLastError());
    status = write_whole(file.h, bytes);
  }
  if (status.ok && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    status = failed(GetLastError());
  if (!status.ok) DeleteFileW(temporary.c_str());
  return status;
}

FileStatus Win32Files::delete_file(std::string_view path) {
  std::wstring name = wide(path);
  DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return failed(GetLastError());
  // The shell would put a whole directory in the bin, and, told not to ask, a
  // read-only file too.
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return failed(ERROR_ACCESS_DENIED);

  ShFileOperation operation = shell_file_operation();
  if (!operation) return DeleteFileW(name.c_str()) ? succeeded() : failed(GetLastError());

  // The bin takes only full paths; the list of names ends with an empty one.
  wchar_t full[MAX_PATH * 4];
  DWORD length = GetFullPathNameW(name.c_str(), static_cast<DWORD>(std::size(full)), full, nullptr);
  if (length == 0 || length >= std::size(full)) return failed(length == 0 ? GetLastError() : ERROR_FILENAME_EXCED_RANGE);
  std::wstring from(full, length);
  from.push_back(L'\0');
  SHFILEOPSTRUCTW operation_data{};
  operation_data.wFunc = FO_DELETE;
  operation_data.pFrom = from.c_str();
  operation_data.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  int result = operation(&operation_data);
  if (result != 0) return failed(static_cast<DWORD>(result));
  // A cancelled or partly failed operation can still answer 0.
  if (operation_data.fAnyOperationsAborted || GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES)
    return failed(ERROR_ACCESS_DENIED);
  return succeeded();
}

bool Win32Files::is_directory(std::string_view path) const {
  if (path.empty()) return false;
  // 1 stands for a network share's root, which is no directory to keep files in.
  return PathIsDirectoryW(wide(path).c_str()) == FILE_ATTRIBUTE_DIRECTORY;
}

bool Win32Files::create_directory(std::string_view path) {
  return !path.empty() && CreateDirectoryW(wide(path).c_str(), nullptr) != 0;
}

std::vector<std::string> Win32Files::find_files(std::string_view directory, std::string_view pattern) const {
  std::wstring search = wide(directory);
  if (!search.empty() && !is_separator(search.back())) search.push_back(L'\\');
  search += wide(pattern);
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW(search.c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(narrow(found.cFileName));
  } while (FindNextFileW(find, &found));
  FindClose(find);
  return names;
}
