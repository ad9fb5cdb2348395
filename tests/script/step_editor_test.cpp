/*
 * Tests StepEditor by clicking add, clear and check buttons and sending key events to an in-memory
 * main form, then reading the ScriptList rows it builds, each a display text plus a bracketed code
 * line. The fixture builds the form, events, list, cursor and GUI queue first and the editor from
 * them, and SetUp installs the editor into events so that clicks and key events reach it. Cursor
 * captures read the cursor at once but only change the boxes and rows when the queued GUI thread
 * runs the posted task. The second group follows windows under the cursor and adds a
 * wait-for-window row before window-relative moves when the rows above do not already wait for
 * that title.
 */
#include "script/step_editor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "app/main_form.h"
#include "script/key_names.h"
#include "engine/waited_window_title.h"
#include "tests/support/laid_out_desktop_windows.h"
#include "tests/support/fixed_cursor.h"
#include "tests/support/memory_form.h"
#include "tests/support/memory_form_events.h"
#include "tests/support/queued_gui_thread.h"

namespace {

// Keeps only display text and code line of each row, so comparisons with Step values ignore the
// row number column.
std::vector<Step> rows_of(const ScriptList& list) {
  std::vector<Step> out;
  for (int i = 0; i < list.row_count(); ++i) {
    ScriptRow r = list.row(i);
    out.push_back({r.display_text, r.code_line});
  }
  return out;
}

class StepEditorTest : public ::testing::Test {
 protected:
  // Every click and key_down below goes through events, so the editor's handlers must be installed
  // before any test body runs.
  void SetUp() override { editor.install(events); }

