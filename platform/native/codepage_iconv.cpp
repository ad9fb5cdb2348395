#include "platform/codepage.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <memory>

namespace codepage {
namespace {

// Code page 936 has one or two bytes per character, all inside UTF-16's first plane,
// so both directions fit in lookup tables. They are built once, from iconv, on first
// use; a conversion is then one lookup per character, where an iconv call would cost
// more than parsing a whole code line.
constexpr uint16_t none = 0xFFFF;  // a noncharacter, and 0xFF is never a lead byte

struct Tables {
  bool usable = false;
  std::array<uint16_t, 256> single;                   // a byte on its own
  std::array<std::array<uint16_t, 256>, 256> pair;    // lead byte, trail byte
  std::array<uint16_t, 65536> bytes;                  // a byte, or lead << 8 | trail, or '?'
};

// How many bytes iconv makes into `out` from all of `in`; 0 when it cannot.
size_t convert_whole(iconv_t cd, const unsigned char* in, size_t size, unsigned char (&out)[4]) {
  char* src = reinterpret_cast<char*>(const_cast<unsigned char*>(in));
  char* dst = reinterpret_cast<char*>(out);
  size_t src_left = size;
  size_t dst_left = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<size_t>(-1) || src_left != 0) return 0;
  return sizeof out - dst_left;
}

// The UTF-16 unit of a one- or two-byte sequence, or none.
uint16_t unit_of(iconv_t cd, const unsigned char* in, size_t size) {
  unsigned char out[4];
  if (convert_whole(cd, in, size, out) != 2) return none;
  return static_cast<uint16_t>(out[0] | out[1] << 8);
}

// The byte, or lead << 8 | trail, of one UTF-16 unit, or none.
uint16_t bytes_of(iconv_t cd, uint16_t unit) {
  unsigned char le[2] = {static_cast<unsigned char>(unit & 0xFF), static_cast<unsigned char>(unit >> 8)};
  unsigned char out[4];
  size_t made = convert_whole(cd, le, 2, out);
  if (made == 1) return out[0];
  if (made == 2) return static_cast<uint16_t>(out[0] << 8 | out[1]);
  return none;
}

void fill_to_utf16(Tables& t, iconv_t cd) {
  for (unsigned b = 0; b < 256; ++b) {
    unsigned char one[1] = {static_cast<unsigned char>(b)};
    t.single[b] = unit_of(cd, one, 1);
    for (unsigned trail = 0; trail < 256; ++trail) {
      unsigned char two[2] = {static_cast<unsigned char>(b), static_cast<unsigned char>(trail)};
      t.pair[b][trail] = t.single[b] == none ? unit_of(cd, two, 2) : none;
    }
  }
}

void fill_from_utf16(Tables& t, iconv_t cd) {
  for (unsigned u = 0; u < 65536; ++u) {
    uint16_t bytes = bytes_of(cd, static_cast<uint16_t>(u));
    t.bytes[u] = bytes == none ? '?' : bytes;
  }
}

std::unique_ptr<Tables> build_tables() {
  auto t = std::make_unique<Tables>();
  iconv_t to = iconv_open("UTF-16LE", "CP936");
  iconv_t from = iconv_open("CP936", "UTF-16LE");
  const auto failed = reinterpret_cast<iconv_t>(-1);
  t->usable = to != failed && from != failed;
  if (t->usable) {
    fill_to_utf16(*t, to);
    fill_from_utf16(*t, from);
  }
  if (to != failed) iconv_close(to);
  if (from != failed) iconv_close(from);
  return t;
}

const Tables& tables() {
  static const std::unique_ptr<Tables> built = build_tables();
  return *built;
}

}  // namespace

// A byte that starts no character of code page 936 (also a lead byte without its trail
// byte) becomes '?', and the next byte is read on its own, as iconv and Win32 do.
void to_utf16(std::string_view text, std::u16string& out) {
  const Tables& t = tables();
  if (!t.usable) {
    out.clear();
    return;
  }
  out.resize(text.size());  // never more units than bytes
  char16_t* made = out.data();
  for (size_t i = 0; i < text.size(); ++i) {
    auto b = static_cast<unsigned char>(text[i]);
    char16_t unit = t.single[b];
    if (unit == none) {
      unit = u'?';
      if (i + 1 < text.size()) {
        uint16_t paired = t.pair[b][static_cast<unsigned char>(text[i + 1])];
        if (paired != none) {
          unit = paired;
          ++i;
        }
      }
    }
    *made++ = unit;
  }
  out.resize(static_cast<size_t>(made - out.data()));
}

std::string from_utf16(std::u16string_view text) {
  const Tables& t = tables();
  if (!t.usable) return {};
  std::string out(text.size() * 2, '\0');
  char* made = out.data();
  for (char16_t unit : text) {
    uint16_t bytes = t.bytes[unit];
    if (bytes > 0xFF) *made++ = static_cast<char>(bytes >> 8);
    *made++ = static_cast<char>(bytes & 0xFF);
  }
  out.resize(static_cast<size_t>(made - out.data()));
  return out;
}

}  // namespace codepage
