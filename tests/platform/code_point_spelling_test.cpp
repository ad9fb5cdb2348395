/*
 * Checks that spell_outside_code_page writes each code point the code page cannot hold as {U+hex},
 * and that unspell_code_points turns such a spelling back into that code point. Any brace form
 * that names no valid code point must pass through as literal text.
 */
#include "platform/code_point_spelling.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePointSpelling, SpellsWhatTheCodePageLacksAndReadsItBack) {
  struct Case {
    std::u16string text;
    std::string spelled;
  };
  const Case cases[] = {
      {u"", ""},
      {u"记事本 - a.txt", "记事本 - a.txt"},
      {u"a\U0001F600b", "a{U+1F600}b"},
      {u"\uAC00\U0001F600", "{U+AC00}{U+1F600}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(spell_outside_code_page(c.text), c.spelled);
    EXPECT_EQ(unspell_code_points(c.spelled), c.text) << c.spelled;
  }
}

// Rejected forms include an empty value, a value past 10FFFF, a surrogate, a missing closing
// brace, a lowercase u, seven digits and a non-hex digit.
TEST(CodePointSpelling, ABraceThatSpellsNoCodePointIsItself) {
  const std::string texts[] = {"{U+}",       "{U+110000}", "{U+D800}",  "{U+1F600", "{u+41}",
                               "{U+0000041}", "{U+12G}",    "U+41}",     "{{U+", "{"};
  for (const std::string& t : texts) EXPECT_EQ(unspell_code_points(t), std::u16string(t.begin(), t.end())) << t;
  // Only the inner, valid form is read; the outer braces stay literal.
  EXPECT_EQ(unspell_code_points("{{U+41}}"), u"{A}");
  EXPECT_EQ(unspell_code_points("{U+4e2d}文"), u"中文") << "hex in either case";
}

}  // namespace
