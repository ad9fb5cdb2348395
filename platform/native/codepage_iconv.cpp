#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace codepage {
namespace {

// One conversion with iconv; an unconvertible unit of the input is replaced by
// `replacement` and skipped (`skip` bytes), as the Win32 calls do without flags.
std::string convert(const char* to, const char* from, const char* in, size_t in_left, size_t skip,
                    const std::string& replacement) {
  std::string out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return out;
  char buffer[4096];
  while (in_left > 0) {
    char* dst = buffer;
    size_t dst_left = sizeof buffer;
    size_t r = iconv(cd, const_cast<char**>(&in), &in_left, &dst, &dst_left);
    out.append(buffer, dst - buffer);
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      out += replacement;
      size_t step = in_left < skip ? in_left : skip;
      in += step;
      in_left -= step;
    }
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  iconv_close(cd);
  return out;
}

}  // namespace

std::u16string to_utf16(std::string_view text) {
  std::string bytes = convert("UTF-16LE", "CP936", text.data(), text.size(), 1, std::string("?\0", 2));
  std::u16string out(bytes.size() / 2, u'\0');
  std::memcpy(out.data(), bytes.data(), out.size() * 2);
  return out;
}

std::string from_utf16(std::u16string_view text) {
  return convert("CP936", "UTF-16LE", reinterpret_cast<const char*>(text.data()), text.size() * 2, 2, "?");
}

}  // namespace codepage