  MemoryForm form{main_form()};
  MemoryFormEvents events;
  ScriptList list;
  // The fixed point 120,455 is what move_120_455 and the capture tests expect to see in the boxes
  // and rows.
  FixedCursor cursor{ScreenPoint{120, 455}};
  QueuedGuiThread gui;
  // Declared after form, list, cursor and gui because members are initialised in declaration order
  // and the editor is built from them.
  StepEditor editor{form, list, cursor, gui};
};

// Display text ends with a space; the code line is a quoted array whose last element is empty.
const Step move_120_455{"鼠标移动 120,455 ", R"(["鼠标移动","120","455",""])"};
// What the move's follow-up click gives when 组合框2 and 组合框3 are left untouched, as the first case
// shows.
const Step left_click{"鼠标 -  左键单击 ", R"(["鼠标按键","左键","单击",""])"};

// behaviour labels a failing case, prepare fills the form before the click, and rows is the whole
// expected list afterwards.
struct AddCase {
  std::string behaviour;
  std::function<void(MemoryForm&)> prepare;
  std::string button;
  std::vector<Step> rows;
};

TEST_F(StepEditorTest, AddButtonsBuildTheirStepOrNothing) {
  auto texts = [](std::vector<std::pair<std::string, std::string>> boxes) {
    return [boxes](MemoryForm& f) {
      for (const auto& [box, text] : boxes) f.set_text(box, text);
    };
  };
  // The default form has 单击 checked (the first case gets a click without touching it), so cases
  // that want a lone move uncheck it first.
  auto unclicked = [](std::function<void(MemoryForm&)> then) {
    return [then](MemoryForm& f) {
      f.set_checked("选择框单击", false);
      then(f);
    };
  };
  // Worked examples: a wait of "0200" shows 200 in the display while the code line keeps "0200";
  // 0, "-5", "" and "abc" all read as zero or less and add no row. Only the code line escapes
  // quotes: say "hi" is shown as typed but stored as say \"hi\". Empty X and Y boxes still add a
  // move, with just the keyword and one empty element.
  const AddCase cases[] = {
      {"a move is followed by a click when 单击 is checked", texts({{"编辑框_位置X", "120"}, {"编辑框_位置Y", "455"}}),
       "按钮_加入位置", {move_120_455, left_click}},
      {"a move alone when 单击 is unchecked", unclicked(texts({{"编辑框_位置X", "120"}, {"编辑框_位置Y", "455"}})),
       "按钮_加入位置", {move_120_455}},
      {"a move with empty boxes keeps only the keyword", unclicked(texts({})), "按钮_加入位置",
       {{"鼠标移动 , ", R"(["鼠标移动",""])"}}},
      {"a negative x keeps its sign", unclicked(texts({{"编辑框_位置X", "-7"}, {"编辑框_位置Y", "3"}})),
       "按钮_加入位置", {{"鼠标移动 -7,3 ", R"(["鼠标移动","-7","3",""])"}}},
      {"the move's click uses the chosen button and action",
       [](MemoryForm& f) {
         // Index 1 of 组合框2 and index 3 of 组合框3 give 中键 and 放开 in the follow-up click.
         f.select_index("组合框2", 1);
         f.select_index("组合框3", 3);
         f.set_text("编辑框_位置X", "1");
         f.set_text("编辑框_位置Y", "2");
       },
       "按钮_加入位置", {{"鼠标移动 1,2 ", R"(["鼠标移动","1","2",""])"}, {"鼠标 -  中键放开 ", R"(["鼠标按键","中键","放开",""])"}}},
      {"mouse button", [](MemoryForm& f) {
         // Index 2 of the button box gives 右键 and index 1 of the action box gives 双击.
         f.select_index("组合框2", 2);
         f.select_index("组合框3", 1);
       },
       "按钮_加入鼠标", {{"鼠标 -  右键双击 ", R"(["鼠标按键","右键","双击",""])"}}},
      {"key with its action", [](MemoryForm& f) {
         f.set_text("编辑框1", "F4");
         // Index 1 of 组合框1 is 按住, written before the key name in both display and code line.
         f.select_index("组合框1", 1);
       },
       "按钮_加入按键", {{R"(按键 - [ 按住 ] "F4")", R"(["键盘按键","按住","F4",""])"}}},
      {"an empty key box adds nothing", texts({}), "按钮_加入按键", {}},
      {"wait", texts({{"编辑框2", "200"}}), "按钮_加入延迟", {{"等待时间 -  200", R"(["等待时间","200","毫秒",""])"}}},
      {"a wait shows its value but keeps the typed text", texts({{"编辑框2", "0200"}}), "按钮_加入延迟",
       {{"等待时间 -  200", R"(["等待时间","0200","毫秒",""])"}}},
      {"a wait of 0 adds nothing", texts({{"编辑框2", "0"}}), "按钮_加入延迟", {}},
      {"a negative wait adds nothing", texts({{"编辑框2", "-5"}}), "按钮_加入延迟", {}},
      {"an empty wait adds nothing", texts({{"编辑框2", ""}}), "按钮_加入延迟", {}},
      {"a wait without digits adds nothing", texts({{"编辑框2", "abc"}}), "按钮_加入延迟", {}},
      {"key combination", texts({{"编辑框3", "Ctrl + C"}}), "按钮_加入组合",
       {{R"(按键 - [ 组合 ] "Ctrl + C")", R"(["组合按键","Ctrl + C",""])"}}},
      {"an empty combination adds nothing", texts({}), "按钮_加入组合", {}},
      {"typed text", texts({{"编辑框输入文本", "hello 你好"}}), "按钮_输入文本加入",
       {{R"(按键 - [ 输入 ] "hello 你好")", R"(["输入文本","hello 你好",""])"}}},
      {"typed quotes are escaped in the code line only", texts({{"编辑框输入文本", R"(say "hi")"}}),
       "按钮_输入文本加入", {{R"(按键 - [ 输入 ] "say "hi"")", R"(["输入文本","say \"hi\"",""])"}}},
      {"an empty text adds nothing", texts({}), "按钮_输入文本加入", {}},
  };
  // A fresh form, event table, list and editor per case, so rows and box state cannot carry from
  // one case into the next; only cursor and gui are shared.
  for (const AddCase& c : cases) {
    MemoryForm f{main_form()};
    MemoryFormEvents e;
    ScriptList l;
    StepEditor ed{f, l, cursor, gui};
    ed.install(e);
    c.prepare(f);
    e.click(c.button);
    EXPECT_EQ(rows_of(l), c.rows) << c.behaviour;
  }
}

// The box holds UTF-16; what code page 936 lacks is kept as a braced code point.
TEST_F(StepEditorTest, TypedTextKeepsCharactersOutsideTheCodePageAsCodePoints) {
  // An emoji arrives as a surrogate pair yet becomes one braced code point; Hangul is outside code
  // page 936; Chinese, '?' and brace text pass through as they are; a lone low surrogate is
  // written as its own unit value.
  const std::vector<std::pair<std::u16string, std::string>> cases{
      {u"a\U0001F600b", R"(["输入文本","a{U+1F600}b",""])"},
      {u"한글", R"(["输入文本","{U+D55C}{U+AE00}",""])"},
      {u"中文?{ENTER}", R"(["输入文本","中文?{ENTER}",""])"},
      {u"x" + std::u16string(1, char16_t(0xDC00)), R"(["输入文本","x{U+DC00}",""])"},
  };
  for (const auto& [typed, code_line] : cases) {
    // The fixture's form and list are reused across cases, so the list is emptied to make row 0
    // the one this click adds.
    list.clear();
    form.set_wide_text("编辑框输入文本", typed);
    events.click("按钮_输入文本加入");
    ASSERT_EQ(list.row_count(), 1) << code_line;
    EXPECT_EQ(list.row(0).code_line, code_line);
  }
}

TEST_F(StepEditorTest, InputsStaySoASecondClickAddsTheSameStepAgain) {
  form.set_text("编辑框输入文本", "hi");
  events.click("按钮_输入文本加入");
  events.click("按钮_输入文本加入");
  ASSERT_EQ(list.row_count(), 2);
  EXPECT_EQ(list.row(0).code_line, list.row(1).code_line);
  // Row numbers are 1-based strings, so the second row is "2".
  EXPECT_EQ(list.row(1).number, "2");
  // The text box keeps its content after an add, which is why the second click repeats the same
  // step.
  EXPECT_EQ(form.text("编辑框输入文本"), "hi");
}

// Insert mode puts the move and its click directly above the selected row, in that order, and the
// selection follows the row it was on.
TEST_F(StepEditorTest, InsertModePutsTheMoveAndItsClickInOrderAboveTheSelection) {
  // Rows are added straight through the list in append mode, not through the editor, so only the
  // later click goes through StepEditor.
  for (const char* code : {"A", "B", "C"}) list.add_step("", code, ScriptList::AddMode::Append);
  list.select(1);
  form.set_checked("选择框插入", true);
  form.set_text("编辑框_位置X", "120");
  form.set_text("编辑框_位置Y", "455");
  events.click("按钮_加入位置");
  std::vector<std::string> codes;
  for (int i = 0; i < list.row_count(); ++i) codes.push_back(list.code_line(i));
  EXPECT_EQ(codes, (std::vector<std::string>{"A", move_120_455.code_line, left_click.code_line, "B", "C"}));
  EXPECT_EQ(list.row(1).number, "2");
  EXPECT_EQ(list.row(2).number, "3");
  // "B" was selected at index 1; the two inserted rows push it to index 3, and the selection moves
  // with it.
  EXPECT_EQ(list.selection(), 3);
}

// With 选择框插入 left unchecked, a new row goes to the end even though a row is selected.
TEST_F(StepEditorTest, AppendModeIgnoresTheSelection) {
  for (const char* code : {"A", "B"}) list.add_step("", code, ScriptList::AddMode::Append);
  list.select(0);
  form.set_text("编辑框2", "5");
  events.click("按钮_加入延迟");
  EXPECT_EQ(list.code_line(2), R"(["等待时间","5","毫秒",""])");
  // The selection stays on row 0 because appending does not touch it.
  EXPECT_EQ(list.selection(), 0);
}

struct FollowUpCase {
  std::string behaviour;
  std::string box;
  std::string text;
  std::string button;
  int rows;
};

// For the key, wait and combination buttons the focus returns to the box that was read and its
// text is selected, both when a row is added and when the box gave nothing to add.
TEST_F(StepEditorTest, KeyWaitAndCombinationPutTheFocusBackWhetherOrNotTheyAdd) {
  const FollowUpCase cases[] = {
      {"key added", "编辑框1", "A", "按钮_加入按键", 1},
      {"key box empty", "编辑框1", "", "按钮_加入按键", 0},
      {"wait added", "编辑框2", "30", "按钮_加入延迟", 1},
      {"wait 0", "编辑框2", "0", "按钮_加入延迟", 0},
      {"wait -5", "编辑框2", "-5", "按钮_加入延迟", 0},
      {"wait empty", "编辑框2", "", "按钮_加入延迟", 0},
      {"combination added", "编辑框3", "Alt + F4", "按钮_加入组合", 1},
      {"combination empty", "编辑框3", "", "按钮_加入组合", 0},
  };
  for (const FollowUpCase& c : cases) {
    MemoryForm f{main_form()};
    MemoryFormEvents e;
    ScriptList l;
    StepEditor ed{f, l, cursor, gui};
    ed.install(e);
    f.set_text(c.box, c.text);
    e.click(c.button);
    EXPECT_EQ(l.row_count(), c.rows) << c.behaviour;
    // The exact action list also proves that nothing else was recorded, and that the focus comes
    // before the selection.
    EXPECT_EQ(f.actions(), (std::vector<std::string>{"focus:" + c.box, "select_all:" + c.box})) << c.behaviour;
  }
}

// Position, mouse button and typed text adds record no focus or selection action on the form.
TEST_F(StepEditorTest, OtherAddsLeaveTheFocusAlone) {
  form.set_text("编辑框输入文本", "x");
  for (const char* button : {"按钮_加入位置", "按钮_加入鼠标", "按钮_输入文本加入"}) events.click(button);
  // Four rows: move and its click from 加入位置 (单击 is checked by default), one mouse button row, one
  // typed text row.
  EXPECT_EQ(list.row_count(), 4);
  EXPECT_TRUE(form.actions().empty());
}

// The action box goes back to 单按 at index 0 after a key is added, and keeps 按住 when the empty key
// box added nothing.
TEST_F(StepEditorTest, KeyActionReturnsToTapOnlyWhenAKeyWasAdded) {
  form.select_index("组合框1", 1);
  events.click("按钮_加入按键");  // empty key box
  EXPECT_EQ(form.selected_text("组合框1"), "按住");

  form.set_text("编辑框1", "Space");
  events.click("按钮_加入按键");
  EXPECT_EQ(list.code_line(0), R"(["键盘按键","按住","Space",""])");
  EXPECT_EQ(form.selected_text("组合框1"), "单按");
  EXPECT_EQ(form.selected_index("组合框1"), 0);
}

// Each clear button empties only its own box, except 删除延迟, which puts "0" in the wait box; none of
// them adds a row.
TEST_F(StepEditorTest, EachClearButtonChangesOnlyItsOwnBox) {
  const std::vector<std::string> boxes{"编辑框_位置X", "编辑框_位置Y", "编辑框1", "编辑框2", "编辑框3", "编辑框输入文本"};
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"按钮_删除坐标", {"", "", "9", "9", "9", "9"}},
      {"按钮_删除按键", {"9", "9", "", "9", "9", "9"}},
      {"按钮_删除延迟", {"9", "9", "9", "0", "9", "9"}},
      {"按钮_删除组合", {"9", "9", "9", "9", "", "9"}},
      {"按钮_删除输入文本", {"9", "9", "9", "9", "9", ""}},
  };
  for (const auto& [button, expected] : cases) {
    // Every box is set to "9" before each click, so any box the button touches shows a change.
    for (const std::string& box : boxes) form.set_text(box, "9");
    events.click(button);
    std::vector<std::string> after;
    for (const std::string& box : boxes) after.push_back(form.text(box));
    EXPECT_EQ(after, expected) << button;
  }
  EXPECT_EQ(list.row_count(), 0);
}

