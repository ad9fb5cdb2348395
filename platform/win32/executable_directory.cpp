/*
 * Reads the module path into a buffer that doubles until the path fits, then converts the part
 * before the last backslash.
 */
#include "platform/win32/executable_directory.h"

#include <windows.h>

#include <vector>

#include "platform/codepage.h"

std::string executable_directory() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A length equal to the buffer size means the path was cut short.
    if (length < path.size()) {
      std::u16string_view full(reinterpret_cast<const char16_t*>(path.data()), length);
      size_t slash = full.find_last_of(u'\\');
      return codepage::from_utf16(full.substr(0, slash == std::u16string_view::npos ? 0 : slash));
    }
    path.resize(path.size() * 2);
  }
}
