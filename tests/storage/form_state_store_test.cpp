// FormStateStore over an in-memory form and file system: what a window's edit boxes and
// check boxes leave in the INI file and how they come back.
#include "storage/form_state_store.h"

#include <gtest/gtest.h>

#include "storage/form_state_escapes.h"
#include "storage/ini_file.h"
#include "tests/support/memory_files.h"
#include "tests/support/memory_form.h"

namespace {

using Names = std::vector<std::string>;

// Both the store's program folder and the fixture's path sit in this folder, so the data folder
// made for an empty path lands inside it as well.
const std::string program_folder = "C:\\程序";
const std::string config = program_folder + "\\config.ini";

// Two edit boxes and two check boxes next to a button and a label. Each save and restore below
// returns 2, matching the two controls of its kind, even when a name is excluded, writes fail or
// the file is missing. Only edit box texts and check box states reach the file, under [编辑框] and
// [选择框].
constexpr ControlLayout controls[] = {
    {"编辑框1热键", ControlKind::EditBox, {10, 10, 100, 20}, "Alt + 1"},
    {"选择框1组合热键", ControlKind::CheckBox, {10, 40, 100, 20}, "组合键", ControlStyle::Checked},
    {"按钮确定", ControlKind::Button, {10, 70, 60, 24}, "确定"},
    {"编辑框2", ControlKind::EditBox, {10, 100, 100, 60}, "初始", ControlStyle::Multiline},
    {"标签1", ControlKind::Label, {10, 170, 100, 20}, "说明"},
    {"选择框2", ControlKind::CheckBox, {10, 200, 100, 20}, "单击"},
};
constexpr FormLayout layout{"窗口", {0, 0, 300, 300}, "热键", controls};

// Each test gets fresh in-memory files, shared by the store and by direct checks of files.files,
// so what a save writes can be compared byte for byte.
struct StoreTest : ::testing::Test {
  MemoryFiles files;
  FormStateStore store{files, program_folder};
  MemoryForm form{layout};
  // A copy of the config path, passed where the store may fill in an empty path; the round trip
  // checks that a given path comes back unchanged.
  std::string path = config;
};

// Each CR LF pair becomes ><br>< and each double quote becomes #引号, while a lone CR or LF is kept.
// So CR CR LF LF keeps its first CR and last LF around one mark.
TEST(FormStateEscapes, LineBreaksThenQuotesAreMarked) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"Alt + 1", "Alt + 1"},
      {"第一行\r\n第二行\"引\"", "第一行><br><第二行#引号引#引号"},
      {"\r\n\r\n", "><br><><br><"},
      {"lone\rcarriage\nreturns", "lone\rcarriage\nreturns"},
      {"\r\r\n\n", "\r><br><\n"},
      {"\"\"", "#引号#引号"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(escape_edit_text(text), escaped) << text;
}

// The reverse scans left to right and is case sensitive. In ><br><br>< the first mark takes six
// characters and leaves br>< as text, and an incomplete #引 is kept.
TEST(FormStateEscapes, MarksBecomeLineBreaksThenQuotes) {
  const std::pair<std::string, std::string> cases[] = {
      {"第一行><br><第二行#引号引#引号", "第一行\r\n第二行\"引\""},
      {"><br>", "><br>"},
      {"><BR><", "><BR><"},  // case matters
      {"#引号><br><#引号", "\"\r\n\""},
      {"><br><br><", "\r\nbr><"},  // left to right, no overlaps
      {"#引", "#引"},
  };
  for (const auto& [text, unescaped] : cases) EXPECT_EQ(unescape_edit_text(text), unescaped) << text;
}

// Names come in the layout's order with other kinds skipped; a kind absent from the layout gives
// an empty list.
TEST(MemoryFormControls, ControlsOfAKindInTheLayoutsOrder) {
  MemoryForm form(layout);
  EXPECT_EQ(form.controls_of_kind(ControlKind::EditBox), (Names{"编辑框1热键", "编辑框2"}));
  EXPECT_EQ(form.controls_of_kind(ControlKind::CheckBox), (Names{"选择框1组合热键", "选择框2"}));
  EXPECT_EQ(form.controls_of_kind(ControlKind::Timer), Names{});
}