// The position label follows the click box's checked state when the box is clicked: unchecked
// gives 鼠标移动：, checked gives 鼠标轨迹：.
TEST_F(StepEditorTest, ClickBoxSwitchesThePositionLabelFromItsFirstClickOn) {
  EXPECT_EQ(form.text("透明标签5"), "鼠标移动：");
  form.set_checked("选择框单击", false);
  events.click("选择框单击");
  EXPECT_EQ(form.text("透明标签5"), "鼠标移动：");
  form.set_checked("选择框单击", true);
  events.click("选择框单击");
  EXPECT_EQ(form.text("透明标签5"), "鼠标轨迹：");
  form.set_checked("选择框单击", false);
  events.click("选择框单击");
  EXPECT_EQ(form.text("透明标签5"), "鼠标移动：");
  EXPECT_EQ(form.text_history("透明标签5"), (std::vector<std::string>{"鼠标移动：", "鼠标轨迹：", "鼠标移动："}));
}

// One key event with its held modifiers, and what the key box and the combination box must show
// after receiving it.
struct KeyCase {
  std::string behaviour;
  int32_t virtual_key;
  bool ctrl, shift, alt;
  std::string key_box;          // 编辑框1
  std::string combination_box;  // 编辑框3
};

// The key box shows the key's own name; the combination box shows held modifiers joined by " + "
// before the key. A modifier pressed alone, or another modifier pressed while one is held, leaves
// the combination box empty. The application key (93) has no name, so its key box is empty while
// Ctrl + it still shows "Ctrl + ". Keypad keys show their plain symbol: 101 gives "5", 109 gives
// "-".
TEST_F(StepEditorTest, KeyBoxesShowTheNormalisedKey) {
  const KeyCase cases[] = {
      {"Shift + A", 'A', false, true, false, "A", "Shift + A"},
      {"A alone", 'A', false, false, false, "A", ""},
      {"application key", 93, false, false, false, "", ""},
      {"Ctrl + application key", 93, true, false, false, "", "Ctrl + "},
      {"Ctrl + C", 'C', true, false, false, "C", "Ctrl + C"},
      {"Ctrl alone", 17, true, false, false, "Ctrl", ""},
      {"Shift while Ctrl is held", 16, true, true, false, "Shift", ""},
      {"keypad 5", 101, false, false, false, "5", ""},
      {"Ctrl + keypad minus", 109, true, false, false, "-", "Ctrl + -"},
      {"Ctrl + keypad add", 107, true, false, false, "+", "Ctrl + +"},
      {"Alt + F4", 115, false, false, true, "F4", "Alt + F4"},
      {"all three and A", 'A', true, true, true, "A", "Ctrl + Shift + Alt + A"},
      {"F4 alone", 115, false, false, false, "F4", ""},
  };
  for (const KeyCase& c : cases) {
    // Both boxes are set to "old" first, so an expected empty box proves the handler cleared it
    // rather than never writing.
    form.set_text("编辑框1", "old");
    form.set_text("编辑框3", "old");
    KeyEvent event = normalize_key_event(c.virtual_key, c.ctrl, c.shift, c.alt);
    events.key_down("编辑框1", event);
    events.key_down("编辑框3", event);
    EXPECT_EQ(form.text("编辑框1"), c.key_box) << c.behaviour;
    EXPECT_EQ(form.text("编辑框3"), c.combination_box) << c.behaviour;
  }
  // Key events only change the boxes; they add no rows.
  EXPECT_EQ(list.row_count(), 0);
}

