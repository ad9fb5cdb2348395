/*
 * Checks KeySyntax::parse against tables of text and the strokes expected from it. The cases cover
 * named keys in braces with optional counts, braced characters and code points, and line breaks
 * and tabs as keys. Any brace group that fails to parse falls back to its text typed as
 * characters.
 */
#include "engine/key_syntax.h"

#include <gtest/gtest.h>

namespace {

using S = std::vector<KeyStroke>;

// ch makes a stroke that types a character and vk one that presses a virtual key; both default to
// a repeat of 1.
KeyStroke ch(char32_t c, int32_t repeat = 1) { return {.character = c, .repeat = repeat}; }
KeyStroke vk(uint8_t code, bool extended = false, int32_t repeat = 1) {
  return {.virtual_key = code, .extended = extended, .repeat = repeat};
}
// Each character of `text` typed as itself.
S literal(std::u16string_view text) {
  S strokes;
  // Iterates UTF-16 units, so a surrogate pair would become two strokes; it is only given text
  // without pairs.
  for (char16_t c : text) strokes.push_back(ch(c));
  return strokes;
}
S join(std::initializer_list<S> parts) {
  S all;
  for (const S& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

struct ParseCase {
  std::string behaviour;
  std::u16string text;
  S strokes;
};

void expect_parses(const std::vector<ParseCase>& cases) {
  // Every case runs even after one fails, and each failure is tagged with its behaviour.
  for (const ParseCase& c : cases) EXPECT_EQ(KeySyntax::parse(c.text), c.strokes) << c.behaviour;
}

TEST(KeySyntax, ParsesCharactersKeysAndCounts) {
  // A count follows a space after the name and may run from 0 up to 10000. The {} 2} and {  2}
  // cases show a closing brace and a space can themselves be braced characters. CR LF makes one
  // Enter, while LF CR and CR CR LF make two. A surrogate pair is one character, and a lone
  // surrogate stays a unit. F1 to F16 map to 0x70 to 0x7F.
  expect_parses({
      {"plain characters", u"ab", {ch('a'), ch('b')}},
      {"empty text", u"", {}},
      {"named key", u"{ENTER}", {vk(13)}},
      {"names ignore case", u"{enter}{Tab}", {vk(13), vk(9)}},
      {"repeat count", u"{TAB 3}", {vk(9, false, 3)}},
      {"extended named key", u"{LEFT}{DEL}{PGDN}", {vk(37, true), vk(46, true), vk(34, true)}},
      {"function keys", u"{F1}{F16}", {vk(0x70), vk(0x7F)}},
      {"braced characters", u"{+}{^}{%}{~}{(}{)}", literal(u"+^%~()")},
      {"braced braces", u"{{}{}}", {ch('{'), ch('}')}},
      {"repeated closing brace", u"{} 2}", {ch('}', 2)}},
      {"repeated character", u"{a 4}", {ch('a', 4)}},
      {"repeated space", u"{  2}", {ch(' ', 2)}},
      {"zero repeat", u"{x 0}", {ch('x', 0)}},
      {"brackets are plain", u"[x]", literal(u"[x]")},
      {"Chinese", u"中文", {ch(U'中'), ch(U'文')}},
      {"a pair of surrogates is one character", u"a\U0001F600", {ch('a'), ch(U'\U0001F600')}},
      {"braced emoji", u"{\U0001F600 2}", {ch(U'\U0001F600', 2)}},
      {"a lone surrogate stands alone", std::u16string(1, char16_t(0xD83D)) + u"x", {ch(0xD83D), ch('x')}},
      {"largest repeat", u"{a 10000}", {ch('a', 10000)}},
      {"LF is Enter", u"a\nb", {ch('a'), vk(13), ch('b')}},
      {"CR LF is one Enter", u"a\r\nb", {ch('a'), vk(13), ch('b')}},
      {"a lone CR is Enter", u"a\rb", {ch('a'), vk(13), ch('b')}},
      {"LF CR is two", u"\n\r", {vk(13), vk(13)}},
      {"CR CR LF is two", u"\r\r\n", {vk(13), vk(13)}},
      {"tab is Tab", u"a\tb", {ch('a'), vk(9), ch('b')}},
      {"braced tab and line break", u"{\t 3}{\n}", {vk(9, false, 3), vk(13)}},
      {"other control characters stay characters", u"\x1b\v", {ch(0x1B), ch(0x0B)}},
  });
}

// Typing only what was asked, and all of it: what opens no key types as itself.
TEST(KeySyntax, TypesWhatNamesNoKeyAsItsText) {
  // A group that fails to parse types its opening brace as itself, and parsing resumes right after
  // that brace. A later good group inside or after it still becomes a key, and a line break still
  // becomes Enter. Outside braces, +, ^, % and parentheses are plain text.
  expect_parses({
      {"the four shell characters", u"1+1=2^3%~", literal(u"1+1=2^3%~")},
      {"parentheses", u"f(x)=1", literal(u"f(x)=1")},
      {"a closing parenthesis alone", u"注意:)", literal(u"注意:)")},
      {"an opening parenthesis alone", u"(", literal(u"(")},
      {"a modifier before a group", u"+(ab)", literal(u"+(ab)")},
      {"a brace never closed", u"a{b", literal(u"a{b")},
      {"a closing brace alone", u"a}b", literal(u"a}b")},
      {"a key name never closed", u"x{ENTER", literal(u"x{ENTER")},
      {"an unknown name", u"{UNKNOWN}", literal(u"{UNKNOWN}")},
      {"an unknown name with a count", u"{FOO 2}", literal(u"{FOO 2}")},
      {"empty braces", u"{}", literal(u"{}")},
      {"no function key 17 or 0", u"{F17}{F0}", literal(u"{F17}{F0}")},
      {"a count out of range", u"{TAB 10001}", literal(u"{TAB 10001}")},
      {"a count that is no number", u"{a x}", literal(u"{a x}")},
      {"a negative count", u"{a -1}", literal(u"{a -1}")},
      {"a space before the name", u"{ 2}", literal(u"{ 2}")},
      {"a bad brace before a good one", u"{{ENTER}", {ch('{'), vk(13)}},
      {"a good brace inside a bad one", u"{a{TAB}}", join({literal(u"{a"), {vk(9)}, literal(u"}")})},
      {"a line break inside braces is still Enter", u"{\r\n}", {ch('{'), vk(13), ch('}')}},
      {"a bad end keeps a good start", u"abc{ENTER}{", join({literal(u"abc"), {vk(13)}, literal(u"{")})},
  });
}

// How a character that code page 936 lacks is kept in a row.
TEST(KeySyntax, BracedCodePointsTypeTheirCharacters) {
  // U+ takes one to six hex digits in either case, up to 10FFFF, and types that code point. It can
  // take a count like any other name. A line break's code point still becomes Enter, and anything
  // else after U+ is typed as text.
  expect_parses({
      {"above U+FFFF", u"a{U+1F600}b", {ch('a'), ch(U'\U0001F600'), ch('b')}},
      {"inside the first plane", u"{U+D55C}", {ch(U'한')}},
      {"lower case and few digits", u"{u+1f600}{U+41}", {ch(U'\U0001F600'), ch('A')}},
      {"the last code point", u"{U+10FFFF}", {ch(0x10FFFF)}},
      {"with a count", u"{U+1F600 3}", {ch(U'\U0001F600', 3)}},
      {"a line break's code point is Enter", u"{U+000A}", {vk(13)}},
      {"a surrogate's code point stands alone", u"{U+D83D}", {ch(0xD83D)}},
      {"beyond the last code point", u"{U+110000}", literal(u"{U+110000}")},
      {"more than six digits", u"{U+0001F600}", literal(u"{U+0001F600}")},
      {"no digits", u"{U+}", literal(u"{U+}")},
      {"not hex", u"{U+12G4}", literal(u"{U+12G4}")},
      {"no plus", u"{U1F600}", literal(u"{U1F600}")},
  });
}

}  // namespace
