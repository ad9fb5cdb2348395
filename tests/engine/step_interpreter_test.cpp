/*
 * Runs small scripts through StepInterpreter and compares the input events and waits that the rig
 * records with the ones each row should give. Pass wires a list, a fake screen and screen watch,
 * and fake desktop windows and a window watch into the interpreter, next to the rig's injector and
 * waiter. check runs every case in a fresh Pass with the cursor at 100, 100. Besides each step
 * kind, the tests pin down how unreadable rows are skipped, how button, action and key codes carry
 * over between rows but not between passes, and how rows are read while a pass runs.
 */
#include "engine/step_interpreter.h"

#include <gtest/gtest.h>

#include "script/step.h"
#include "script/step_kind.h"
#include "tests/engine/fake_desktop_windows.h"
#include "tests/engine/fake_screen.h"
#include "tests/engine/injection_rig.h"

namespace {

using R = std::vector<InputRecord>;
using W = std::vector<WaitRecord>;
namespace F = MouseFlags;
constexpr uint32_t U = KeyFlags::Unicode, UP = KeyFlags::KeyUp;

// A click is the down event then the up event of one button, with no pause between them.
const R left_click{mouse(F::LeftDown), mouse(F::LeftUp)};
const R right_click{mouse(F::RightDown), mouse(F::RightUp)};

class Pass : public InjectionRig {
 public:
  explicit Pass(std::vector<std::string> rows) {
    for (const std::string& r : rows) list.append_code_line(r);
  }
  // run_pass asks the predicate whether to go on: go_on set false before the run means no row
  // runs, and set false during a pause it stops the pass before the next row.
  void run() {
    interpreter.run_pass([this] { return go_on; });
  }