// A capture leaves the boxes and list unchanged until the GUI queue runs, and then fills both X
// and Y and adds the move and its click.
TEST_F(StepEditorTest, CaptureReachesTheBoxesOnlyThroughTheGuiThread) {
  editor.capture_cursor_position();
  EXPECT_EQ(form.text("编辑框_位置X"), "");
  EXPECT_EQ(list.row_count(), 0);

  // The cursor moves after the capture, yet the boxes get 120,455: the point was read when
  // capture_cursor_position ran, not when the task ran.
  cursor.move_to(ScreenPoint{1, 1});  // the position was read at the capture
  // run_pending returns how many queued tasks it ran; one capture posts exactly one.
  EXPECT_EQ(gui.run_pending(), 1);
  EXPECT_EQ(form.text("编辑框_位置X"), "120");
  EXPECT_EQ(form.text("编辑框_位置Y"), "455");
  EXPECT_EQ(rows_of(list), (std::vector<Step>{move_120_455, left_click}));
}

// With 单击 unchecked only the move is added, and insert mode places it above the selected row "A".
TEST_F(StepEditorTest, CaptureFollowsTheClickBoxAndInsertMode) {
  list.add_step("", "A", ScriptList::AddMode::Append);
  list.select(0);
  form.set_checked("选择框插入", true);
  form.set_checked("选择框单击", false);
  cursor.move_to(ScreenPoint{-20, 7});
  editor.capture_cursor_position();
  gui.run_pending();
  EXPECT_EQ(form.text("编辑框_位置X"), "-20");
  EXPECT_EQ(rows_of(list), (std::vector<Step>{{"鼠标移动 -20,7 ", R"(["鼠标移动","-20","7",""])"}, {"", "A"}}));
}

