/*
 * Checks that CodeLine::build writes a keyword and its fields as the one-line array text a script
 * row stores, and that each Steps builder pairs that line with the row's display text. Every
 * literal is compared as code page 936 bytes. The first test pins that encoding down before the
 * other tests rely on it.
 */
#include "script/code_line.h"

#include <gtest/gtest.h>

#include "script/step.h"
#include "script/step_kind.h"

namespace {

// If the execution character set is different, this test fails with the cause itself, rather than
// every later byte comparison failing with no clue why.
TEST(CodeLine, KeywordLiteralsAreCodePage936Bytes) {
  // "鼠标移动" in code page 936; proves the build's execution character set.
  EXPECT_EQ(std::string(StepKinds::MouseMove.keyword), "\xCA\xF3\xB1\xEA\xD2\xC6\xB6\xAF");
  EXPECT_EQ(std::string("毫秒"), "\xBA\xC1\xC3\xEB");
  EXPECT_EQ(std::string("　"), "\xA1\xA1");
}

// built holds the result of the call under test and expected the exact text it must equal; name
// labels the failure message, since one EXPECT serves every case.
struct Case {
  std::string name;
  std::string built;
  std::string expected;
};

// Empty fields are dropped wherever they stand, and an empty string closes the array: build("a",
// "", "c") gives ["a","c",""], and build("") leaves only [""].
TEST(CodeLine, EveryNonEmptyFieldIsFollowedByASeparator) {
  const Case cases[] = {
      {"all empty", CodeLine::build(""), R"([""])"},
      {"keyword only", CodeLine::build("鼠标移动"), R"(["鼠标移动",""])"},
      {"mouse move", CodeLine::build("鼠标移动", "120", "455"), R"(["鼠标移动","120","455",""])"},
      {"empty coordinates", CodeLine::build("鼠标移动", "", ""), R"(["鼠标移动",""])"},
      {"gap in the middle", CodeLine::build("a", "", "c"), R"(["a","c",""])"},
      {"six fields", CodeLine::build("1", "2", "3", "4", "5", "6"), R"(["1","2","3","4","5","6",""])"},
      {"wait", CodeLine::build("等待时间", "200", "毫秒"), R"(["等待时间","200","毫秒",""])"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected) << c.name;
}

TEST(CodeLine, EscapesQuotesAndBackslashesOnly) {
  const Case cases[] = {
      {"quotes", CodeLine::build("输入文本", R"(say "hi" now)"), R"(["输入文本","say \"hi\" now",""])"},
      {"backslash key", CodeLine::build("键盘按键", "单按", "\\"), R"(["键盘按键","单按","\\",""])"},
      {"path", CodeLine::build("输入文本", R"(C:\temp)"), R"(["输入文本","C:\\temp",""])"},
      {"combination ending in backslash", CodeLine::build("组合按键", "Ctrl + \\"),
       R"(["组合按键","Ctrl + \\",""])"},
      {"other bytes unchanged", CodeLine::build("输入文本", "a'b/c\t{ENTER}"), "[\"输入文本\",\"a'b/c\t{ENTER}\",\"\"]"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected) << c.name;
}

// An escape that went byte by byte would double the 0x5C and split the character; the expectation
// requires the two bytes to pass through untouched.
TEST(CodeLine, LeavesABackslashTrailByteOfAChineseCharacterAlone) {
  // "癨" is 0xB0 0x5C in code page 936: its trail byte is '\' but it is no backslash.
  const std::string xiong = "\xB0\x5C";
  ASSERT_EQ(std::string("癨"), xiong);
  EXPECT_EQ(CodeLine::build("输入文本", xiong), "[\"输入文本\",\"" + xiong + "\",\"\"]");
}

// The display text differs by kind, while the code line keeps the values as typed. A wait shows
// 200 both for "0200" and for full-width digits, yet stores them as typed, followed by 毫秒. An
// empty move keeps its comma on display while its code line drops both coordinates.
TEST(Steps, DisplayTextsAndCodeLinesOfTheEditorsKinds) {
  struct StepCase {
    std::string name;
    Step built;
    Step expected;
  };
  const StepCase cases[] = {
      {"mouse move", Steps::mouse_move("120", "455"), {"鼠标移动 120,455 ", R"(["鼠标移动","120","455",""])"}},
      {"negative move", Steps::mouse_move("-8", "3"), {"鼠标移动 -8,3 ", R"(["鼠标移动","-8","3",""])"}},
      {"empty move", Steps::mouse_move("", ""), {"鼠标移动 , ", R"(["鼠标移动",""])"}},
      {"mouse button", Steps::mouse_button("左键", "单击"), {"鼠标 -  左键单击 ", R"(["鼠标按键","左键","单击",""])"}},
      {"key", Steps::key("单按", "A"), {R"(按键 - [ 单按 ] "A")", R"(["键盘按键","单按","A",""])"}},
      {"wait as typed", Steps::wait("0200"), {"等待时间 -  200", R"(["等待时间","0200","毫秒",""])"}},
      {"full-width wait", Steps::wait("２００"), {"等待时间 -  200", R"(["等待时间","２００","毫秒",""])"}},
      {"combination", Steps::key_combination("Ctrl + C"), {R"(按键 - [ 组合 ] "Ctrl + C")", R"(["组合按键","Ctrl + C",""])"}},
      {"typed text", Steps::typed_text("hello"), {R"(按键 - [ 输入 ] "hello")", R"(["输入文本","hello",""])"}},
  };
  for (const StepCase& c : cases) EXPECT_EQ(c.built, c.expected) << c.name;
}

}  // namespace
