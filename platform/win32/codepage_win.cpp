#include <windows.h>

#include "platform/codepage.h"

namespace codepage {

// Code page 936 never makes more UTF-16 units than it has bytes, so one call into a
// buffer of that size converts without asking for the size first.
void to_utf16(std::string_view text, std::u16string& out) {
  out.resize(text.size());
  int n = text.empty() ? 0
                       : MultiByteToWideChar(936, 0, text.data(), static_cast<int>(text.size()),
                                             reinterpret_cast<wchar_t*>(out.data()), static_cast<int>(out.size()));
  out.resize(n > 0 ? static_cast<size_t>(n) : 0);
}

std::string from_utf16(std::u16string_view text) {
  if (text.empty()) return {};
  auto src = reinterpret_cast<const wchar_t*>(text.data());
  int n = WideCharToMultiByte(936, 0, src, static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(936, 0, src, static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace codepage
