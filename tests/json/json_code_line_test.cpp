// Every code line the builder makes reads back field by field, whatever the user typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json_document.h"
#include "script/code_line.h"
#include "script/step.h"
#include "script/step_kind.h"

namespace {

struct LineCase {
  std::string name;
  std::vector<std::string> fields;  // keyword first, every field non-empty
};

// Passes up to six fields to CodeLine::build and fills absent ones with empty views; {"组合按键",
// "Ctrl + \\"} becomes build(keyword, text, "", "", "", "").
std::string build(const std::vector<std::string>& f) {
  auto at = [&](size_t k) { return k < f.size() ? std::string_view(f[k]) : std::string_view(); };
  return CodeLine::build(at(0), at(1), at(2), at(3), at(4), at(5));
}

// The cases hold quotes, backslashes, escape sequences written literally, blanks, control
// characters and raw bytes, and each field must come back unchanged after build and parse.
TEST(JsonCodeLines, EveryBuiltLineReadsBackFieldByField) {
  const LineCase cases[] = {
      {"mouse move", {"鼠标移动", "120", "455"}},
      {"negative move", {"鼠标移动", "-8", "3"}},
      {"mouse button", {"鼠标按键", "左键", "单击"}},
      {"key", {"键盘按键", "单按", "A"}},
      {"backslash key", {"键盘按键", "松开", "\\"}},
      {"wait", {"等待时间", "0200", "毫秒"}},
      {"full-width wait", {"等待时间", "２００", "毫秒"}},
      {"combination", {"组合按键", "Ctrl + Shift + A"}},
      {"combination ending in backslash", {"组合按键", "Ctrl + \\"}},
      {"typed text", {"输入文本", "hello"}},
      {"typed quotes", {"输入文本", R"(say "hi" now)"}},
      {"typed path", {"输入文本", R"(C:\temp\new)"}},
      {"typed escapes", {"输入文本", R"(\n \t \u0041 \\ \")"}},
      {"lone quote", {"输入文本", "\""}},
      {"trailing backslash", {"输入文本", "end\\"}},
      {"brackets and commas", {"输入文本", R"([1,2],{"a":'b'} : x)"}},
      {"blanks kept", {"输入文本", "  a\tb \r\n c  "}},
      {"trail byte 0x5C", {"输入文本", "\xB0\x5C\xB0\x5C"}},
      {"send keys", {"输入文本", "{ENTER}+a^c%{F4}"}},
      {"trajectory", {"鼠标轨迹", "300", "400"}},
      {"six fields", {"1", "2", "3", "4", "5", "6"}},
  };
  for (const LineCase& c : cases) {
    std::string line = build(c.fields);
    SCOPED_TRACE(c.name + ": " + line);
    JsonDocument doc;
    ASSERT_TRUE(doc.parse());
    // error starts as BadValue, so the Ok check below shows parse_into really wrote it.
    JsonError error = JsonError::BadValue;
    ASSERT_TRUE(doc.parse_into(line, false, false, &error));
    EXPECT_EQ(error, JsonError::Ok);
    // Field k is read at path "[k]", so "[0]" is always the keyword.
    for (size_t k = 0; k < c.fields.size(); ++k) {
      EXPECT_EQ(doc.get_text("[" + std::to_string(k) + "]"), c.fields[k]) << k;
    }
    EXPECT_EQ(doc.get_text("[" + std::to_string(c.fields.size()) + "]"), "") << "the closing empty element";
    // An index one past the closing element also reads as empty text, not as an error.
    EXPECT_EQ(doc.get_text("[" + std::to_string(c.fields.size() + 1) + "]"), "");
  }
}

TEST(JsonCodeLines, TheEditorsStepsReadAsTheInterpreterReadsThem) {
  JsonDocument doc;
  ASSERT_TRUE(doc.parse());
  // One document takes each line in turn, and the reads after each call match that line's own
  // values.
  ASSERT_TRUE(doc.parse_into(Steps::mouse_move("-120", "455").code_line));
  EXPECT_EQ(doc.get_text("[0]"), StepKinds::MouseMove.keyword);
  EXPECT_EQ(doc.get_int("[1]"), -120);
  EXPECT_EQ(doc.get_int("[2]"), 455);
  // The wait amount is checked as text, "200", not turned into a number.
  ASSERT_TRUE(doc.parse_into(Steps::wait("200").code_line));
  EXPECT_EQ(doc.get_text("[0]"), StepKinds::Wait.keyword);
  EXPECT_EQ(doc.get_text("[1]"), "200");
  ASSERT_TRUE(doc.parse_into(Steps::key("按住", "\\").code_line));
  EXPECT_EQ(doc.get_text("[1]"), "按住");
  EXPECT_EQ(doc.get_text("[2]"), "\\");
  // A trajectory line is given as literal JSON, not built, and still reads back through the
  // keyword of StepKinds::MouseTrajectory.
  ASSERT_TRUE(doc.parse_into(R"(["鼠标轨迹","300","400"])"));
  EXPECT_EQ(doc.get_text("[0]"), StepKinds::MouseTrajectory.keyword);
  EXPECT_EQ(doc.get_int("[1]"), 300);
  EXPECT_EQ(doc.get_int("[2]"), 400);
  // Empty coordinates leave empty fields, which get_int reads as 0.
  ASSERT_TRUE(doc.parse_into(Steps::mouse_move("", "").code_line));
  EXPECT_EQ(doc.get_int("[1]"), 0) << "no coordinates";
}

}  // namespace
