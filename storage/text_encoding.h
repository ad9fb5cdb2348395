#pragma once
// The encodings a text file written by another program may come in: the program's
// own code page 936, and UTF-8 and UTF-16 as today's editors save them.
#include <string>
#include <string_view>

enum class TextEncoding {
  CodePage936,
  Utf8,     // without a byte-order mark
  Utf8Bom,  // the mark EF BB BF first
  Utf16Le,  // the mark FF FE first
  Utf16Be,  // the mark FE FF first
};

// The encoding the byte-order mark at the start names; CodePage936 without one.
TextEncoding encoding_by_mark(std::string_view bytes);

// The bytes' text, a byte-order mark the encoding has left out. Bytes that form no
// character become '?'.
std::u16string decode_text(std::string_view bytes, TextEncoding encoding);

// The text's bytes, with the encoding's byte-order mark first. In code page 936 a
// character it lacks becomes '?'.
std::string encode_text(std::u16string_view text, TextEncoding encoding);

// True when the bytes are well-formed UTF-8 (the empty text is).
bool is_utf8(std::string_view bytes);

// Code page 936 bytes of the text; a character the code page lacks becomes its code
// point in braces, as {U+1F600}, which typed text types as that character.
std::string to_codepage_braced(std::u16string_view text);