// A cursor that cannot be read gives 0,0 in both boxes and in the move row.
TEST_F(StepEditorTest, CaptureWithAnUnreadableCursorUsesTheOrigin) {
  cursor.move_to(std::nullopt);
  editor.capture_cursor_position();
  gui.run_pending();
  EXPECT_EQ(form.text("编辑框_位置X"), "0");
  EXPECT_EQ(form.text("编辑框_位置Y"), "0");
  EXPECT_EQ(list.code_line(0), R"(["鼠标移动","0","0",""])");
}

// Every read gives a new position, and remembers on which thread it was made.
class CountingCursor : public CursorReader {
 public:
  // The counter is bumped atomically, so reads on different threads get distinct n; the point (n,
  // -n) lets the test recover n from a move row. The thread id is recorded under the mutex because
  // std::set has no thread safety of its own.
  std::optional<ScreenPoint> cursor_position() const override {
    int n = ++reads_;
    std::lock_guard lock(mutex_);
    threads_.insert(std::this_thread::get_id());
    return ScreenPoint{n, -n};
  }
  std::set<std::thread::id> threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  // mutable because cursor_position is a const override but must count and record.
  mutable std::atomic<int> reads_{0};
  mutable std::mutex mutex_;
  mutable std::set<std::thread::id> threads_;
};

