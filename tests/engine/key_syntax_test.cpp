#include "engine/key_syntax.h"

#include <gtest/gtest.h>

#include "script/key_names.h"

namespace {

using S = std::vector<KeyStroke>;
namespace M = KeyEventModifiers;

KeyStroke ch(char32_t c, int modifiers = 0, int32_t repeat = 1) {
  return {.character = c, .modifiers = modifiers, .repeat = repeat};
}
KeyStroke vk(uint8_t code, bool extended = false, int modifiers = 0, int32_t repeat = 1) {
  return {.virtual_key = code, .extended = extended, .modifiers = modifiers, .repeat = repeat};
}

struct ParseCase {
  std::string behaviour;
  std::u16string text;
  S strokes;
};

TEST(KeySyntax, ParsesCharactersKeysModifiersAndGroups) {
  const std::vector<ParseCase> cases{
      {"plain characters", u"ab", {ch('a'), ch('b')}},
      {"empty text", u"", {}},
      {"named key", u"{ENTER}", {vk(13)}},
      {"names ignore case", u"{enter}{Tab}", {vk(13), vk(9)}},
      {"repeat count", u"{TAB 3}", {vk(9, false, 0, 3)}},
      {"extended named key", u"{LEFT}{DEL}{PGDN}", {vk(37, true), vk(46, true), vk(34, true)}},
      {"function keys", u"{F1}{F16}", {vk(0x70), vk(0x7F)}},
      {"braced literals", u"{+}{^}{%}{~}{(}{)}", {ch('+'), ch('^'), ch('%'), ch('~'), ch('('), ch(')')}},
      {"braced braces", u"{{}{}}", {ch('{'), ch('}')}},
      {"repeated closing brace", u"{} 2}", {ch('}', 0, 2)}},
      {"repeated character", u"{a 4}", {ch('a', 0, 4)}},
      {"repeated space", u"{  2}", {ch(' ', 0, 2)}},
      {"zero repeat", u"{x 0}", {ch('x', 0, 0)}},
      {"tilde is Enter", u"a~", {ch('a'), vk(13)}},
      {"shift for one key", u"+ab", {ch('a', M::Shift), ch('b')}},
      {"ctrl and alt", u"^c%{F4}", {ch('c', M::Ctrl), vk(0x73, false, M::Alt)}},
      {"modifiers combine", u"+^{END}", {vk(35, true, M::Shift | M::Ctrl)}},
      {"group holds the modifier", u"+(ab)c", {ch('a', M::Shift), ch('b', M::Shift), ch('c')}},
      {"a group without modifier", u"(ab)", {ch('a'), ch('b')}},
      {"nested groups add up", u"^(a+(b)c)", {ch('a', M::Ctrl), ch('b', M::Ctrl | M::Shift), ch('c', M::Ctrl)}},
      {"brackets are plain", u"[x]", {ch('['), ch('x'), ch(']')}},
      {"Chinese", u"中文", {ch(U'中'), ch(U'文')}},
      {"a pair of surrogates is one character", u"a\U0001F600", {ch('a'), ch(U'\U0001F600')}},
      {"braced emoji", u"{\U0001F600 2}", {ch(U'\U0001F600', 0, 2)}},
      {"a lone surrogate stands alone", std::u16string(1, char16_t(0xD83D)) + u"x", {ch(0xD83D), ch('x')}},
      {"a trailing modifier types nothing", u"a+", {ch('a')}},
      {"largest repeat", u"{a 10000}", {ch('a', 0, 10000)}},
      {"LF is Enter", u"a\nb", {ch('a'), vk(13), ch('b')}},
      {"CR LF is one Enter", u"a\r\nb", {ch('a'), vk(13), ch('b')}},
      {"a lone CR is Enter", u"a\rb", {ch('a'), vk(13), ch('b')}},
      {"LF CR is two", u"\n\r", {vk(13), vk(13)}},
      {"CR CR LF is two", u"\r\r\n", {vk(13), vk(13)}},
      {"tab is Tab", u"a\tb", {ch('a'), vk(9), ch('b')}},
      {"a modifier holds over a line break", u"+\r\na", {vk(13, false, M::Shift), ch('a')}},
      {"braced tab and line break", u"{\t 3}{\n}", {vk(9, false, 0, 3), vk(13)}},
      {"other control characters stay characters", u"\x1b\v", {ch(0x1B), ch(0x0B)}},
  };
  for (const ParseCase& c : cases) {
    std::optional<S> got = KeySyntax::parse(c.text);
    ASSERT_TRUE(got.has_value()) << c.behaviour;
    EXPECT_EQ(*got, c.strokes) << c.behaviour;
  }
}

TEST(KeySyntax, RejectsBrokenTexts) {
  const std::vector<std::pair<std::string, std::u16string>> cases{
      {"unclosed brace", u"{ENTER"},
      {"lone opening brace", u"a{"},
      {"empty braces", u"{}"},
      {"lone closing brace", u"a}"},
      {"unclosed group", u"+(ab"},
      {"lone closing parenthesis", u"ab)"},
      {"unknown key name", u"{FOO}"},
      {"no function key 17", u"{F17}"},
      {"no function key 0", u"{F0}"},
      {"repeat not a number", u"{a x}"},
      {"negative repeat", u"{a -1}"},
      {"repeat too large", u"{a 10001}"},
      {"unknown name with count", u"{FOO 2}"},
      {"a good start does not save a bad end", u"abc{ENTER}{"},
  };
  for (const auto& [behaviour, text] : cases) EXPECT_FALSE(KeySyntax::parse(text).has_value()) << behaviour;
}

TEST(KeySyntax, EscapingMakesTheFourSpecialCharactersLiteral) {
  const std::vector<std::pair<std::u16string, std::u16string>> cases{
      {u"a+b", u"a{+}b"},
      {u"50%~", u"50{%}{~}"},
      {u"x^y", u"x{^}y"},
      {u"+^%~", u"{+}{^}{%}{~}"},
      {u"{ENTER}(a)[b]", u"{ENTER}(a)[b]"},
      {u"中文", u"中文"},
      {u"", u""},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(KeySyntax::escape_literals(text), escaped);
    ASSERT_TRUE(KeySyntax::parse(escaped).has_value());
  }
  // An escaped text types exactly its characters.
  EXPECT_EQ(*KeySyntax::parse(KeySyntax::escape_literals(u"1+1~2")),
            (S{ch('1'), ch('+'), ch('1'), ch('~'), ch('2')}));
}

}  // namespace
