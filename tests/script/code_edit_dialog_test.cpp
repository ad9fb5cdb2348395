/*
 * CodeEditDialog edits the code line of a ScriptList row in a modeless window built from
 * code_edit_form(). open fills the box 编辑框1 with the selected row's code line, or leaves it empty
 * when no row is selected, and focuses the box. A click on 按钮1 trims the typed text, turns its
 * line breaks into a space or an escape, stores it in whichever row is selected at that moment and
 * closes the window. The fixture starts each test with three rows whose display texts are dA, dB
 * and dC and whose code lines are A, B and C.
 */
#include "script/code_edit_dialog.h"

#include <gtest/gtest.h>

#include "app/code_edit_form.h"
#include "tests/support/memory_modeless_window.h"

namespace {

class CodeEditDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* code : {"A", "B", "C"}) list.add_step(std::string("d") + code, code, ScriptList::AddMode::Append);
  }
  std::string box() { return window.form().text("编辑框1"); }
  // Opens the dialog on the second row, types `text` and presses "修改".
  void modify_second_row(const std::string& text) {
    list.select(1);
    dialog.open();
    window.form().set_text("编辑框1", text);
    window.click("按钮1");
  }

  ScriptList list;
  MemoryModelessWindow window{code_edit_form()};
  // Declared after list and window, which it works on, so both exist when it is built.
  CodeEditDialog dialog{list, window};
};

TEST(CodeEditForm, IsTheSmallDialogWithoutCaption) {
  const FormLayout& f = code_edit_form();
  EXPECT_EQ(f.place.width, 380);
  EXPECT_EQ(f.place.height, 236);
  EXPECT_EQ(f.caption, "");
  ASSERT_NE(f.find("编辑框1"), nullptr);
  EXPECT_EQ(f.find("编辑框1")->place, (Place{8, 8, 352, 144}));
  EXPECT_TRUE(f.find("编辑框1")->style & ControlStyle::Multiline);
  ASSERT_NE(f.find("按钮1"), nullptr);
  EXPECT_EQ(f.find("按钮1")->place, (Place{130, 162, 96, 32}));
  EXPECT_EQ(f.find("按钮1")->text, "修改");
}

TEST_F(CodeEditDialogTest, OpensWithTheSelectedRowsCodeLine) {
  list.select(1);
  dialog.open();
  ASSERT_TRUE(window.is_open());
  EXPECT_EQ(box(), "B");
  EXPECT_EQ(window.form().actions(), (std::vector<std::string>{"focus:编辑框1"}));
}

TEST_F(CodeEditDialogTest, OpensEmptyWithoutSelection) {
  dialog.open();
  EXPECT_EQ(box(), "");
}

TEST_F(CodeEditDialogTest, ModifyStoresTheTrimmedTextInTheCodeLineOnlyAndCloses) {
  list.select(1);
  dialog.open();
  window.form().set_text("编辑框1", R"(  ["等待时间","500"]　 )");
  window.click("按钮1");
  EXPECT_FALSE(window.is_open());
  // Only the code line changes. Leading and trailing ASCII and full-width spaces are trimmed, the
  // row's number and display text stay, and the selection stays on row 1.
  EXPECT_EQ(list.row(1), (ScriptRow{"2", "dB", R"(["等待时间","500"])"}));
  EXPECT_EQ(list.code_line(0), "A");
  EXPECT_EQ(list.code_line(2), "C");
  EXPECT_EQ(list.selection(), 1);
}

TEST_F(CodeEditDialogTest, ModifyWritesTheRowSelectedWhenClicked) {
  list.select(0);
  dialog.open();
  list.select(2);  // the main window stays usable meanwhile
  window.form().set_text("编辑框1", "X");
  window.click("按钮1");
  EXPECT_EQ(list.code_line(0), "A");
  EXPECT_EQ(list.code_line(2), "X");
}

TEST_F(CodeEditDialogTest, ModifyWithoutSelectionStoresNothingButCloses) {
  list.select(0);
  dialog.open();
  list.select(-1);
  window.form().set_text("编辑框1", "X");
  window.click("按钮1");
  EXPECT_FALSE(window.is_open());
  for (int i = 0; i < 3; ++i) EXPECT_NE(list.code_line(i), "X");
}

TEST_F(CodeEditDialogTest, TheCloseBoxStoresNothing) {
  list.select(0);
  dialog.open();
  window.form().set_text("编辑框1", "X");
  window.close_box();
  EXPECT_EQ(list.code_line(0), "A");
}

