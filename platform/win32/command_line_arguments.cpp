/*
 * Splits the command line by the shell's rules, dropping the first entry (an empty list when
 * splitting fails), and makes paths absolute by asking the size first.
 */
#include "platform/win32/command_line_arguments.h"

#include <windows.h>
#include <shellapi.h>

std::vector<std::u16string> command_line_arguments() {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::u16string> arguments;
  for (int i = 1; argv && i < count; ++i) arguments.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
  LocalFree(argv);
  return arguments;
}

std::u16string full_path(const std::u16string& path) {
  const auto* in = reinterpret_cast<const wchar_t*>(path.c_str());
  const DWORD size = GetFullPathNameW(in, 0, nullptr, nullptr);
  if (size == 0) return path;
  std::u16string full(size, u'\0');
  const DWORD n = GetFullPathNameW(in, size, reinterpret_cast<wchar_t*>(full.data()), nullptr);
  // On success the count excludes the terminator, so a count of at least `size` means the buffer
  // was too small, and the path is kept.
  if (n == 0 || n >= size) return path;
  full.resize(n);
  return full;
}
