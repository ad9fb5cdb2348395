/*
 * Tests that typed text turns into the right input records. type_text and type_keys send
 * characters as Unicode units, and braces name keys, code points or repeat counts. Long texts go
 * out in pieces of at most 64 events, with a wait for each piece that grows with its event count,
 * and a refused piece or a stop ends the text. Within a full StepInterpreter pass, line breaks and
 * tabs press their keys, and modifiers held by earlier steps turn layout characters into key taps.
 * Keyboard drives type_keys directly; InjectionRig and the TypingPass fixture go through the
 * injector.
 */
#include "engine/typist.h"

#include <gtest/gtest.h>

#include "engine/held_input_tracker.h"
#include "engine/step_interpreter.h"
#include "tests/engine/injection_rig.h"

namespace {

using R = std::vector<InputRecord>;

// A recording sink and fake waits for the typist alone.
struct Keyboard {
  FakeClock clock;
  FakeStopSignal stop;
  // Members are built in declaration order, so clock and stop exist before the waiter and sink
  // that are built from them.
  FakeWaiter waiter{clock, stop};
  RecordingSink sink{clock};
};
// Flag bits ORed into the extra field of expected records; EXT marks keys such as the arrows, as
// in the LEFT case below.
constexpr uint32_t U = KeyFlags::Unicode, UP = KeyFlags::KeyUp, EXT = KeyFlags::ExtendedKey;

// An expected "typed" record, taking the flags, then the virtual key code, then the scan code.
InputRecord vk_down(int32_t code, int32_t scan, uint32_t extra = 0) { return {"typed", extra, code, scan}; }
InputRecord vk_up(int32_t code, int32_t scan, uint32_t extra = 0) { return {"typed", extra | UP, code, scan}; }

// A press followed by its release with the same flags; tap(13, 0x1C) is the expected Enter.
R tap(int32_t code, int32_t scan, uint32_t extra = 0) { return {vk_down(code, scan, extra), vk_up(code, scan, extra)}; }

// One type_text case: a label for failure messages, the code page 936 input and the exact records
// expected.
struct TypeCase {
  std::string behaviour;
  std::string text;  // code page 936, as a code line holds it
  R events;
};

// The step's text: every character types itself, parentheses and braces that open
// no key included; braces name keys and code points.
TEST(TypeText, TypesTheTextOfTheStep) {
  // Malformed braces are typed literally, character for character. The count limit shows in the
  // cases: {- 10000} repeats, but {TAB 10001} is typed as its own eleven characters.
  const std::vector<TypeCase> cases{
      {"plus types itself", "a+b", units(u"a+b")},
      {"percent and tilde type themselves", "50%~", units(u"50%~")},
      {"caret types itself", "2^3", units(u"2^3")},
      {"Enter key", "{ENTER}", tap(13, 0x1C)},
      {"three tabs", "{TAB 3}", join({tap(9, 0x0F), tap(9, 0x0F), tap(9, 0x0F)})},
      {"parentheses type themselves", "f(x)=1", units(u"f(x)=1")},
      {"a closing parenthesis alone", "注意:)", units(u"注意:)")},
      {"an opening parenthesis alone", "(", units(u"(")},
      {"a plus before a group", "+(ab)", units(u"+(ab)")},
      {"a brace never closed", "a{b", units(u"a{b")},
      {"a closing brace alone", "a}b", units(u"a}b")},
      {"a key name never closed", "x{ENTER", units(u"x{ENTER")},
      {"a braced plus is a plus", "{+}", units(u"+")},
      {"braced braces", "{{}{}}", units(u"{}")},
      {"an unknown name", "{UNKNOWN}", units(u"{UNKNOWN}")},
      {"a count out of range", "{TAB 10001}", units(u"{TAB 10001}")},
      {"the largest count", "{- 10000}", units(std::u16string(10000, u'-'))},
      {"a code point above U+FFFF as a surrogate pair", "a{U+1F600}b", units(u"a\xD83D\xDE00" u"b")},
      {"a code point in the first plane", "{U+D55C 2}", units(u"한한")},
      {"Chinese as Unicode units", "中文", units(u"中文")},
      {"a double-byte character with a caret or tilde byte stays whole", "亊乛", units(u"亊乛")},
      {"mixed", "ok{LEFT 2}了", join({units(u"ok"), tap(37, 0x4B, EXT), tap(37, 0x4B, EXT), units(u"了")})},
      {"empty text types nothing", "", {}},
  };
  // A fresh rig per case, so events and batch counts never carry over from the case before.
  for (const TypeCase& c : cases) {
    InjectionRig rig;
    rig.injector.type_text(c.text);
    EXPECT_EQ(rig.sink.events(), c.events) << c.behaviour;
    // Each unit yields a down and an up record, and batches hold at most 64 records, so the
    // expected count rounds up. The 10000 dashes give 20000 events, so (20000 + 63) / 64 = 313
    // batches, and the empty text gives 0.
    EXPECT_EQ(rig.sink.batches(), (c.events.size() + 63) / 64) << c.behaviour;
  }
}

// Unlike TypeCase, the text is already UTF-16, because type_keys takes it without a code page
// conversion.
struct KeysCase {
  std::string behaviour;
  std::u16string text;
  R events;
};

TEST(Typist, TypesTheKeySyntax) {
  const std::vector<KeysCase> cases{
      {"the shell's modifiers are characters", u"^c+1%{F4}", join({units(u"^c+1%"), tap(115, 0x3E)})},
      {"tilde is a tilde", u"~", units(u"~")},
      {"an emoji is a surrogate pair", u"\U0001F600", units(u"\xD83D\xDE00")},
      {"a braced code point likewise", u"{U+1F600}", units(u"\xD83D\xDE00")},
      {"repeat of a character", u"{x 3}", units(u"xxx")},
      {"repeat of an emoji", u"{\U0001F600 2}", units(u"\xD83D\xDE00\xD83D\xDE00")},
  };
  for (const KeysCase& c : cases) {
    Keyboard k;
    // Called without an injector: the sink and waiter alone, so no held keys affect the result.
    type_keys(k.sink, k.waiter, c.text);
    EXPECT_EQ(k.sink.events(), c.events) << c.behaviour;
  }
}

TEST(Typist, LongTextsGoOutInPiecesOfAFewDozenCharactersWithNothingLost) {
  Keyboard k;
  RecordingSink& sink = k.sink;
  std::u16string text;
  for (int i = 0; i < 1000; ++i) text += (i % 2) ? u'中' : u'a';
  type_keys(sink, k.waiter, text);
  EXPECT_EQ(sink.events(), units(text));
  // pieces() holds the event count of each batch offered. 2000 events at 64 a piece make 31 full
  // pieces and a last one of 2000 - 1984 = 16.
  std::vector<size_t> pieces = sink.pieces();
  ASSERT_EQ(pieces.size(), 32u) << "2000 events, 32 characters a piece";
  EXPECT_EQ(pieces.front(), 64u);
  EXPECT_EQ(pieces.back(), 2000u - 31 * 64);

  // Only the recording is cleared; the same waiter and clock carry on into the second text.
  sink.clear();
  // A braced repeat is split into pieces the same way, not sent as one 20000-event batch.
  type_keys(sink, k.waiter, u"{a 10000}");
  EXPECT_EQ(sink.events().size(), 20000u);
  for (size_t n : sink.pieces()) EXPECT_LE(n, 64u);
}

TEST(Typist, ARefusedPieceEndsTheTextThere) {
  struct Case {
    std::string behaviour;
    std::u16string text;
  };
  const std::vector<Case> cases{
      {"a long text", std::u16string(2000, u'x')},
      {"a braced repeat", u"{TAB 500}"},
      {"a repeated character", u"{x 9000}"},
      {"a text in parentheses", u"+(" + std::u16string(300, u'y') + u")"},
  };
  for (const Case& c : cases) {
    Keyboard refusing;
    // The sink accepts three batches and refuses the fourth. Every text here is longer than four
    // pieces of 64 events, so a fifth would be offered if the refusal did not end it.
    refusing.sink.accept_only(3);
    type_keys(refusing.sink, refusing.waiter, c.text);
    EXPECT_EQ(refusing.sink.batches(), 3) << c.behaviour;
    EXPECT_EQ(refusing.sink.offered(), 4) << c.behaviour << ": nothing more is tried after the refusal";

    // A stop seen in the wait after the third piece (a click handled there).
    Keyboard stopped;
    // The wait callback runs inside each wait after a piece. Raising the stop once three batches
    // are in makes the wait after the third piece see it.
    stopped.waiter.during_wait = [&](int32_t) {
      if (stopped.sink.batches() == 3) stopped.stop.raise();
    };
    type_keys(stopped.sink, stopped.waiter, c.text);
    EXPECT_EQ(stopped.sink.offered(), 3) << c.behaviour << ": nothing is offered after the stop";
  }
}

// The whole text's time is the pace's: each piece waits, dispatching messages, in
// proportion to its events before the next one goes, and short texts wait little.
TEST(Typist, PiecesGoOutAtAPaceOfHalfAMillisecondAnEvent) {
  struct Case {
    std::string behaviour;
    std::u16string text;
    size_t events;
  };
  // The last case counts 100 Tab taps (200 events), the typed "+(" (4), 50 y (100) and ")" (2),
  // which makes 306.
  const std::vector<Case> cases{
      {"one character", u"a", 2},
      {"a piece and a half of Chinese", std::u16string(48, u'中'), 96},
      {"1000 characters", std::u16string(1000, u'x'), 2000},
      {"named keys and characters", u"{TAB 100}+(" + std::u16string(50, u'y') + u")", 306},
  };
  for (const Case& c : cases) {
    Keyboard k;
    type_keys(k.sink, k.waiter, c.text);
    ASSERT_EQ(k.sink.events().size(), c.events) << c.behaviour;
    // Half a millisecond per event: 306 events make 153 ms in all. The 96 Chinese events go as
    // pieces of 64 and 32, which wait 32 + 16 = 48 ms.
    EXPECT_EQ(k.clock.now_ms(), static_cast<int64_t>(c.events / 2)) << c.behaviour << ": the time waited in all";
    // Each piece starts where the waits after the pieces before it have brought the clock.
    const std::vector<int64_t> times = k.sink.times();
    // owed_halves counts the events sent before the current piece, so that piece must start at
    // half that many milliseconds. In the 96-event case, the second piece starts at 64 / 2 = 32
    // ms.
    size_t first = 0, owed_halves = 0;
    for (size_t piece : k.sink.pieces()) {
      EXPECT_EQ(times[first], static_cast<int64_t>(owed_halves / 2)) << c.behaviour << ", event " << first;
      first += piece;
      owed_halves += piece;
    }
  }
}

// Passes of a script through the held input, as the program runs them: the typed
// text sees what the steps before it hold.
class TypingPass : public ::testing::Test {
 protected:
  // Each call is a run of its own, stopped afterwards so that it leaves nothing held.
  R run(const std::vector<std::string>& rows) {
    // The fixture's members outlive each call, so the recording is emptied first.
    system.clear();
    ScriptList list;
    for (const std::string& r : rows) list.append_code_line(r);
    StepInterpreter interpreter{list, injector, waiter};
    // A new id per call, so the tracker can tell this run's held input from earlier runs.
    const uint64_t run = ++runs;
    {
      // The scope closes before the events are read, and the events are copied before release.
      // Keys still held at the end (Ctrl in the case with no let_go) therefore have no release in
      // the expected records.
      HeldInputTracker::RunScope scope(held, run);
      interpreter.run_pass([] { return true; });
    }
    R events = system.events();
    held.release(run);
    return events;
  }
  // Counts the calls to run; each call's id is the new count.
  uint64_t runs = 0;

