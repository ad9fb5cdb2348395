#include "storage/ini_text.h"

#include "platform/codepage.h"

namespace {

// The profile functions' blanks: tab to carriage return, space, and ^Z.
bool is_blank(char16_t c) { return (c >= 0x09 && c <= 0x0D) || c == 0x1A || c == 0x20; }

std::u16string_view trim_left(std::u16string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  return s;
}

std::u16string_view trim_right(std::u16string_view s) {
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

std::u16string_view trim(std::u16string_view s) { return trim_right(trim_left(s)); }

// Names match without regard to ASCII case only: the profile functions take a
// full-width, Greek or Cyrillic capital for another name than its small letter.
char16_t fold(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c; }

bool same_name(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

IniSection* find_section(IniDocument& document, std::u16string_view name) {
  for (IniSection& section : document.sections)
    if (same_name(section.name, name)) return &section;
  return nullptr;
}

// Only the first section of a name is searched, even when a later one of the same
// name holds the key.
IniKey* find_key(IniSection& section, std::u16string_view name) {
  for (IniKey& key : section.keys)
    if (same_name(key.name, name)) return &key;
  return nullptr;
}

// The longest start of `bytes` of at most `limit` bytes that ends between characters.
std::string cut_at_character(std::string bytes, size_t limit) {
  if (bytes.size() <= limit) return bytes;
  size_t end = 0;
  while (end < limit) {
    size_t width = codepage::is_lead_byte(static_cast<unsigned char>(bytes[end])) && end + 1 < bytes.size() ? 2 : 1;
    if (end + width > limit) break;
    end += width;
  }
  bytes.resize(end);
  return bytes;
}

}  // namespace

IniDocument parse_ini(std::string_view bytes) {
  IniDocument document;
  if (bytes.empty()) return document;
  document.encoding = encoding_by_mark(bytes);
  const std::u16string text = decode_text(bytes, document.encoding);
  std::vector<IniSection>& sections = document.sections;
  sections.emplace_back();
  size_t pos = 0;
  while (pos < text.size()) {
    size_t start = pos;
    while (pos < text.size() && text[pos] != u'\n' && text[pos] != u'\r') ++pos;
    while (pos < text.size() && (text[pos] == u'\n' || text[pos] == u'\r')) ++pos;
    std::u16string_view line = trim(std::u16string_view(text).substr(start, pos - start));
    if (line.empty()) continue;

    if (line.front() == u'[') {
      size_t close = line.rfind(u']');
      if (close != std::u16string_view::npos && close > 0) {
        sections.push_back({std::u16string(trim(line.substr(1, close - 1))), {}});
        continue;
      }
    }

    IniKey key;
    size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos) {
      key.name = line;
    } else {
      key.name = trim_right(line.substr(0, equals));
      key.value = std::u16string(trim_left(line.substr(equals + 1)));
    }
    // A run of lines without a name keeps only its first.
    std::vector<IniKey>& keys = sections.back().keys;
    if (!key.name.empty() || keys.empty() || !keys.back().name.empty()) keys.push_back(std::move(key));
  }
  return document;
}

std::string format_ini(const IniDocument& document) {
  std::u16string text;
  for (const IniSection& section : document.sections) {
    if (!section.name.empty()) text.append(u"[").append(section.name).append(u"]\r\n");
    for (const IniKey& key : section.keys) {
      text += key.name;
      if (key.value) text.append(u"=").append(*key.value);
      text += u"\r\n";
    }
  }
  std::string bytes = encode_text(text, document.encoding);
  // Code page 936 text can begin with the bytes of UTF-8's mark (锘 and a character
  // led by BF, as a UTF-8 file misread once leaves behind); written so, it would
  // read back as UTF-8. In UTF-8 with its mark it reads back as written.
  if (document.encoding == TextEncoding::CodePage936 && encoding_by_mark(bytes) != TextEncoding::CodePage936)
    return encode_text(text, TextEncoding::Utf8Bom);
  return bytes;
}

std::optional<std::string> ini_read(std::string_view file, std::string_view section, std::string_view key,
                                    size_t buffer_size) {
  IniDocument document = parse_ini(file);
  IniSection* found_section = find_section(document, trim(codepage::to_utf16(section)));
  IniKey* found = found_section ? find_key(*found_section, trim(codepage::to_utf16(key))) : nullptr;
  if (!found || !found->value) return std::nullopt;
  if (buffer_size == 0) return std::string();

  // The wide copy first: at most buffer_size - 1 units, a quote at both ends removed.
  // When the copy was cut exactly before the closing quote, its last character goes
  // in its place, as the profile functions do.
  std::u16string_view value = *found->value;
  bool quoted = value.size() > 1 && (value.front() == u'\'' || value.front() == u'"') && value.back() == value.front();
  if (quoted) value.remove_prefix(1);
  std::u16string copy(value.substr(0, buffer_size - 1));
  if (quoted && buffer_size >= value.size() && !copy.empty()) copy.pop_back();
  return cut_at_character(codepage::from_utf16(copy), buffer_size - 1);
}

std::optional<std::string> ini_write(std::string_view file, std::string_view section, std::string_view key,
                                     std::string_view value) {
  IniDocument document = parse_ini(file);
  // Names are matched without their blanks; a new one keeps its trailing blanks.
  const std::u16string section_name = codepage::to_utf16(section);
  const std::u16string key_name = codepage::to_utf16(key);
  IniKey* target = nullptr;
  if (IniSection* found = find_section(document, trim(section_name))) {
    target = find_key(*found, trim(key_name));
    if (!target) target = &found->keys.emplace_back(IniKey{std::u16string(trim_left(key_name)), std::nullopt});
  } else {
    document.sections.push_back(
        {std::u16string(trim_left(section_name)), {IniKey{std::u16string(trim_left(key_name)), {}}}});
    target = &document.sections.back().keys.back();
  }
  std::u16string new_value(trim_left(codepage::to_utf16(value)));
  if (target->value == new_value) return std::nullopt;
  target->value = std::move(new_value);
  return format_ini(document);
}