// Two threads run 300 captures each while this thread drains the GUI queue. Every capture must add
// its move and click as an adjacent pair, and every read must appear once, on a thread other than
// the GUI one.
TEST(StepEditorCapture, OverlappingCapturesAddWholePairsOneAfterTheOther) {
  MemoryForm form{main_form()};
  MemoryFormEvents events;
  ScriptList list;
  CountingCursor cursor;
  QueuedGuiThread gui;
  StepEditor editor{form, list, cursor, gui};
  editor.install(events);

  constexpr int per_thread = 300;
  std::atomic<bool> done{false};
  auto capture = [&] {
    for (int i = 0; i < per_thread; ++i) editor.capture_cursor_position();
  };
  std::thread a(capture), b(capture);
  // This thread plays the GUI while the captures come in.
  std::thread stopper([&] {
    // The stopper joins the capture threads so this thread is free to keep running the queue; done
    // is set only after both have finished.
    a.join();
    b.join();
    done = true;
  });
  while (!done) gui.run_pending();
  stopper.join();
  // One more drain for tasks posted after the loop last checked the queue.
  gui.run_pending();

  // The thread that played the GUI never read the cursor, so reads happen on the capturing
  // threads.
  EXPECT_EQ(cursor.threads().count(std::this_thread::get_id()), 0u);
  // 2 threads × 300 captures × 2 rows (move and click) = 1200 rows.
  ASSERT_EQ(list.row_count(), 4 * per_thread);
  std::set<int> seen;
  // Stepping by two relies on each move being followed at once by its own click, with no other
  // capture's row in between.
  for (int i = 0; i < list.row_count(); i += 2) {
    // stoi reads the digits after the keyword and stops at the comma, giving n.
    int n = std::stoi(list.row(i).display_text.substr(std::string("鼠标移动 ").size()));
    EXPECT_EQ(list.row(i).display_text, "鼠标移动 " + std::to_string(n) + "," + std::to_string(-n) + " ") << i;
    // Row index i+1 has the 1-based number i+2.
    EXPECT_EQ(list.row(i + 1), (ScriptRow{std::to_string(i + 2), left_click.display_text, left_click.code_line})) << i;
    EXPECT_TRUE(seen.insert(n).second) << n;
  }
  // 600 distinct values from 1 to 600 mean each of the 600 reads made exactly one move row.
  EXPECT_EQ(seen.size(), static_cast<size_t>(2 * per_thread));
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 2 * per_thread);
}

}  // namespace

