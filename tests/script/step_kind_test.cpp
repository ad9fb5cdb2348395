/*
 * Tests the StepKinds table: each keyword looks up its own kind and only exact keywords match.
 * Each element has a label, and a word list exactly when its reading needs words. Steps::make
 * turns a kind and its element texts into the display text and code line, with one case for each
 * kind in the table.
 */
#include "script/step_kind.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "script/step.h"

namespace {

// Looking up each kind's keyword must return that same kind object; a set as large as the table
// shows no keyword repeats.
TEST(StepKinds, EachKeywordFindsItsOwnKind) {
  std::set<std::string_view> keywords;
  for (const StepKind* kind : StepKinds::all) {
    EXPECT_EQ(StepKinds::find(kind->keyword), kind) << kind->keyword;
    keywords.insert(kind->keyword);
  }
  EXPECT_EQ(keywords.size(), std::size(StepKinds::all)) << "keywords are distinct";
}

// Only exact keywords match: the empty string, a prefix, a trailing space or a doubled keyword
// finds nothing.
TEST(StepKinds, AKeywordOfNoKindFindsNothing) {
  for (std::string_view keyword : {"", "跳舞", "鼠标", "鼠标移动 ", "鼠标移动鼠标移动"})
    EXPECT_EQ(StepKinds::find(keyword), nullptr) << keyword;
}

TEST(StepKinds, ElementsCarryWhatACheckerNeeds) {
  for (const StepKind* kind : StepKinds::all) {
    EXPECT_FALSE(kind->elements().empty()) << kind->keyword;
    for (const StepElement& e : kind->elements()) {
      EXPECT_FALSE(e.label.empty()) << kind->keyword;
      // Word and UnitWord readings take their values from a word list, so exactly those elements
      // carry one.
      bool needs_words = e.reading == ElementReading::Word || e.reading == ElementReading::UnitWord;
      EXPECT_EQ(needs_words, !e.words.empty()) << kind->keyword << " " << e.label;
    }
  }
}

// Every kind made through the table gives its keyword's code line and its display.
TEST(StepKinds, MakingARowWritesKeywordElementsAndDisplay) {
  struct Case {
    const StepKind& kind;
    std::vector<std::string_view> elements;
    std::string display;
    std::string code_line;
  };
  // Worked examples: a Wait shows the integer value of its text, so full-width "０２00" is shown as
  // 200 and "abc" as 0, while the code line keeps the text. A Key with a backslash shows it plain
  // but escapes it as "\\" in the code line. A MouseMove given one element shows "7, " and its
  // code line holds only that element.
  const Case cases[] = {
      {StepKinds::MouseMove, {"120", "-5"}, "鼠标移动 120,-5 ", R"(["鼠标移动","120","-5",""])"},
      {StepKinds::MouseButton, {"左键", "双击"}, "鼠标 -  左键双击 ", R"(["鼠标按键","左键","双击",""])"},
      {StepKinds::Key, {"按住", "\\"}, R"(按键 - [ 按住 ] "\")", R"(["键盘按键","按住","\\",""])"},
      {StepKinds::Wait, {"０２00", "毫秒"}, "等待时间 -  200", R"(["等待时间","０２00","毫秒",""])"},
      {StepKinds::Wait, {"abc", "毫秒"}, "等待时间 -  0", R"(["等待时间","abc","毫秒",""])"},
      {StepKinds::KeyCombination, {"Ctrl + C"}, R"(按键 - [ 组合 ] "Ctrl + C")", R"(["组合按键","Ctrl + C",""])"},
      {StepKinds::TypeText, {"#1 %2 你好"}, R"(按键 - [ 输入 ] "#1 %2 你好")", R"(["输入文本","#1 %2 你好",""])"},
      {StepKinds::MouseTrajectory, {"3", "4"}, "鼠标轨迹 3,4 ", R"(["鼠标轨迹","3","4",""])"},
      {StepKinds::MouseMove, {"7"}, "鼠标移动 7, ", R"(["鼠标移动","7",""])"},
      {StepKinds::ColourWait, {"-3", "40", "#FF8000", "10", "5000"}, "等待颜色 -  -3,40 #FF8000 容差10 超时5000",
       R"(["等待颜色","-3","40","#FF8000","10","5000",""])"},
      {StepKinds::ImageSearch, {"1x1", "AQID", "16", "0"}, "查找图片 -  1x1 容差16 超时0",
       R"(["查找图片","1x1","AQID","16","0",""])"},
      {StepKinds::MouseWheel, {"-3"}, "鼠标滚轮 -  -3", R"(["鼠标滚轮","-3",""])"},
      {StepKinds::WindowWait, {"记事本 - a{U+1F600}", "5000"}, R"(等待窗口 -  "记事本 - a{U+1F600}" 超时5000)",
       R"(["等待窗口","记事本 - a{U+1F600}","5000",""])"},
      {StepKinds::WindowMove, {"120", "-5"}, "窗口内移动 120,-5 ", R"(["窗口内移动","120","-5",""])"},
  };
  // Distinct kinds used by the cases; matching the table size means every kind has at least one
  // case.
  std::set<const StepKind*> covered;
  for (const Case& c : cases) {
    EXPECT_EQ(Steps::make(c.kind, c.elements), (Step{c.display, c.code_line})) << c.kind.keyword;
    covered.insert(&c.kind);
  }
  EXPECT_EQ(covered.size(), std::size(StepKinds::all)) << "every kind has a case";
}

}  // namespace