  FakeClock clock;
  FakeStopSignal stop;
  FakeWaiter waiter{clock, stop};
  RecordingSink system{clock};
  // held wraps the recording sink and the injector is built on held, so every typed event passes
  // through the tracker. That is why these fields come in this order.
  HeldInputTracker held{system};
  VirtualDesktop desktop{0, 0, 1920, 1080};
  InputInjector injector{held, waiter, desktop};
};

// Code lines for a key step, one pressing the named key and one releasing it, as the fixture's
// rows hold them.
std::string hold(std::string key) { return R"(["键盘按键","按住",")" + key + R"(",""])"; }
std::string let_go(std::string key) { return R"(["键盘按键","松开",")" + key + R"(",""])"; }
// `json` as it stands between the quotes of a code line, escapes included.
std::string type(std::string json) { return R"(["输入文本",")" + json + R"(",""])"; }

struct PassCase {
  std::string behaviour;
  std::vector<std::string> rows;
  R events;
};

TEST_F(TypingPass, LineBreaksAndTabsPressTheirKeys) {
  const R enter = tap(13, 0x1C), tab = tap(9, 0x0F);
  // type() places the escape text unchanged, so R"(a\nb)" holds a backslash and an n, which
  // reading the code line turns into a line break. CR LF counts as one Enter, while LF CR and CR
  // CR LF count as two.
  const std::vector<PassCase> cases{
      {"LF", {type(R"(a\nb)")}, join({units(u"a"), enter, units(u"b")})},
      {"CR LF is one Enter", {type(R"(a\r\nb)")}, join({units(u"a"), enter, units(u"b")})},
      {"lone CR", {type(R"(a\rb)")}, join({units(u"a"), enter, units(u"b")})},
      {"two LFs are two Enters", {type(R"(a\n\nb)")}, join({units(u"a"), enter, enter, units(u"b")})},
      {"LF CR is two line breaks", {type(R"(\n\r)")}, join({enter, enter})},
      {"CR CR LF is two", {type(R"(\r\r\n)")}, join({enter, enter})},
      {"tab", {type(R"(a\tb)")}, join({units(u"a"), tab, units(u"b")})},
      {"name, tab, password, Enter", {type(R"(张三\t密码\r\n)")}, join({units(u"张三"), tab, units(u"密码"), enter})},
      {"braces still name keys", {type(R"({TAB 2}\n)")}, join({tab, tab, enter})},
  };
  for (const PassCase& c : cases) EXPECT_EQ(run(c.rows), c.events) << c.behaviour;
}

TEST_F(TypingPass, HeldKeysApplyToCharactersTheLayoutHas) {
  // Records of the hold step come from key(). add_shift and drop_shift are typed records the
  // typist places around a character that needs Shift.
  const R ctrl_down{key(17, 0x1D, 0)}, ctrl_up{key(17, 0x1D, UP)};
  const R shift_down{key(16, 0x2A, 0)}, shift_up{key(16, 0x2A, UP)};
  const R add_shift{vk_down(16, 0x2A)}, drop_shift{vk_up(16, 0x2A)};
  // With a modifier held, a character the layout has becomes its key tap. Shift is added only when
  // the character needs it and Shift is not already held. Characters with no key, such as 中, stay
  // Unicode units. With Alt held, "a!" gives a tap of 65, then Shift, a tap of 49 and Shift up; a
  // held A or a finished combination leaves later text as units.
  const std::vector<PassCase> cases{
      {"Ctrl held: c is Ctrl + C", {hold("Ctrl"), type("c"), let_go("Ctrl")}, join({ctrl_down, tap(67, 0x2E), ctrl_up})},
      {"Ctrl held: a capital adds its Shift", {hold("Ctrl"), type("C")},
       join({ctrl_down, add_shift, tap(67, 0x2E), drop_shift})},
      {"Shift held: abc types as ABC", {hold("Shift"), type("abc"), let_go("Shift")},
       join({shift_down, tap(65, 0x1E), tap(66, 0x30), tap(67, 0x2E), shift_up})},
      {"Shift held: no second Shift for a capital or a shifted digit", {hold("Shift"), type("A!")},
       join({shift_down, tap(65, 0x1E), tap(49, 0x02)})},
      {"Alt held: a shifted character gets its Shift", {hold("Alt"), type("a!")},
       join({{key(18, 0x38, 0)}, tap(65, 0x1E), add_shift, tap(49, 0x02), drop_shift})},
      {"Windows key held", {hold("Win"), type("d")}, join({{key(91, 0x5B, EXT)}, tap(68, 0)})},
      {"Ctrl held: Chinese stays Unicode", {hold("Ctrl"), type("中")}, join({ctrl_down, units(u"中")})},
      {"Ctrl held: Chinese and a letter", {hold("Ctrl"), type("中v")}, join({ctrl_down, units(u"中"), tap(86, 0x2F)})},
      {"Ctrl held: a line break is Ctrl + Enter", {hold("Ctrl"), type(R"(x\n)")},
       join({ctrl_down, tap(88, 0), tap(13, 0x1C)})},
      {"Ctrl held: the four special characters are their keys", {hold("Ctrl"), type("+~")},
       join({ctrl_down, add_shift, tap(187, 0), drop_shift, add_shift, tap(192, 0), drop_shift})},
      {"nothing held: unchanged", {type("abc A!")}, units(u"abc A!")},
      {"held and let go again: unchanged", {hold("Ctrl"), let_go("Ctrl"), type("c")},
       join({ctrl_down, ctrl_up, units(u"c")})},
      {"a combination holds nothing afterwards", {R"(["组合按键","Ctrl + A",""])", type("c")},
       join({{key(17, 0x1D, 0), key(65, 0x1E, 0), key(65, 0x1E, UP), key(17, 0x1D, UP)}, units(u"c")})},
      {"a held letter is no modifier", {hold("A"), type("b")}, join({{key(65, 0x1E, 0)}, units(u"b")})},
  };
  for (const PassCase& c : cases) EXPECT_EQ(run(c.rows), c.events) << c.behaviour;
}

}  // namespace
