/*
 * Checks the script checker. check_script_rows judges each row alone, as a pass would read it, and
 * returns RowFinding items. Each finding has a one-based line and a text naming the element and
 * what the pass does instead. A row gives one finding for each missing or malformed field, and
 * none if it runs as written. check_report lays the findings out under their rows and ends with a
 * count.
 */
#include "engine/scheme_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the rows by value so a braced list of literals can be passed straight in.
std::vector<RowFinding> check(std::vector<std::string> rows) { return check_script_rows(rows); }

// Rows that do what they seem give nothing.
TEST(SchemeCheck, RowsThatDoWhatTheySeemGiveNothing) {
  // These rows mark what passes: a full-width digit, a number followed by text, "-0", bare JSON
  // numbers, and a window title of a single space.
  const std::vector<std::string> rows = {
      R"(["鼠标移动","400","300",""])",      R"(["鼠标移动","0","-0",""])",
      R"(["鼠标按键","左键","单击",""])",     R"(["鼠标按键","右键","放开",""])",
      R"(["键盘按键","单按","A",""])",       R"(["键盘按键","按住","Ctrl",""])",
      R"(["等待时间","200","毫秒",""])",     R"(["等待时间","０","毫秒",""])",
      R"(["等待时间","15秒后","毫秒",""])",  R"(["等待时间","0",""])",
      R"(["组合按键","Ctrl + Shift + A",""])", R"(["组合按键","Alt + F4",""])",
      R"(["输入文本","你好 {ENTER}",""])",   R"(["鼠标轨迹","10","20",""])",
      R"(["鼠标移动",5,6])",
      R"(["等待颜色","400","300","#FF8000","10","0",""])",  R"(["查找图片","1x1","AAAA","0","5000",""])",
      R"(["等待窗口","记事本","0",""])",     R"(["等待窗口"," ","10000",""])",
      R"(["窗口内移动","10","-20",""])",
  };
  EXPECT_EQ(check_script_rows(rows), std::vector<RowFinding>{});
}

// One row per fault, each told with its line; the texts name the element and what
// the pass does instead.
TEST(SchemeCheck, EachFaultIsToldWithItsLineAndWhy) {
  struct Case {
    std::string row;
    std::vector<std::string> why;  // pieces of each finding's text, one finding each
  };
  // Each case is one row, and its pieces must turn up in that row's findings in order, one finding
  // per piece.
  const Case cases[] = {
      {"鼠标移动 400 300", {"不是 JSON"}},
      {R"(["鼠标移动","400")", {"不是 JSON"}},
      {R"(["跳舞","1",""])", {"不认识的关键字“跳舞”"}},
      {R"({"a":"b"})", {"不认识的关键字“b”"}},  // an object reads by position, as a pass reads it
      {R"([])", {"没有关键字"}},
      {"", {"空行"}},
      {R"(["鼠标按键","x","单击",""])", {"按钮“x”不是“左键”、“中键”、“右键”之一，沿用"}},
      {R"(["鼠标按键","左键","点击",""])", {"动作“点击”"}},
      {R"(["鼠标按键"])", {"缺少按钮", "缺少动作"}},
      {R"(["键盘按键","按","A",""])", {"动作“按”"}},
      {R"(["键盘按键","单按","Enterr",""])", {"键名“Enterr”不是认识的键名，按下的是键码 0"}},
      {R"(["键盘按键","单按","",""])", {"缺少键名"}},
      {R"(["鼠标移动","abc","300",""])", {"横坐标“abc”不是数，读作 0"}},
      {R"(["鼠标移动"])", {"缺少横坐标", "缺少纵坐标"}},
      {R"(["鼠标轨迹","1","y",""])", {"纵坐标“y”"}},
      {R"(["等待时间","abc","毫秒",""])", {"毫秒数“abc”不是数，读作 0"}},
      {R"(["等待时间","200","秒",""])", {"单位“秒”不起作用，总是按“毫秒”计"}},
      {R"(["组合按键","Ctrl + Q + Zz",""])", {"“Zz”不是认识的键名"}},
      {R"(["组合按键"," + A",""])", {"“”不是认识的键名"}},
      {R"(["组合按键","",""])", {"组合键是空的"}},
      {R"(["输入文本","",""])", {"文本是空的"}},
      {R"(["等待颜色","400","300","橙色","10","0",""])", {"颜色“橙色”不是 #RRGGBB 形式的颜色"}},
      {R"(["等待颜色","400","300","#FF8000","256","0",""])", {"容差或超时不合格式"}},
      {R"(["查找图片","2x2","AAAA","0","0",""])", {"像素须填满大小"}},
      {R"(["等待窗口","记事本","-1",""])", {"超时不合格式"}},
      {R"(["等待窗口","记事本",""])", {"超时不合格式"}},
      {R"(["等待窗口","","5000",""])", {"标题是空的，等不到任何窗口"}},
      {R"(["等待窗口","","x",""])", {"超时不合格式"}},
      {R"(["窗口内移动","10",""])", {"坐标不合格式"}},
      {R"(["窗口内移动","+10","20",""])", {"坐标不合格式"}},
  };
  std::vector<std::string> rows;
  for (const Case& c : cases) rows.push_back(c.row);
  const std::vector<RowFinding> findings = check_script_rows(rows);
  // Walks the findings in step with the cases, so a missing or extra finding for any row throws
  // every later line off and fails.
  size_t at = 0;
  for (size_t line = 0; line < std::size(cases); ++line) {
    for (const std::string& piece : cases[line].why) {
      ASSERT_LT(at, findings.size()) << cases[line].row;
      EXPECT_EQ(findings[at].line, static_cast<int>(line + 1)) << cases[line].row;
      EXPECT_NE(findings[at].why.find(piece), std::string::npos) << cases[line].row << " -> " << findings[at].why;
      ++at;
    }
  }
  EXPECT_EQ(at, findings.size()) << "no finding more";
}

// A row is judged alone: an empty row after a full one is not read as that row.
TEST(SchemeCheck, EveryRowIsJudgedOnItsOwn) {
  const std::vector<RowFinding> findings =
      check({R"(["鼠标按键","左键","单击",""])", "", R"(["鼠标按键","x","双击",""])"});
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].line, 2);
  EXPECT_EQ(findings[1].line, 3);
}

TEST(SchemeCheck, TheReportShowsEachRowOnceThenItsFindings) {
  // The first row gives two findings, the second none, and the third is longer than 200 bytes.
  const std::vector<std::string> rows = {R"(["鼠标按键"])", R"(["等待时间","1","毫秒",""])",
                                         "\xD6\xD0" + std::string(200, 'x')};
  const std::vector<RowFinding> findings = check_script_rows(rows);
  const std::string report = check_report(rows, findings);
  // Each listed row is followed by its findings, each on its own line, indented by four spaces
  // after a CRLF.
  EXPECT_EQ(report.find("第 1 行：[\"鼠标按键\"]\r\n    缺少按钮"), 0u) << report;
  EXPECT_EQ(report.find("第 1 行"), report.rfind("第 1 行")) << "the row once for its two findings";
  EXPECT_EQ(report.find("第 2 行"), std::string::npos);
  // A long row keeps 120 bytes, the two leading bytes plus 118 of the x's, before the cut mark.
  EXPECT_NE(report.find("第 3 行：\xD6\xD0" + std::string(118, 'x') + "……\r\n"), std::string::npos)
      << "a long row is cut short";
  EXPECT_NE(report.find("共 3 处问题"), std::string::npos);
  EXPECT_EQ(check_report({}, {}).find("没有发现问题"), 0u);
}

}  // namespace
