#pragma once
// Our typist: types a text in the key syntax (key_syntax.h) on any keyboard layout.
// Characters go out as Unicode input, one event pair per UTF-16 unit; named keys as
// virtual keys. While our input holds Shift, Ctrl, Alt or the Windows key (a step
// that holds it), a character that the keyboard layout has goes out as the layout's
// key, with the Shift it needs, so the held keys apply to it; other characters stay
// Unicode. The text goes out in small pieces and
// ends early when the sink refuses one. Keeps nothing between calls.
#include <string_view>

#include "platform/input_sink.h"

// A piece that the sink refuses ends the text there.
void type_keys(InputSink& sink, std::u16string_view text);