// Keys are written under [编辑框] in layout order with CR LF lines. The value's line break and both
// quotes are replaced by marks, and restoring undoes them exactly.
TEST_F(StoreTest, ATwoLineTextWithAQuoteIsStoredOnOneLineAndComesBackIdentical) {
  const std::string text = "第一行\r\n第二行有\"引号\"";
  form.set_text("编辑框2", text);
  form.set_text("编辑框1热键", "Ctrl + Shift + A");
  EXPECT_EQ(store.save_edit_boxes(form, path), 2);
  EXPECT_EQ(files.files[config],
            "[编辑框]\r\n编辑框1热键=Ctrl + Shift + A\r\n编辑框2=第一行><br><第二行有#引号引号#引号\r\n");

  // A fresh form starts from the layout's texts, so these checks prove the values came from the
  // file.
  MemoryForm fresh(layout);
  EXPECT_EQ(store.restore_edit_boxes(fresh, path), 2);
  EXPECT_EQ(fresh.text("编辑框2"), text);
  EXPECT_EQ(fresh.text("编辑框1热键"), "Ctrl + Shift + A");
  EXPECT_EQ(path, config);
}

// A cleared box is stored as 假 and a checked one as 真. A fresh form, whose 选择框1组合热键 starts
// checked, comes back with it cleared.
TEST_F(StoreTest, CheckBoxesAreStoredAsTrueAndFalseWords) {
  form.set_checked("选择框1组合热键", false);
  form.set_checked("选择框2", true);
  EXPECT_EQ(store.save_check_boxes(form, path), 2);
  EXPECT_EQ(files.files[config], "[选择框]\r\n选择框1组合热键=假\r\n选择框2=真\r\n");
  MemoryForm fresh(layout);
  store.restore_check_boxes(fresh, path);
  EXPECT_FALSE(fresh.checked("选择框1组合热键"));
  EXPECT_TRUE(fresh.checked("选择框2"));
}

// An empty text is written as an empty value, yet restoring it leaves the created text 初始 instead
// of clearing the box.
TEST_F(StoreTest, AnEmptySavedTextLeavesTheBoxAsCreated) {
  form.set_text("编辑框2", "");
  store.save_edit_boxes(form, path);
  EXPECT_EQ(files.files[config], "[编辑框]\r\n编辑框1热键=Alt + 1\r\n编辑框2=\r\n");
  MemoryForm fresh(layout);
  store.restore_edit_boxes(fresh, path);
  EXPECT_EQ(fresh.text("编辑框2"), "初始");
}

// Only a value reading 假, once blanks and double quotes are stripped, clears the box. Any other
// text, 1 and 0 included, checks it, while an empty value or no key leaves the state set
// beforehand.
TEST_F(StoreTest, CheckBoxValuesRestoreAsCheckedUnlessFalse) {
  struct Case {
    std::string file_line;  // under [选择框]; empty: no key at all
    bool initially;
    bool expected;
  };
  const Case cases[] = {
      {"选择框2=真", false, true},   {"选择框2=假", true, false}, {"选择框2=1", false, true},
      {"选择框2=0", false, true},    {"选择框2=", true, true},    {"选择框2=", false, false},
      {"", true, true},              {"", false, false},          {"选择框2= 假 ", true, false},
      {"选择框2=\"假\"", true, false},
  };
  for (const Case& c : cases) {
    // Each case replaces the whole file; an empty file_line leaves the section with a blank line
    // and no key.
    files.files[config] = "[选择框]\r\n" + c.file_line + "\r\n";
    MemoryForm fresh(layout);
    fresh.set_checked("选择框2", c.initially);
    store.restore_check_boxes(fresh, path);
    EXPECT_EQ(fresh.checked("选择框2"), c.expected) << c.file_line << " initially " << c.initially;
  }
}

// Text typed with the marks already in it is saved unchanged, since escaping only touches CR LF
// and quotes. The restore then turns those marks into a line break and a quote.
TEST_F(StoreTest, MarksTypedIntoABoxComeBackAsLineBreaksAndQuotes) {
  form.set_text("编辑框2", "a><br><b#引号c");
  store.save_edit_boxes(form, path);
  MemoryForm fresh(layout);
  store.restore_edit_boxes(fresh, path);
  EXPECT_EQ(fresh.text("编辑框2"), "a\r\nb\"c");
}