TEST_F(CodeEditDialogTest, OpeningAgainBringsTheOpenOneForwardRefilled) {
  list.select(0);
  dialog.open();
  window.form().set_text("编辑框1", "typed, then abandoned");
  list.select(2);
  dialog.open();
  // The open window is brought forward rather than a second one made, and the abandoned typing is
  // replaced by row 2's line.
  EXPECT_EQ(window.created(), 1);
  EXPECT_EQ(window.raised(), 1);
  EXPECT_EQ(box(), "C");
  window.form().set_text("编辑框1", "Z");
  window.click("按钮1");
  EXPECT_EQ(list.code_line(2), "Z");
  EXPECT_EQ(list.code_line(0), "A");
}

TEST_F(CodeEditDialogTest, AClosedDialogOpensAsANewWindow) {
  list.select(0);
  dialog.open();
  window.click("按钮1");
  list.select(1);
  dialog.open();
  // Clicking 按钮1 closed the first window, so this open creates a second one.
  EXPECT_EQ(window.created(), 2);
  EXPECT_EQ(box(), "B");
  window.form().set_text("编辑框1", " Y ");
  window.click("按钮1");
  EXPECT_EQ(list.code_line(1), "Y");
}

TEST_F(CodeEditDialogTest, StoresAnyTextAsItIsSaveLineBreaksAndNothing) {
  // Whitespace alone trims to nothing, and a CRLF between words becomes a single space. Tabs are
  // neither trimmed nor changed.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"　 ", ""},
      {R"(["鼠标轨迹","300","400"])", R"(["鼠标轨迹","300","400"])"},
      {" a\r\nb ", "a b"},
      {"\tnot json\t", "\tnot json\t"},
  };
  for (const auto& [typed, stored] : cases) {
    modify_second_row(typed);
    EXPECT_EQ(list.code_line(1), stored) << typed;
    EXPECT_EQ(list.row_count(), 3) << typed;
  }
}

TEST_F(CodeEditDialogTest, ALoadedRowStaysWithoutNumberAndDisplayText) {
  // A row appended as a bare code line has no number and no display text, and modifying it adds
  // neither.
  list.append_code_line("L");
  list.select(3);
  dialog.open();
  EXPECT_EQ(box(), "L");
  window.form().set_text("编辑框1", "M");
  window.click("按钮1");
  EXPECT_EQ(list.row(3), (ScriptRow{"", "", "M"}));
}

// A raw line break would be a line end in a scheme file; inside a text it is kept
// as its escape, which types Enter as the raw one did.
TEST_F(CodeEditDialogTest, ModifyStoresALineBreakInATextAsItsEscape) {
  // Inside a quoted text, CRLF, LF and a lone CR each become \n, so \r\r\n gives two. Outside a
  // text, a break becomes a space, or is trimmed away at the end. An escaped quote does not end
  // the text. A backslash before a break stays, and the break still becomes \n. A text that is
  // never closed counts as open up to the end.
  const std::pair<std::string, std::string> cases[] = {
      {"[\"输入文本\",\"第一行\r\n第二行\",\"\"]", R"(["输入文本","第一行\n第二行",""])"},
      {"[\"输入文本\",\"a\nb\rc\r\r\n\",\"\"]", R"(["输入文本","a\nb\nc\n\n",""])"},
      {"[\"输入文本\",\r\n\"a\",\"\"]\r\n", R"(["输入文本", "a",""])"},
      {"[\"输入文本\",\"say \\\"hi\\\"\r\nok\"]", R"(["输入文本","say \"hi\"\nok"])"},
      {"[\"输入文本\",\"乗\"\r\n]", "[\"输入文本\",\"乗\" ]"},
      {"[\"输入文本\",\"嘰\\\r\n\"]", R"(["输入文本","嘰\\n"])"},
      {"[\"输入文本\",\"never closed\r\n", R"(["输入文本","never closed\n)"},
  };
  for (const auto& [typed, stored] : cases) {
    modify_second_row(typed);
    EXPECT_EQ(list.code_line(1), stored) << typed;
    EXPECT_EQ(list.row_count(), 3) << typed;
  }
}

TEST_F(CodeEditDialogTest, ModifyKeepsCharactersOutsideTheCodePageAsCodePoints) {
  // A character outside the code page is stored as {U+hex} of its code point, and the surrogate
  // pair of U+1F600 becomes one such mark.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"[\"输入文本\",\"a\U0001F600b\",\"\"]", R"(["输入文本","a{U+1F600}b",""])"},
      // A window's title as the desktop's windows spell it, so the wait finds the window.
      {u"[\"等待窗口\",\"\uAC00\uB098 - a\U0001F600b\",\"3000\",\"\"]",
       R"(["等待窗口","{U+AC00}{U+B098} - a{U+1F600}b","3000",""])"},
  };
  for (const auto& [typed, stored] : cases) {
    list.select(0);
    dialog.open();
    // The text is typed as UTF-16 through set_wide_text.
    window.form().set_wide_text("编辑框1", typed);
    window.click("按钮1");
    EXPECT_EQ(list.code_line(0), stored);
  }
}

}  // namespace
