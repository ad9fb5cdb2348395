// libFuzzer target: any bytes as a typed text of code page 936, through the key
// syntax and the typist. Nothing is rejected; counts stay within what the syntax
// allows; and a text whose every "{" is written "{{}" types exactly its characters,
// so that no character is ever lost or taken for a key.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/key_syntax.h"
#include "engine/typist.h"
#include "platform/codepage.h"
#include "tests/engine/fake_waits.h"
#include "tests/engine/recording_sink.h"

namespace {

// What typing `text` character by character gives: line breaks and tabs as keys.
std::vector<KeyStroke> characters_of(std::u16string_view text) {
  std::vector<KeyStroke> strokes;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    if (c == u'\r' || c == u'\n') strokes.push_back({.virtual_key = 0x0D});
    else if (c == u'\t') strokes.push_back({.virtual_key = 0x09});
    else strokes.push_back({.character = c});
  }
  return strokes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text = codepage::to_utf16(std::string(reinterpret_cast<const char*>(data), size));
  for (const KeyStroke& s : KeySyntax::parse(text))
    if (s.repeat < 0 || s.repeat > KeySyntax::max_repeat) std::abort();
  FakeClock clock;
  FakeStopSignal stop;
  FakeWaiter waiter(clock, stop);
  RecordingSink sink(clock);
  sink.accept_only(64);  // a stopped run: long repeats end early
  type_keys(sink, waiter, text);
  std::u16string braces_as_text;
  for (char16_t c : text) braces_as_text += c == u'{' ? std::u16string(u"{{}") : std::u16string(1, c);
  if (KeySyntax::parse(braces_as_text) != characters_of(text)) std::abort();
  return 0;
}