// "相对窗口": the rows a Pause capture adds as the windows under the cursor change.
namespace {

// These are the code lines a window capture writes; the timeout 10000 is the one capture uses.
constexpr std::string_view notepad_wait = R"(["等待窗口","记事本","10000",""])";
constexpr std::string_view paint_wait = R"(["等待窗口","画图","10000",""])";
// With the cursor at 120,455 and the window origin at 100,400, the position inside the window is
// 20,55.
constexpr std::string_view move_20_55 = R"(["窗口内移动","20","55",""])";
constexpr std::string_view click = R"(["鼠标按键","左键","单击",""])";
constexpr std::string_view screen_move = R"(["鼠标移动","120","455",""])";

// Defaults: no selection, append mode, 相对窗口 and 单击 checked, and a 记事本 window at 100,400 under the
// cursor.
struct Case {
  std::string behaviour;
  std::vector<std::string_view> before;  // the script's rows
  int selected = -1;
  bool insert = false;
  bool relative = true;
  bool click = true;
  // The window's id, title and origin on the screen.
  std::optional<DesktopWindow> under_cursor = DesktopWindow{1, "记事本", {100, 400}};
  std::vector<std::string_view> after;
};

std::vector<std::string> code_lines(const ScriptList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.row_count(); ++i) out.push_back(list.code_line(i));
  return out;
}

TEST(StepEditorWindowCapture, PauseWaitsForTheWindowUnderTheCursorUnlessTheRowsAboveDo) {
  const DesktopWindow paint{2, "画图", {100, 400}};
  // The last wait row above the insertion point decides: a matching title adds no wait, another
  // title adds one. A wait whose timeout is not a number does not count, a wait for only part of
  // the title counts as another title, and a wait typed with spaces still counts. Without a title
  // or without a window under the cursor, the screen position is used with no wait. For a window
  // at -1800, x inside it is 120 − (−1800) = 1920.
  const Case cases[] = {
      {"the first capture waits for its window, then moves in it and clicks", {}, -1, false, true, true,
       DesktopWindow{1, "记事本", {100, 400}}, {notepad_wait, move_20_55, click}},
      {"the same window as the last wait above: no new wait", {notepad_wait, move_20_55, click}, -1, false, true,
       true, DesktopWindow{1, "记事本", {100, 400}}, {notepad_wait, move_20_55, click, move_20_55, click}},
      {"another window waits for it", {notepad_wait, move_20_55}, -1, false, true, true, paint,
       {notepad_wait, move_20_55, paint_wait, move_20_55, click}},
      {"another window with the same title is found by that title: no new wait", {notepad_wait}, -1, false, true,
       true, DesktopWindow{9, "记事本", {100, 400}}, {notepad_wait, move_20_55, click}},
      {"the last wait counts, not an earlier one", {notepad_wait, paint_wait, screen_move}, -1, false, true, true,
       DesktopWindow{1, "记事本", {100, 400}}, {notepad_wait, paint_wait, screen_move, notepad_wait, move_20_55, click}},
      {"insert mode: the rows above the selection count", {notepad_wait, click, paint_wait}, 1, true, true, true,
       DesktopWindow{1, "记事本", {100, 400}}, {notepad_wait, move_20_55, click, click, paint_wait}},
      {"insert mode: a wait below the selection does not count", {click, notepad_wait}, 0, true, true, true,
       DesktopWindow{1, "记事本", {100, 400}}, {notepad_wait, move_20_55, click, click, notepad_wait}},
      {"insert mode without a selection appends", {paint_wait, notepad_wait}, -1, true, true, true,
       DesktopWindow{1, "记事本", {100, 400}}, {paint_wait, notepad_wait, move_20_55, click}},
      {"a wait typed by hand with spaces counts as the program's",
       {R"([ "等待窗口" , "记事本" , "0" , "" ])"}, -1, false, true, true, DesktopWindow{1, "记事本", {100, 400}},
       {R"([ "等待窗口" , "记事本" , "0" , "" ])", move_20_55, click}},
      {"a wait that does nothing (a timeout that is no number) does not count",
       {notepad_wait, R"(["等待窗口","画图","soon",""])"}, -1, false, true, true, DesktopWindow{1, "记事本", {100, 400}},
       {notepad_wait, R"(["等待窗口","画图","soon",""])", move_20_55, click}},
      {"a wait for part of the title is another title", {R"(["等待窗口","记事","10000",""])"}, -1, false, true, true,
       DesktopWindow{1, "记事本", {100, 400}}, {R"(["等待窗口","记事","10000",""])", notepad_wait, move_20_55, click}},
      {"单击 unchecked: no click", {}, -1, false, true, false, DesktopWindow{1, "记事本", {100, 400}},
       {notepad_wait, move_20_55}},
      {"a window on a monitor left of the first", {}, -1, false, true, false,
       DesktopWindow{1, "记事本", {-1800, 400}}, {notepad_wait, R"(["窗口内移动","1920","55",""])"}},
      {"a window without a title: the screen's position, as without the box", {paint_wait}, -1, false, true, true,
       DesktopWindow{3, "", {100, 400}}, {paint_wait, screen_move, click}},
      {"no window under the cursor: the screen's position", {}, -1, false, true, true, std::nullopt,
       {screen_move, click}},
      {"the box unchecked: the screen's position and no wait, as always", {paint_wait}, -1, false, false, true,
       DesktopWindow{1, "记事本", {100, 400}}, {paint_wait, screen_move, click}},
  };
  // Everything is rebuilt per case so windows, rows and checks cannot carry over.
  for (const Case& c : cases) {
    MemoryForm form{main_form()};
    ScriptList list;
    FixedCursor cursor{ScreenPoint{120, 455}};
    QueuedGuiThread gui;
    LaidOutDesktopWindows windows;
    // A 4000×4000 window contains 120,455 at each origin used here, including -1800,400.
    if (c.under_cursor) windows.open(*c.under_cursor, 4000, 4000);
    StepEditor editor{form, list, cursor, gui};
    editor.follow_windows(windows, waited_window_title);
    for (std::string_view line : c.before) list.add_step("", line, ScriptList::AddMode::Append);
    // -1 selects nothing; the insert-mode case without a selection shows the rows are then
    // appended.
    list.select(c.selected);
    form.set_checked("选择框插入", c.insert);
    form.set_checked("选择框相对窗口", c.relative);
    form.set_checked("选择框单击", c.click);
    editor.capture_cursor_position();
    gui.run_pending();
    EXPECT_EQ(code_lines(list), std::vector<std::string>(c.after.begin(), c.after.end())) << c.behaviour;
  }
}