// The exclusion list separates names with |. An excluded name keeps its old line in place, a
// listed name that no control has changes nothing, and every other control's key is appended to
// its section.
TEST_F(StoreTest, AnExcludedControlKeepsItsOlderValueWhichIsStillRestored) {
  files.files[config] = "[编辑框]\r\n编辑框2=旧的\r\n[选择框]\r\n选择框2=真\r\n";
  form.set_text("编辑框2", "新的");
  form.set_text("编辑框1热键", "F4");
  EXPECT_EQ(store.save_edit_boxes(form, path, "编辑框2|另一个"), 2);
  EXPECT_EQ(store.save_check_boxes(form, path, "选择框2"), 2);
  EXPECT_EQ(files.files[config],
            "[编辑框]\r\n编辑框2=旧的\r\n编辑框1热键=F4\r\n[选择框]\r\n选择框2=真\r\n选择框1组合热键=真\r\n");
  // Restoring ignores the exclusion list and reads back the old values that were left in the file.
  MemoryForm fresh(layout);
  store.restore_edit_boxes(fresh, path);
  store.restore_check_boxes(fresh, path);
  EXPECT_EQ(fresh.text("编辑框2"), "旧的");
  EXPECT_EQ(fresh.text("编辑框1热键"), "F4");
  EXPECT_TRUE(fresh.checked("选择框2"));
}

// An empty path is replaced by data\setsoft.ini in the program folder. The save calls mkdir for
// the program folder, then for data, and rewrites the file once per edit box.
TEST_F(StoreTest, NoPathMeansTheDataFolderBesideTheProgramMadeWhenMissing) {
  std::string none;
  store.save_edit_boxes(form, none);
  const std::string expected = program_folder + "\\data\\setsoft.ini";
  EXPECT_EQ(none, expected);
  EXPECT_TRUE(files.is_directory(program_folder + "\\data"));
  EXPECT_EQ(files.calls, (Names{"mkdir:" + program_folder, "mkdir:" + program_folder + "\\data", "replace:" + expected,
                               "replace:" + expected}));
  // The untouched box's created text was stored.
  EXPECT_EQ(IniFile(files, expected).read("编辑框", "编辑框2"), "初始");

  // With the folder there, nothing more is made; a restore finds the file as well.
  files.calls.clear();
  std::string again;
  MemoryForm fresh(layout);
  fresh.set_text("编辑框2", "别的");
  store.restore_edit_boxes(fresh, again);
  EXPECT_EQ(again, expected);
  EXPECT_EQ(files.calls, Names{});
  // The stored 初始 replaces the text set just before.
  EXPECT_EQ(fresh.text("编辑框2"), "初始");
}

// A write failure does not change the returned count. The old LF-only bytes stay, and their blanks
// around = are trimmed on restore, giving 旧的.
TEST_F(StoreTest, AFailedWriteLeavesTheFileAsItWas) {
  const std::string old_bytes = "[编辑框]\n编辑框2 = 旧的\n";
  files.files[config] = old_bytes;
  files.fail_writes = true;
  form.set_text("编辑框2", "新的");
  EXPECT_EQ(store.save_edit_boxes(form, path), 2);
  EXPECT_EQ(store.save_check_boxes(form, path), 2);
  EXPECT_EQ(files.files[config], old_bytes);
  MemoryForm fresh(layout);
  store.restore_edit_boxes(fresh, path);
  EXPECT_EQ(fresh.text("编辑框2"), "旧的");
}

// Restoring from no file changes no control and creates no file.
TEST_F(StoreTest, AMissingFileRestoresNothing) {
  MemoryForm fresh(layout);
  EXPECT_EQ(store.restore_edit_boxes(fresh, path), 2);
  EXPECT_EQ(store.restore_check_boxes(fresh, path), 2);
  EXPECT_EQ(fresh.text("编辑框1热键"), "Alt + 1");
  EXPECT_EQ(fresh.text("编辑框2"), "初始");
  EXPECT_TRUE(fresh.checked("选择框1组合热键"));
  EXPECT_FALSE(fresh.checked("选择框2"));
  EXPECT_TRUE(files.files.empty());
}

// The restore keeps 10239 bytes, as a 10240-byte buffer does in the IniFile read cases, one byte
// going to the terminator.
TEST_F(StoreTest, AValueLongerThanTheBufferIsCutWhenRead) {
  form.set_text("编辑框2", std::string(12000, 'x'));
  store.save_edit_boxes(form, path);
  MemoryForm fresh(layout);
  store.restore_edit_boxes(fresh, path);
  EXPECT_EQ(fresh.text("编辑框2"), std::string(10239, 'x'));
}

}  // namespace
