#pragma once
// Profile (INI) files as the Win32 profile functions read and write them, over the
// file's bytes in code page 936 whatever the system's code page is, or in UTF-8 or
// UTF-16 when the file starts with that encoding's byte-order mark (as the profile
// functions read them); a write keeps the file's encoding and its mark, so that the
// editor that saved it reads it back as it was.
//
// The file is decoded to UTF-16 and parsed into sections of key lines; a write
// rewrites the whole file from that model, as the profile functions do: blank lines
// are dropped, the blanks around names, around "=" and at the ends of lines go, lines
// end in CRLF, and the file starts with the lines before the first section header.
// Comment lines (";...") and lines without "=" stay in place as keys without a value.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/text_encoding.h"

struct IniKey {
  std::u16string name;
  std::optional<std::u16string> value;  // nothing for a line without "="
  bool operator==(const IniKey&) const = default;
};

struct IniSection {
  std::u16string name;  // empty for the lines before the first header
  std::vector<IniKey> keys;
  bool operator==(const IniSection&) const = default;
};

struct IniDocument {
  TextEncoding encoding = TextEncoding::CodePage936;
  std::vector<IniSection> sections;
  bool operator==(const IniDocument&) const = default;
};

// An empty file has no sections; any other (a lone byte-order mark too) starts with
// the unnamed one.
IniDocument parse_ini(std::string_view bytes);
std::string format_ini(const IniDocument& document);

// The value GetPrivateProfileStringA gives with a buffer of buffer_size bytes:
// surrounding quotes removed, cut to buffer_size - 1 bytes, never inside a
// double-byte character. Nothing when the section or the key is missing, or the key's
// line has no "=". A duplicate section or key: the first one counts.
std::optional<std::string> ini_read(std::string_view file, std::string_view section, std::string_view key,
                                    size_t buffer_size);

// The file's bytes after WritePrivateProfileStringA(section, key, value); nothing when
// the file would stay as it is (the key already holds that value).
std::optional<std::string> ini_write(std::string_view file, std::string_view section, std::string_view key,
                                     std::string_view value);
