// libFuzzer target: any bytes as a typed text of code page 936, through the key
// syntax and the typist. The typist rejects exactly what the syntax rejects; counts
// and held modifiers stay within what the syntax allows; a text without braces or
// parentheses always parses once its literals are escaped, holding nothing.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/key_syntax.h"
#include "engine/typist.h"
#include "platform/codepage.h"
#include "tests/engine/fake_waits.h"
#include "tests/engine/recording_sink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text = codepage::to_utf16(std::string(reinterpret_cast<const char*>(data), size));
  auto strokes = KeySyntax::parse(text);
  for (const KeyStroke& s : strokes.value_or(std::vector<KeyStroke>{}))
    if (s.repeat < 0 || s.repeat > KeySyntax::max_repeat || (s.modifiers & ~7) != 0) std::abort();
  FakeClock clock;
  FakeStopSignal stop;
  FakeWaiter waiter(clock, stop);
  RecordingSink sink(clock);
  sink.accept_only(64);  // a stopped run: long repeats end early
  if (type_keys(sink, waiter, text) != strokes.has_value()) std::abort();
  auto plain = KeySyntax::parse(KeySyntax::escape_literals(text));
  auto holds = [](const KeyStroke& s) { return s.modifiers != 0; };
  if (text.find_first_of(u"{}()") == std::u16string::npos && (!plain || std::ranges::any_of(*plain, holds))) std::abort();
  return 0;
}
