#pragma once
// Our typist: types a text in the key syntax (key_syntax.h) on any keyboard layout.
// Characters go out as Unicode input, one event pair per UTF-16 unit; named keys as
// virtual keys. While our input holds Shift, Ctrl, Alt or the Windows key (a step
// that holds it), a character that the keyboard layout has goes out as the layout's
// key, with the Shift it needs, so the held keys apply to it; other characters stay
// Unicode.
//
// The text goes out in small pieces, each followed by a wait in proportion to its
// size: a target window takes injected keys far slower than the system accepts them,
// and whatever has been handed over still arrives after a stop, so the pace keeps
// that to a piece or two. The waits dispatch the calling thread's messages, so a
// window whose thread types stays answering and a stop from its button or hotkey is
// seen between pieces. The text ends early when the sink refuses a piece or a wait is
// cut short. Keeps nothing between calls.
#include <string_view>

#include "platform/input_sink.h"
#include "platform/waiter.h"

// A piece that the sink refuses, or a stop during a wait, ends the text there.
void type_keys(InputSink& sink, Waiter& waiter, std::u16string_view text);