// Capturing over a window whose title has quotes fills the boxes with the in-window position and
// adds the wait and a window move. A second capture reads the title back from the wait row and
// adds no second wait.
TEST(StepEditorWindowCapture, TheBoxesShowThePositionInTheWindowAndItsAddMovesThere) {
  MemoryForm form{main_form()};
  ScriptList list;
  FixedCursor cursor{ScreenPoint{120, 455}};
  QueuedGuiThread gui;
  LaidOutDesktopWindows windows;
  // The 200×200 window at 100,400 contains the cursor at 120,455.
  windows.open({1, "记事本 \"草稿\"", {100, 400}}, 200, 200);
  StepEditor editor{form, list, cursor, gui};
  editor.follow_windows(windows, waited_window_title);
  form.set_checked("选择框相对窗口", true);
  form.set_checked("选择框单击", false);
  editor.capture_cursor_position();
  gui.run_pending();
  // 120 − 100 = 20 and 455 − 400 = 55.
  EXPECT_EQ(form.text("编辑框_位置X"), "20");
  EXPECT_EQ(form.text("编辑框_位置Y"), "55");
  // The display shows the title inside quotes as typed; only the code line escapes its inner
  // quotes.
  EXPECT_EQ(rows_of(list), (std::vector<Step>{{"等待窗口 -  \"记事本 \"草稿\"\" 超时10000",
                                               R"(["等待窗口","记事本 \"草稿\"","10000",""])"},
                                              {"窗口内移动 20,55 ", std::string(move_20_55)}}));
  editor.capture_cursor_position();
  gui.run_pending();
  EXPECT_EQ(list.row_count(), 3) << "a title with quotes is read back from its row: no second wait";
  // Called directly as the 加入 action; with 单击 unchecked it adds just one row, a move inside the
  // window from the boxes.
  editor.add_mouse_move();
  EXPECT_EQ(list.code_line(3), move_20_55) << "加入 adds a move in the window in front too";
}

}  // namespace