  ScriptList list;
  // The screen and window fakes share the rig's clock, so their looks and waits move the same time
  // the waiter records.
  FakeScreen screen{clock, {0, 0, 64, 48}, 0x808080};
  ScreenWatch watch{screen, waiter, stop, clock};
  FakeDesktopWindows desktop_windows{clock};
  WindowWatch window_watch{desktop_windows, waiter, stop, clock};
  StepInterpreter interpreter{list, injector, waiter, &watch, &window_watch};
  bool go_on = true;
};

// One pass: its rows, the events expected in order, and the waits expected, none by default.
struct RowCase {
  std::string behaviour;
  std::vector<std::string> rows;
  R events;
  W waits = {};
};

void check(const std::vector<RowCase>& cases) {
  for (const RowCase& c : cases) {
    Pass pass(c.rows);
    // A known start for the walk case, which moves from the current cursor.
    pass.sink.place_cursor({100, 100});
    pass.run();
    EXPECT_EQ(pass.sink.events(), c.events) << c.behaviour;
    // Waits are compared too, so a step that pauses when it should not fails even if its events
    // match.
    EXPECT_EQ(pass.waiter.waits(), c.waits) << c.behaviour;
  }
}

TEST(StepInterpreter, MouseSteps) {
  // A double click gives two clicks with one paced 100 ms wait, and each wheel notch is its own
  // event of 120, negative toward the person, so -2 sends two of -120. The walk from 100, 100 to
  // 103, 101 places the cursor five times: at the start, three steps of one x each with y at 101
  // from the first, and at the target again, with a paced pause between each pair.
  check({
      {"move", {R"(["鼠标移动","100","200",""])"}, {mouse(0xC001, 3414, 12137)}},
      {"move without coordinates goes to 0, 0", {R"(["鼠标移动"])"}, {mouse(0xC001, 0, 0)}},
      {"move to a negative position", {R"(["鼠标移动","-10","5",""])"}, {mouse(0xC001, -341, 304)}},
      {"left click", {R"(["鼠标按键","左键","单击",""])"}, left_click},
      {"right double click", {R"(["鼠标按键","右键","双击",""])"}, join({right_click, right_click}), {{"paced", 100}}},
      {"left double click", {R"(["鼠标按键","左键","双击",""])"}, join({left_click, left_click}), {{"paced", 100}}},
      {"middle press", {R"(["鼠标按键","中键","按下",""])"}, {mouse(F::MiddleDown)}},
      {"left release", {R"(["鼠标按键","左键","放开",""])"}, {mouse(F::LeftUp)}},
      {"an unknown button word as the first does nothing", {R"(["鼠标按键","x","双击",""])"}, {}},
      {"an unknown action word as the first does nothing", {R"(["鼠标按键","左键","y",""])"}, {}},
      {"wheel toward the person", {R"(["鼠标滚轮","-2",""])"}, {wheel(-120), wheel(-120)}},
      {"wheel away", {R"(["鼠标滚轮","1",""])"}, {wheel(120)}},
      {"a malformed wheel row does nothing", {R"(["鼠标滚轮","abc",""])", R"(["鼠标滚轮"])"}, {}},
      {"walk", {R"(["鼠标轨迹","103","101",""])"},
       {cursor(100, 100), cursor(101, 101), cursor(102, 101), cursor(103, 101), cursor(103, 101)},
       W(4, {"paced", walk_step_pause_ms})},
  });
}

// Flags 1 (extended) and 2 (up): a key goes out extended exactly when the keyboard's
// key of its name is an extended key. An extended Enter is the keypad's, an extended
// Ctrl or Alt the right one.
TEST(StepInterpreter, KeyStepsAreExtendedExactlyForExtendedKeys) {
  // An unknown key name is still tapped, as code 0, while an unknown action word sends nothing.
  check({
      {"tap", {R"(["键盘按键","单按","A",""])"}, {key(65, 0x1E, 0), key(65, 0x1E, 2)}},
      {"hold Ctrl: the left one", {R"(["键盘按键","按住","Ctrl",""])"}, {key(17, 0x1D, 0)}},
      {"hold Alt: the left one, no AltGr", {R"(["键盘按键","按住","Alt",""])"}, {key(18, 0x38, 0)}},
      {"let go of Shift", {R"(["键盘按键","松开","Shift",""])"}, {key(16, 0x2A, 2)}},
      {"Enter: the main keyboard's", {R"(["键盘按键","单按","Enter",""])"}, {key(13, 0x1C, 0), key(13, 0x1C, 2)}},
      {"the slash: the main keyboard's", {R"(["键盘按键","单按","/",""])"}, {key(191, 0, 0), key(191, 0, 2)}},
      {"an arrow: extended", {R"(["键盘按键","单按","Up",""])"}, {key(38, 0x48, 1), key(38, 0x48, 3)}},
      {"Del, Home and PgDn: extended", {R"(["键盘按键","单按","Del",""])", R"(["键盘按键","单按","Home",""])",
                                         R"(["键盘按键","单按","PgDn",""])"},
       {key(46, 0x53, 1), key(46, 0x53, 3), key(36, 0, 1), key(36, 0, 3), key(34, 0, 1), key(34, 0, 3)}},
      {"Win and Num Lock: extended", {R"(["键盘按键","按住","Win",""])", R"(["键盘按键","单按","NmLk",""])"},
       {key(91, 0x5B, 1), key(144, 0, 1), key(144, 0, 3)}},
      {"unknown key name sends code 0", {R"(["键盘按键","单按","NoSuchKey",""])"}, {key(0, 0, 0), key(0, 0, 2)}},
      {"an unknown action word as the first does nothing", {R"(["键盘按键","x","A",""])"}, {}},
  });
}

// A hand lets go of a combination last key first, and so does the step. Ctrl, Shift
// and Alt are the left ones, not extended.
TEST(StepInterpreter, CombinationPressesInOrderThenLetsGoLastToFirst) {
  // A trailing plus leaves no name, but a leading one leaves an empty name that is pressed first
  // and released last as code 0. In Ctrl + + the last plus is the key itself, sent as 107.
  // Lower-case ctrl is not a modifier word, so it too becomes code 0.
  check({
      {"Ctrl + Shift + A", {R"(["组合按键","Ctrl + Shift + A",""])"},
       {key(17, 0x1D, 0), key(16, 0x2A, 0), key(65, 0x1E, 0), key(65, 0x1E, 2), key(16, 0x2A, 2), key(17, 0x1D, 2)}},
      {"Alt + F4", {R"(["组合按键","Alt + F4",""])"},
       {key(18, 0x38, 0), key(115, 0x3E, 0), key(115, 0x3E, 2), key(18, 0x38, 2)}},
      {"a separator at the end adds nothing", {R"(["组合按键","A + ",""])"}, {key(65, 0x1E, 0), key(65, 0x1E, 2)}},
      {"a separator at the start gives code 0", {R"(["组合按键"," + A",""])"},
       {key(0, 0, 0), key(65, 0x1E, 0), key(65, 0x1E, 2), key(0, 0, 2)}},
      {"the plus key", {R"(["组合按键","Ctrl + +",""])"},
       {key(17, 0x1D, 0), key(107, 0x4E, 0), key(107, 0x4E, 2), key(17, 0x1D, 2)}},
      {"Win is an ordinary key, extended as the keyboard's", {R"(["组合按键","Win + D",""])"},
       {key(91, 0x5B, 1), key(68, 0, 0), key(68, 0, 2), key(91, 0x5B, 3)}},
      {"an arrow is the arrow key's, not the keypad's", {R"(["组合按键","Shift + Left",""])"},
       {key(16, 0x2A, 0), key(37, 0x4B, 1), key(37, 0x4B, 3), key(16, 0x2A, 2)}},
      {"modifier words are case-sensitive", {R"(["组合按键","ctrl + A",""])"},
       {key(0, 0, 0), key(65, 0x1E, 0), key(65, 0x1E, 2), key(0, 0, 2)}},
      {"an empty combination does nothing", {R"(["组合按键","",""])"}, {}},
  });
}

TEST(StepInterpreter, WaitsReadTheirTimeWithTextToInt) {
  // The time goes through text_to_int: full-width digits count, reading stops at the first
  // non-digit, and text with no leading number gives 0.
  check({
      {"200", {R"(["等待时间","200","毫秒",""])"}, {}, {{"paced", 200}}},
      {"full-width digits", {R"(["等待时间","２００","毫秒",""])"}, {}, {{"paced", 200}}},
      {"digits then letters", {R"(["等待时间","12ab","毫秒",""])"}, {}, {{"paced", 12}}},
      {"not a number", {R"(["等待时间","abc","毫秒",""])"}, {}, {{"paced", 0}}},
      {"negative", {R"(["等待时间","-5","毫秒",""])"}, {}, {{"paced", -5}}},
      {"missing", {R"(["等待时间"])"}, {}, {{"paced", 0}}},
  });
  // These rows lack the unit element; the clock still ends at exactly 200, so the -5 and 0 waits
  // move no time.
  Pass pass({R"(["等待时间","-5","毫秒",""])", R"(["等待时间","abc",""])", R"(["等待时间","２００",""])"});
  pass.run();
  EXPECT_EQ(pass.clock.now_ms(), 200) << "only the full-width 200 waits";
}

TEST(StepInterpreter, TypeTextStep) {
  // In these cases the paced wait after typing equals the text's UTF-16 length, 4 for a+b中 and 6
  // for {ENTER, and an empty text records no wait. The plus is typed as a character, not read as a
  // combination.
  check({
      {"text, then a wait at the typing pace", {R"(["输入文本","a+b中",""])"}, units(u"a+b中"), {{"paced", 4}}},
      {"empty text types nothing", {R"(["输入文本","",""])"}, {}},
      {"a brace that opens no key types as itself", {R"(["输入文本","{ENTER",""])"}, units(u"{ENTER"), {{"paced", 6}}},
  });
}

TEST(StepInterpreter, RowsThatAreNotStepsAreSkipped) {
  // Each row that is not a step is passed over without ending the pass, so the row after it still
  // acts.
  check({
      {"a bare word", {"鼠标按键", R"(["鼠标按键","左键","单击",""])"}, left_click},
      {"broken JSON", {R"(["鼠标按键","左键")", R"(["键盘按键","单按","A",""])"}, {key(65, 0x1E, 0), key(65, 0x1E, 2)}},
      {"an unknown keyword", {R"(["跳舞","左键","单击",""])"}, {}},
      {"an object", {R"({"a":"鼠标按键"})"}, {}},
      {"an empty list", {}, {}},
  });
}

// A row made from each declared kind, with an element its reading accepts, reaches
// that kind's action.
TEST(StepInterpreter, EveryDeclaredKindActs) {
  // One accepted value per element reading; other readings take the element's first listed word,
  // or empty text if it lists none.
  auto sample = [](const StepElement& e) -> std::string_view {
    switch (e.reading) {
      case ElementReading::Number:
      case ElementReading::TextNumber: return "5";
      case ElementReading::KeyName: return "A";
      case ElementReading::KeyCombination: return "Ctrl + A";
      case ElementReading::TypedText: return "a";
      case ElementReading::Integer: return "5";
      case ElementReading::Colour: return "#000000";
      case ElementReading::ImageSize: return "1x1";
      case ElementReading::Pixels: return "AAAA";
      case ElementReading::Tolerance: return "0";
      case ElementReading::Timeout: return "100";
      case ElementReading::WindowTitle: return "窗口";
      default: return e.words.empty() ? "" : e.words.front().word;
    }
  };
  // Each declared kind gets its own one-row pass, so the codes or waits of one kind cannot hide
  // another's.
  for (const StepKind* kind : StepKinds::all) {
    std::vector<std::string_view> elements;
    for (const StepElement& e : kind->elements()) elements.push_back(sample(e));
    Pass pass({Steps::make(*kind, elements).code_line});
    // A window to move in, but none to wait for: the wait lasts its timeout.
    pass.desktop_windows.windows = {{1, "别的程序", {10, 10}}};
    pass.desktop_windows.front = 1;
    pass.run();
    // Passes if the row sent any event or recorded any wait.
    EXPECT_FALSE(pass.sink.events().empty() && pass.waiter.waits().empty()) << kind->keyword;
  }
}

TEST(StepInterpreter, CurrentCodesPersistWithinAPass) {
  // An unknown word keeps the code the last row set: the second row's double click uses the kept
  // left button, giving three clicks in all. The key row's 单击 is a mouse action word, and the key
  // action is not taken from the mouse row, so that row sends nothing.
  check({
      {"an unknown button keeps the left button", {R"(["鼠标按键","左键","单击",""])", R"(["鼠标按键","x","双击",""])"},
       join({left_click, left_click, left_click}), {{"paced", 100}}},
      {"an unknown action keeps the click", {R"(["鼠标按键","左键","单击",""])", R"(["鼠标按键","右键","y",""])"},
       join({left_click, right_click})},
      {"an unknown key action keeps the hold", {R"(["键盘按键","按住","A",""])", R"(["键盘按键","x","B",""])"},
       {key(65, 0x1E, 0), key(66, 0x30, 0)}},
      {"mouse and key codes are separate", {R"(["鼠标按键","左键","单击",""])", R"(["键盘按键","单击","A",""])"},
       left_click},
  });
}

TEST(StepInterpreter, CodesStartAfreshInEveryPass) {
  // The first row's unknown button finds no code at the start of either pass, so only the second
  // row clicks, once per pass; its left button does not carry into the next pass.
  Pass pass({R"(["鼠标按键","x","双击",""])", R"(["鼠标按键","左键","单击",""])"});
  pass.run();
  pass.run();
  EXPECT_EQ(pass.sink.events(), join({left_click, left_click}));
}

TEST(StepInterpreter, AnEmptyCodeLineDoesNothing) {
  // An empty row is skipped, even before any step has set a code.
  check({
      {"after a step", {R"(["鼠标按键","左键","单击",""])", "", R"(["键盘按键","单按","A",""])"},
       join({left_click, {key(65, 0x1E, 0), key(65, 0x1E, 2)}})},
      {"as the first row", {"", R"(["鼠标按键","左键","单击",""])"}, left_click},
  });
}

TEST(StepInterpreter, RowCountIsFixedAtTheStartAndRowsAreReadWhenTheyRun) {
  Pass pass({R"(["等待时间","10",""])", R"(["鼠标按键","左键","单击",""])"});
  // Runs in the first row's 10 ms pause: it changes row 1 before that row runs and adds a row past
  // the count taken at the start.
  pass.waiter.during_wait = [&](int32_t) {
    pass.list.set_code_line(1, R"(["鼠标按键","右键","单击",""])");
    pass.list.append_code_line(R"(["键盘按键","单按","A",""])");
  };
  pass.run();
  EXPECT_EQ(pass.sink.events(), right_click) << "row 1 as changed, the added row not run";
}

TEST(StepInterpreter, RowsDeletedDuringThePassReadAsEmpty) {
  Pass pass({R"(["等待时间","10",""])", R"(["鼠标按键","左键","单击",""])", R"(["鼠标按键","左键","单击",""])"});
  // Clearing the list in the first pause leaves rows 1 and 2 within the count but empty, so they
  // send nothing.
  pass.waiter.during_wait = [&](int32_t) { pass.list.clear(); };
  pass.run();
  EXPECT_TRUE(pass.sink.events().empty());
}

TEST(StepInterpreter, PassEndsBeforeTheNextRowWhenToldToStop) {
  Pass pass({R"(["鼠标按键","左键","按下",""])", R"(["等待时间","5000",""])", R"(["鼠标按键","左键","放开",""])"});
  pass.waiter.during_wait = [&](int32_t) {
    pass.go_on = false;
    pass.stop.raise();
  };
  pass.run();
  EXPECT_EQ(pass.sink.events(), (R{mouse(F::LeftDown)}));
  // The 5000 ms wait is recorded with false as its third field and the clock stays at 0, because
  // the raised stop ended it before any time passed; go_on false then kept the release row from
  // running.
  EXPECT_EQ(pass.waiter.waits(), (W{{"paced", 5000, false}}));
  EXPECT_EQ(pass.clock.now_ms(), 0) << "the wait was cut short";

  Pass not_started({R"(["鼠标按键","左键","单击",""])"});
  // A predicate that is false from the start runs no row at all.
  not_started.go_on = false;
  not_started.run();
  EXPECT_TRUE(not_started.sink.events().empty());
}

}  // namespace
