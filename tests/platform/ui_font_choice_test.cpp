/*
 * Checks chinese_ui_font, which is given a predicate saying whether a face is installed. It
 * returns the first installed face in its own fixed order of preference, as the cases show that
 * order. When none of those faces is installed it returns an empty view, whatever other faces
 * there are.
 */
#include "platform/ui_font_choice.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(UiFontChoice, TheFirstInstalledOfThePreferredFacesWins) {
  struct Case {
    std::set<std::u16string_view> installed;
    std::u16string_view chosen;
  };
  const Case cases[] = {
      {{u"Microsoft YaHei", u"SimSun", u"WenQuanYi Micro Hei"}, u"Microsoft YaHei"},
      {{u"SimSun", u"WenQuanYi Micro Hei"}, u"SimSun"},
      {{u"WenQuanYi Micro Hei", u"Arial"}, u"WenQuanYi Micro Hei"},
      {{u"Arial", u"Tahoma"}, u""},
      {{}, u""},
  };
  for (const Case& c : cases) {
    std::u16string_view chosen = chinese_ui_font([&](std::u16string_view face) { return c.installed.count(face) > 0; });
    EXPECT_TRUE(chosen == c.chosen) << c.installed.size();
  }
}

}  // namespace
