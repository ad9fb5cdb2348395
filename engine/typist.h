#pragma once
// Our typist: types a text in the key syntax (key_syntax.h) on any keyboard layout.
// Characters go out as Unicode input, one event pair per UTF-16 unit; named keys as
// virtual keys. A letter or digit under Ctrl, Alt or Shift is sent as its key, so
// that "^c" is a shortcut rather than a "c". Keeps nothing between calls.
#include <string_view>

#include "platform/input_sink.h"

// False, with nothing typed, when the syntax rejects the text.
bool type_keys(InputSink& sink, std::u16string_view text);
