#include "storage/text_encoding.h"

#include <cstdint>
#include <cstdio>

#include "platform/codepage.h"

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16le_mark = "\xFF\xFE";
constexpr std::string_view utf16be_mark = "\xFE\xFF";

bool is_high_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The length of the well-formed UTF-8 sequence at the start of `s`, its code point
// in `c`; or, negated, the length of the longest start of one (at least 1), which
// stands for one character that is not there, as the Unicode standard counts them.
int utf8_sequence(std::string_view s, char32_t& c) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b = byte(0);
  if (b < 0x80) {
    c = b;
    return 1;
  }
  int length = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (length == 0) return -1;
  // The second byte's range leaves out overlong forms, surrogates and code points
  // past U+10FFFF.
  unsigned char low = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
  unsigned char high = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
  c = b & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (static_cast<size_t>(i) >= s.size() || byte(i) < low || byte(i) > high) return -i;
    c = c << 6 | (byte(i) & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

void append_utf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

std::u16string from_utf8(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    char32_t c = 0;
    int length = utf8_sequence(bytes, c);
    append_utf16(out, length > 0 ? c : U'?');
    bytes.remove_prefix(static_cast<size_t>(length > 0 ? length : -length));
  }
  return out;
}

std::u16string from_utf16(std::string_view bytes, bool big_endian) {
  std::u16string out;
  out.reserve(bytes.size() / 2 + 1);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto first = static_cast<unsigned char>(bytes[i]);
    auto second = static_cast<unsigned char>(bytes[i + 1]);
    out += static_cast<char16_t>(big_endian ? first << 8 | second : second << 8 | first);
  }
  if (bytes.size() % 2) out += u'?';
  return out;
}

// The code point at `i` (a surrogate pair taken whole), and how many units it took.
char32_t code_point_at(std::u16string_view text, size_t i, size_t& units) {
  char32_t c = text[i];
  units = 1;
  if (is_high_surrogate(c) && i + 1 < text.size() && is_low_surrogate(text[i + 1])) {
    units = 2;
    c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
  }
  return c;
}

std::string to_utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (size_t i = 0, units = 0; i < text.size(); i += units) {
    char32_t c = code_point_at(text, i, units);
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;  // a lone surrogate
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string to_utf16_bytes(std::u16string_view text, bool big_endian) {
  std::string out;
  out.reserve(text.size() * 2 + 2);
  out += big_endian ? utf16be_mark : utf16le_mark;
  for (char16_t unit : text) {
    char high = static_cast<char>(unit >> 8);
    char low = static_cast<char>(unit & 0xFF);
    out += big_endian ? high : low;
    out += big_endian ? low : high;
  }
  return out;
}

size_t count_question_marks(std::u16string_view text) {
  size_t n = 0;
  for (char16_t c : text) n += c == u'?';
  return n;
}

size_t count_question_marks(std::string_view bytes) {
  size_t n = 0;
  for (char b : bytes) n += b == '?';  // never a trail byte in code page 936
  return n;
}

std::string braced(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "{U+%04X}", static_cast<unsigned>(c));
  return text;
}

// One character at a time: only for a run that holds one the code page lacks.
std::string braced_characters(std::u16string_view run) {
  std::string out;
  for (char16_t c : run) {
    std::string bytes = codepage::from_utf16(std::u16string_view(&c, 1));
    out += c != u'?' && bytes == "?" ? braced(c) : bytes;
  }
  return out;
}

// Code page 936 has no character beyond the first plane, nor a lone surrogate: those
// are braced at once, and the runs between them converted whole unless they lack
// something too.
std::string braced_line(std::u16string_view line) {
  std::string out;
  size_t run_start = 0;
  auto end_run = [&](size_t end) {
    std::u16string_view run = line.substr(run_start, end - run_start);
    std::string bytes = codepage::from_utf16(run);
    out += count_question_marks(bytes) == count_question_marks(run) ? bytes : braced_characters(run);
  };
  for (size_t i = 0, units = 0; i < line.size(); i += units) {
    char32_t c = code_point_at(line, i, units);
    if (c < 0xD800 || (c > 0xDFFF && c < 0x10000)) continue;
    end_run(i);
    out += braced(c);
    run_start = i + units;
  }
  end_run(line.size());
  return out;
}

}  // namespace

TextEncoding encoding_by_mark(std::string_view bytes) {
  if (bytes.starts_with(utf8_mark)) return TextEncoding::Utf8Bom;
  if (bytes.starts_with(utf16le_mark)) return TextEncoding::Utf16Le;
  if (bytes.starts_with(utf16be_mark)) return TextEncoding::Utf16Be;
  return TextEncoding::CodePage936;
}

std::u16string decode_text(std::string_view bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::CodePage936: return codepage::to_utf16(bytes);
    case TextEncoding::Utf8: return from_utf8(bytes);
    case TextEncoding::Utf8Bom:
      if (bytes.starts_with(utf8_mark)) bytes.remove_prefix(utf8_mark.size());
      return from_utf8(bytes);
    case TextEncoding::Utf16Le:
      if (bytes.starts_with(utf16le_mark)) bytes.remove_prefix(utf16le_mark.size());
      return from_utf16(bytes, false);
    case TextEncoding::Utf16Be:
      if (bytes.starts_with(utf16be_mark)) bytes.remove_prefix(utf16be_mark.size());
      return from_utf16(bytes, true);
  }
  return {};
}

std::string encode_text(std::u16string_view text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::CodePage936: return codepage::from_utf16(text);
    case TextEncoding::Utf8: return to_utf8(text);
    case TextEncoding::Utf8Bom: return std::string(utf8_mark) + to_utf8(text);
    case TextEncoding::Utf16Le: return to_utf16_bytes(text, false);
    case TextEncoding::Utf16Be: return to_utf16_bytes(text, true);
  }
  return {};
}

bool is_utf8(std::string_view bytes) {
  while (!bytes.empty()) {
    char32_t c = 0;
    int length = utf8_sequence(bytes, c);
    if (length < 0) return false;
    bytes.remove_prefix(static_cast<size_t>(length));
  }
  return true;
}

std::string to_codepage_braced(std::u16string_view text) {
  std::string whole = codepage::from_utf16(text);
  // Every '?' made was one already: nothing is lacking (the usual case, in one call).
  if (count_question_marks(whole) == count_question_marks(text)) return whole;
  std::string out;
  out.reserve(whole.size());
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u'\n', start);
    end = end == std::u16string_view::npos ? text.size() : end + 1;
    std::u16string_view line = text.substr(start, end - start);
    std::string bytes = codepage::from_utf16(line);
    out += count_question_marks(bytes) == count_question_marks(line) ? bytes : braced_line(line);
    start = end;
  }
  return out;
}
