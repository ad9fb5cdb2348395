#include "engine/typist.h"

#include <gtest/gtest.h>

#include "tests/engine/injection_rig.h"

namespace {

using R = std::vector<InputRecord>;
constexpr uint32_t U = KeyFlags::Unicode, UP = KeyFlags::KeyUp, EXT = KeyFlags::ExtendedKey;

InputRecord unit_down(char16_t u) { return {"typed", U, u, 0}; }
InputRecord unit_up(char16_t u) { return {"typed", U | UP, u, 0}; }
InputRecord vk_down(int32_t code, int32_t scan, uint32_t extra = 0) { return {"typed", extra, code, scan}; }
InputRecord vk_up(int32_t code, int32_t scan, uint32_t extra = 0) { return {"typed", extra | UP, code, scan}; }

R units(std::u16string_view text) {
  R out;
  for (char16_t u : text) {
    out.push_back(unit_down(u));
    out.push_back(unit_up(u));
  }
  return out;
}
R tap(int32_t code, int32_t scan, uint32_t extra = 0) { return {vk_down(code, scan, extra), vk_up(code, scan, extra)}; }
R join(std::initializer_list<R> parts) {
  R out;
  for (const R& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

struct TypeCase {
  std::string behaviour;
  std::string text;  // code page 936, as a code line holds it
  R events;
};

// The step's text: the four special characters type themselves, braces and
// parentheses keep their meaning.
TEST(TypeText, TypesTheTextOfTheStep) {
  const std::vector<TypeCase> cases{
      {"plus types itself", "a+b", units(u"a+b")},
      {"percent and tilde type themselves", "50%~", units(u"50%~")},
      {"caret types itself", "2^3", units(u"2^3")},
      {"Enter key", "{ENTER}", tap(13, 0x1C)},
      {"three tabs", "{TAB 3}", join({tap(9, 0x0F), tap(9, 0x0F), tap(9, 0x0F)})},
      {"plus before a group is a plus", "+(ab)", units(u"+ab")},
      {"Chinese as Unicode units", "中文", units(u"中文")},
      {"a double-byte character with a caret or tilde byte stays whole", "亊乛", units(u"亊乛")},
      {"mixed", "ok{LEFT 2}了", join({units(u"ok"), tap(37, 0x4B, EXT), tap(37, 0x4B, EXT), units(u"了")})},
      {"unmatched brace types nothing", "abc{ENTER", {}},
      {"unmatched closing brace types nothing", "a}b", {}},
      {"unmatched parenthesis types nothing", "(ab", {}},
      {"empty text types nothing", "", {}},
  };
  for (const TypeCase& c : cases) {
    InjectionRig rig;
    rig.injector.type_text(c.text);
    EXPECT_EQ(rig.sink.events(), c.events) << c.behaviour;
    EXPECT_EQ(rig.sink.batches(), c.events.empty() ? 0 : 1) << c.behaviour;
  }
}

struct KeysCase {
  std::string behaviour;
  std::u16string text;
  R events;
};

TEST(Typist, TypesTheKeySyntax) {
  const R shift_down{vk_down(16, 0x2A)}, shift_up{vk_up(16, 0x2A)};
  const R ctrl_down{vk_down(17, 0x1D)}, ctrl_up{vk_up(17, 0x1D)};
  const R alt_down{vk_down(18, 0x38)}, alt_up{vk_up(18, 0x38)};
  const std::vector<KeysCase> cases{
      {"shift holds over a group, letters as keys", u"+(ab)", join({shift_down, tap(65, 0x1E), tap(66, 0x30), shift_up})},
      {"ctrl shortcut", u"^c", join({ctrl_down, tap(67, 0x2E), ctrl_up})},
      {"alt with a function key", u"%{F4}", join({alt_down, tap(115, 0x3E), alt_up})},
      {"a digit under shift is its key", u"+1", join({shift_down, tap(49, 0x02), shift_up})},
      {"other characters stay Unicode under a modifier", u"^。", join({ctrl_down, units(u"。"), ctrl_up})},
      {"modifiers pressed Shift first, released before the next key", u"^+v~",
       join({shift_down, ctrl_down, tap(86, 0x2F), shift_up, ctrl_up, tap(13, 0x1C)})},
      {"the same modifier stays held", u"+a+b", join({shift_down, tap(65, 0x1E), tap(66, 0x30), shift_up})},
      {"tilde is Enter", u"~", tap(13, 0x1C)},
      {"an emoji is a surrogate pair", u"\U0001F600", units(u"\xD83D\xDE00")},
      {"repeat of a character", u"{x 3}", units(u"xxx")},
      {"repeat of an emoji", u"{\U0001F600 2}", units(u"\xD83D\xDE00\xD83D\xDE00")},
  };
  for (const KeysCase& c : cases) {
    FakeClock clock;
    RecordingSink sink{clock};
    EXPECT_TRUE(type_keys(sink, c.text)) << c.behaviour;
    EXPECT_EQ(sink.events(), c.events) << c.behaviour;
  }
}

TEST(Typist, RejectedTextTypesNothing) {
  FakeClock clock;
  RecordingSink sink{clock};
  EXPECT_FALSE(type_keys(sink, u"+(abc"));
  EXPECT_FALSE(type_keys(sink, u"{NOKEY}"));
  EXPECT_TRUE(sink.events().empty());
  EXPECT_EQ(sink.batches(), 0);
}

TEST(Typist, LongTextsGoOutInBoundedBatchesWithNothingLost) {
  FakeClock clock;
  RecordingSink sink{clock};
  std::u16string text;
  for (int i = 0; i < 1000; ++i) text += (i % 2) ? u'中' : u'a';
  ASSERT_TRUE(type_keys(sink, text));
  EXPECT_EQ(sink.events(), units(text));
  EXPECT_EQ(sink.batches(), 4);  // 2000 events in batches of 512

  sink.clear();
  ASSERT_TRUE(type_keys(sink, u"{a 10000}"));
  EXPECT_EQ(sink.events().size(), 20000u);
}

}  // namespace
