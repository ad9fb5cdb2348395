/*
 * Tests record_steps, which turns a recording's hooked mouse and keyboard events into the editor's
 * steps, and recorded_key_code, which maps a hooked virtual key to the code the editor names. Each
 * case builds timed events with the helpers below, records them under rules() and an Ending, and
 * compares the resulting code lines with the editor's own. The suites cover clicks and drags, key
 * taps, holds and combinations, and the waits put between steps. They also cover wheel turns,
 * releases over the program's own windows, the hotkeys and the input that is left out.
 */
#include "script/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = HookedInput::Kind;

// Each helper takes the time in ms first, then the button or key, then the place. A wheel event
// carries its delta where a button would go.
HookedInput press(int64_t t, int32_t button, int32_t x, int32_t y) { return {Kind::MouseDown, button, {x, y}, t}; }
HookedInput release(int64_t t, int32_t button, int32_t x, int32_t y) { return {Kind::MouseUp, button, {x, y}, t}; }
HookedInput key_down(int64_t t, int32_t vk) { return {Kind::KeyDown, vk, {}, t}; }
HookedInput key_up(int64_t t, int32_t vk) { return {Kind::KeyUp, vk, {}, t}; }
HookedInput wheel(int64_t t, int32_t delta, int32_t x, int32_t y) { return {Kind::Wheel, delta, {x, y}, t}; }
// own_window marks an event as arriving over the program's own windows, and injected marks input
// the program sent itself. The Skipped and Releases cases show how record_steps treats each.
HookedInput own_window(HookedInput e) {
  e.over_own_window = true;
  return e;
}
HookedInput injected(HookedInput e) {
  e.own_injection = true;
  return e;
}

// L, R and M appear in the rows as 左键, 右键 and 中键.
constexpr int32_t L = 1, R = 2, M = 3;
// These are the virtual-key codes of the keys used; 66, 83 and 86 appear bare in the cases and are
// recorded as B, S and V.
constexpr int32_t VK_A = 65, VK_C = 67, VK_E = 69, VK_0 = 48, VK_1 = 49, VK_2 = 50, LCTRL = 162, RCTRL = 163,
                  LSHIFT = 160, LALT = 164, ALT = 18, PAUSE = 19, NUMPAD5 = 101, APPS = 93, F4 = 115, TAB = 9,
                  BACK = 8, LWIN = 91, RWIN = 92;
using Ending = Recorder::Ending;

// The system's defaults: 500 ms and 4 x 4 pixels for a double click, 4 x 4 for a drag.
RecordingRules rules() {
  RecordingRules r;
  // Pause, with no modifier, is the second hotkey; the Hotkeys and Skipped cases check both
  // hotkeys.
  r.hotkeys = {{VK_1, RecordedHotkey::Alt, true}, {PAUSE, 0, false}};  // the start/stop Alt + 1, Pause
  return r;
}

std::vector<std::string> lines_of(const std::vector<Step>& steps) {
  std::vector<std::string> out;
  for (const Step& s : steps) out.push_back(s.code_line);
  return out;
}

// Records under rules() and ends by button unless a case says otherwise, keeping only each step's
// code line.
std::vector<std::string> code_lines(const std::vector<HookedInput>& events, const RecordingRules& r = rules(),
                                    Ending ending = Ending::ByButton) {
  return lines_of(record_steps(events, r, ending));
}

// ending defaults to ByButton; only some Hotkeys cases set ByHotkey.
struct Case {
  const char* behaviour;
  std::vector<HookedInput> events;
  std::vector<std::string> rows;
  Ending ending = Ending::ByButton;
};

// Lets gtest name a failing parameter by its behaviour rather than print the Case's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.behaviour; }

class RecordedRows : public ::testing::TestWithParam<Case> {};

TEST_P(RecordedRows, AreTheEditorsRowsForWhatWasDone) {
  EXPECT_EQ(code_lines(GetParam().events, rules(), GetParam().ending), GetParam().rows) << GetParam().behaviour;
}

// These build the expected lines for a key tap (单按), hold (按住) and release (松开), and for a wait in
// ms.
std::string tap(std::string_view name) { return R"(["键盘按键","单按",")" + std::string(name) + R"(",""])"; }
std::string hold(std::string_view name) { return R"(["键盘按键","按住",")" + std::string(name) + R"(",""])"; }
std::string let_go(std::string_view name) { return R"(["键盘按键","松开",")" + std::string(name) + R"(",""])"; }
std::string wait(int ms) { return R"(["等待时间",")" + std::to_string(ms) + R"(","毫秒",""])"; }

const std::string move_120_455 = R"(["鼠标移动","120","455",""])";
const std::string left_click = R"(["鼠标按键","左键","单击",""])";

// A click becomes a move to the press point and a click, even when the release lands within the
// drag rectangle (2 px off here). A second press of the same button doubles within the
// double-click rectangle and 500 ms of the first press. At 500 ms it doubles; at 501 ms it is a
// click of its own after a 440 ms wait from the first release. 3 px off, it does not double. A
// drag, or a press split by a key, is recorded as a press and a release, each after a move to its
// place.
INSTANTIATE_TEST_SUITE_P(
    Mouse, RecordedRows,
    ::testing::Values(
        Case{"a click is a move to its place and a click", {press(1000, L, 120, 455), release(1080, L, 120, 455)},
             {move_120_455, left_click}},
        Case{"a right click names the right button",
             {press(0, R, -30, 7), release(50, R, -30, 7)},
             {R"(["鼠标移动","-30","7",""])", R"(["鼠标按键","右键","单击",""])"}},
        Case{"a middle click names the middle button",
             {press(0, M, 5, 6), release(50, M, 5, 6)},
             {R"(["鼠标移动","5","6",""])", R"(["鼠标按键","中键","单击",""])"}},
        Case{"a release that moved within the drag rectangle is still a click at the press",
             {press(0, L, 120, 455), release(60, L, 122, 453)},
             {move_120_455, left_click}},
        Case{"two clicks within the double-click time and rectangle are one double click",
             {press(0, L, 120, 455), release(60, L, 120, 455), press(300, L, 121, 456), release(360, L, 121, 456)},
             {move_120_455, R"(["鼠标按键","左键","双击",""])"}},
        Case{"a second click just inside the double-click time still doubles",
             {press(0, L, 120, 455), release(60, L, 120, 455), press(500, L, 120, 455), release(560, L, 120, 455)},
             {move_120_455, R"(["鼠标按键","左键","双击",""])"}},
        Case{"a slow second click is a click of its own after a wait",
             {press(0, L, 120, 455), release(60, L, 120, 455), press(501, L, 120, 455), release(560, L, 120, 455)},
             {move_120_455, left_click, R"(["等待时间","440","毫秒",""])", move_120_455, left_click}},
        Case{"a second click outside the double-click rectangle is a click of its own",
             {press(0, L, 120, 455), release(60, L, 120, 455), press(200, L, 123, 455), release(260, L, 123, 455)},
             {move_120_455, left_click, R"(["等待时间","140","毫秒",""])", R"(["鼠标移动","123","455",""])",
              left_click}},
        Case{"a second click of another button is no double click",
             {press(0, L, 120, 455), release(60, L, 120, 455), press(100, R, 120, 455), release(160, R, 120, 455)},
             {move_120_455, left_click, R"(["等待时间","40","毫秒",""])", move_120_455,
              R"(["鼠标按键","右键","单击",""])"}},
        Case{"a third quick click starts a new click",
             {press(0, L, 120, 455), release(10, L, 120, 455), press(100, L, 120, 455), release(110, L, 120, 455),
              press(200, L, 120, 455), release(210, L, 120, 455)},
             {move_120_455, R"(["鼠标按键","左键","双击",""])", R"(["等待时间","90","毫秒",""])", move_120_455,
              left_click}},
        Case{"a drag is a move, a press, the wait, a move to the release and a release",
             {press(0, L, 100, 100), release(700, L, 300, 250)},
             {R"(["鼠标移动","100","100",""])", R"(["鼠标按键","左键","按下",""])", R"(["等待时间","700","毫秒",""])",
              R"(["鼠标移动","300","250",""])", R"(["鼠标按键","左键","放开",""])"}},
        Case{"a press held over a key tap is a press and a later release",
             {press(0, L, 120, 455), key_down(100, VK_A), key_up(110, VK_A), release(400, L, 130, 460)},
             {move_120_455, R"(["鼠标按键","左键","按下",""])", R"(["等待时间","100","毫秒",""])",
              R"(["键盘按键","单按","A",""])", R"(["等待时间","290","毫秒",""])", R"(["鼠标移动","130","460",""])",
              R"(["鼠标按键","左键","放开",""])"}},
        Case{"a release without its press, the press being before the start, is left out",
             {release(0, L, 1, 1), press(100, L, 120, 455), release(120, L, 120, 455)}, {move_120_455, left_click}}));

// Released within 19 ms, a key is a tap. Held longer, or held past the next event, it becomes a
// hold, a wait and a release. An ordinary key's repeats are holds of their own with rounded waits
// (33 ms gives 30, 24 gives 20); a modifier's repeats are ignored. Ctrl, Shift and Alt held over a
// key give one combination in that order; Ctrl over C then V gives a 240 ms wait, 300 - 60. Win is
// held around what it covers, as Ctrl is over a click. At the end a held key still gets its
// release, with no wait, but an unreleased press is dropped.
INSTANTIATE_TEST_SUITE_P(
    Keys, RecordedRows,
    ::testing::Values(
        Case{"a quick key tap is a tap of its name", {key_down(0, VK_A), key_up(15, VK_A)}, {R"(["键盘按键","单按","A",""])"}},
        Case{"a key held 19 ms is still a tap", {key_down(0, VK_A), key_up(19, VK_A)}, {tap("A")}},
        Case{"a key held 20 ms or more alone is held as long, as a pause is kept",
             {key_down(0, VK_A), key_up(70, VK_A), key_down(200, 66), key_up(1434, 66)},
             {hold("A"), wait(70), let_go("A"), wait(130), hold("B"), wait(1230), let_go("B")}},
        Case{"a modifier held alone is held as long", {key_down(0, LSHIFT), key_up(300, LSHIFT)},
             {hold("Shift"), wait(300), let_go("Shift")}},
        Case{"a held key's repeats are presses of their own at their times",
             {key_down(0, BACK), key_down(500, BACK), key_down(533, BACK), key_down(566, BACK), key_up(590, BACK)},
             {hold("Backspace"), wait(500), hold("Backspace"), wait(30), hold("Backspace"), wait(30), hold("Backspace"),
              wait(20), let_go("Backspace")}},
        Case{"a modifier's repeats are not presses of their own",
             {key_down(0, LCTRL), key_down(500, LCTRL), key_down(530, LCTRL), key_down(560, VK_C), key_up(600, VK_C),
              key_up(640, LCTRL)},
             {R"(["组合按键","Ctrl + C",""])"}},
        Case{"the right Windows key is the Windows key, kept with what it is held over",
             {key_down(0, RWIN), key_down(40, VK_E), key_up(50, VK_E), key_up(120, RWIN)},
             {hold("Win"), wait(40), tap("E"), wait(70), let_go("Win")}},
        Case{"the left Windows key likewise",
             {key_down(0, LWIN), key_down(40, VK_E), key_up(50, VK_E), key_up(120, LWIN)},
             {hold("Win"), wait(40), tap("E"), wait(70), let_go("Win")}},
        Case{"Ctrl + C is a combination", {key_down(0, LCTRL), key_down(40, VK_C), key_up(90, VK_C), key_up(120, LCTRL)},
             {R"(["组合按键","Ctrl + C",""])"}},
        Case{"the right Ctrl counts as Ctrl", {key_down(0, RCTRL), key_down(40, VK_C), key_up(90, VK_C), key_up(120, RCTRL)},
             {R"(["组合按键","Ctrl + C",""])"}},
        Case{"Shift + a is a combination of Shift and A",
             {key_down(0, LSHIFT), key_down(40, VK_A), key_up(90, VK_A), key_up(120, LSHIFT)},
             {R"(["组合按键","Shift + A",""])"}},
        Case{"modifiers go in the editor's order whatever order they went down in",
             {key_down(0, LALT), key_down(10, LSHIFT), key_down(15, LCTRL), key_down(40, VK_A), key_up(50, VK_A),
              key_up(60, LCTRL), key_up(61, LSHIFT), key_up(62, LALT)},
             {R"(["组合按键","Ctrl + Shift + Alt + A",""])"}},
        Case{"Ctrl held over two keys gives two combinations",
             {key_down(0, LCTRL), key_down(40, VK_C), key_up(60, VK_C), key_down(300, 86), key_up(320, 86),
              key_up(400, LCTRL)},
             {R"(["组合按键","Ctrl + C",""])", R"(["等待时间","240","毫秒",""])", R"(["组合按键","Ctrl + V",""])"}},
        Case{"a modifier tapped alone is a tap of its name", {key_down(0, LSHIFT), key_up(10, LSHIFT)},
             {R"(["键盘按键","单按","Shift",""])"}},
        Case{"a key held past the next event is held and later let go",
             {key_down(0, VK_A), key_down(100, 66), key_up(110, 66), key_up(900, VK_A)},
             {R"(["键盘按键","按住","A",""])", R"(["等待时间","100","毫秒",""])", R"(["键盘按键","单按","B",""])",
              R"(["等待时间","790","毫秒",""])", R"(["键盘按键","松开","A",""])"}},
        Case{"Ctrl held over a click is held around the click",
             {key_down(0, LCTRL), press(200, L, 120, 455), release(250, L, 120, 455), key_up(400, LCTRL)},
             {R"(["键盘按键","按住","Ctrl",""])", R"(["等待时间","200","毫秒",""])", move_120_455, left_click,
              R"(["等待时间","150","毫秒",""])", R"(["键盘按键","松开","Ctrl",""])"}},
        Case{"a keypad digit is named as the editor names it", {key_down(0, NUMPAD5), key_up(10, NUMPAD5)},
             {R"(["键盘按键","单按","5",""])"}},
        Case{"a key without a name is left out", {key_down(0, APPS), key_up(30, APPS), key_down(40, VK_A), key_up(50, VK_A)},
             {R"(["键盘按键","单按","A",""])"}},
        Case{"a press not yet released at the end is left out", {key_down(0, VK_A), key_up(10, VK_A), key_down(100, F4)},
             {R"(["键盘按键","单按","A",""])"}},
        Case{"a key recorded as held and not released gets its release at the end",
             {key_down(0, VK_A), key_down(100, 66), key_up(110, 66)},
             {R"(["键盘按键","按住","A",""])", R"(["等待时间","100","毫秒",""])", R"(["键盘按键","单按","B",""])",
              R"(["键盘按键","松开","A",""])"}}));

// A gap below 20 ms adds no wait. From 20 ms on, the gap is rounded to the nearest 10 ms, halves
// upward, so 1234 gives 1230 and 1235 gives 1240. Gaps run from the end of one step to the start
// of the next, here a click's release at 500 to the key at 600. Nothing before the first event
// counts.
INSTANTIATE_TEST_SUITE_P(
    Pauses, RecordedRows,
    ::testing::Values(
        Case{"a pause of 5 ms adds no wait", {key_down(0, VK_A), key_up(10, VK_A), key_down(15, 66), key_up(20, 66)},
             {R"(["键盘按键","单按","A",""])", R"(["键盘按键","单按","B",""])"}},
        Case{"a pause of 19 ms adds no wait", {key_down(0, VK_A), key_up(10, VK_A), key_down(29, 66), key_up(40, 66)},
             {R"(["键盘按键","单按","A",""])", R"(["键盘按键","单按","B",""])"}},
        Case{"a pause of 20 ms is a wait of 20", {key_down(0, VK_A), key_up(10, VK_A), key_down(30, 66), key_up(40, 66)},
             {R"(["键盘按键","单按","A",""])", R"(["等待时间","20","毫秒",""])", R"(["键盘按键","单按","B",""])"}},
        Case{"a pause of 1234 ms is a wait of 1230",
             {key_down(0, VK_A), key_up(10, VK_A), key_down(1244, 66), key_up(1250, 66)},
             {R"(["键盘按键","单按","A",""])", R"(["等待时间","1230","毫秒",""])", R"(["键盘按键","单按","B",""])"}},
        Case{"a pause of 1235 ms rounds up to 1240",
             {key_down(0, VK_A), key_up(10, VK_A), key_down(1245, 66), key_up(1250, 66)},
             {R"(["键盘按键","单按","A",""])", R"(["等待时间","1240","毫秒",""])", R"(["键盘按键","单按","B",""])"}},
        Case{"the time before the first event is no wait", {key_down(5000, VK_A), key_up(5010, VK_A)},
             {R"(["键盘按键","单按","A",""])"}},
        Case{"a pause is measured from the release of a click to the next press",
             {press(0, L, 120, 455), release(500, L, 120, 455), key_down(600, VK_A), key_up(610, VK_A)},
             {move_120_455, left_click, R"(["等待时间","100","毫秒",""])", R"(["键盘按键","单按","A",""])"}}));

// A notch within 100 ms of the one before joins its turn, placed where the turn's first notch was,
// so notches at 0, 40 and 140 make one turn. Deltas add up and count in notches of 120, rounded to
// the nearest and keeping the sign. So -360 is -3 and 40 + 40 + 50 = 130 is 1, while the later 30
// alone rounds to 0 and adds neither a row nor a wait. The next wait runs from the turn's last
// notch: 400 - 80 = 320.
INSTANTIATE_TEST_SUITE_P(
    Wheel, RecordedRows,
    ::testing::Values(
        Case{"notches within 100 ms of each other are one turn where it began",
             {wheel(0, -120, 50, 60), wheel(40, -120, 51, 60), wheel(140, -120, 52, 61)},
             {R"(["鼠标移动","50","60",""])", R"(["鼠标滚轮","-3",""])"}},
        Case{"notches further apart are turns of their own",
             {wheel(0, 120, 50, 60), wheel(150, 120, 50, 60)},
             {R"(["鼠标移动","50","60",""])", R"(["鼠标滚轮","1",""])", wait(150), R"(["鼠标移动","50","60",""])",
              R"(["鼠标滚轮","1",""])"}},
        Case{"a fine wheel's parts of a notch count to the nearest notch",
             {wheel(0, 40, 5, 5), wheel(10, 40, 5, 5), wheel(20, 50, 5, 5), wheel(300, 30, 5, 5)},
             {R"(["鼠标移动","5","5",""])", R"(["鼠标滚轮","1",""])"}},
        Case{"the wait before a key is from the last notch of the turn",
             {wheel(0, 120, 5, 5), wheel(80, 120, 5, 5), key_down(400, VK_A), key_up(410, VK_A)},
             {R"(["鼠标移动","5","5",""])", R"(["鼠标滚轮","2",""])", wait(320), tap("A")}},
        Case{"Ctrl held over the wheel is held around it",
             {key_down(0, LCTRL), wheel(100, 120, 5, 5), key_up(300, LCTRL)},
             {hold("Ctrl"), wait(100), R"(["鼠标移动","5","5",""])", R"(["鼠标滚轮","1",""])", wait(200),
              let_go("Ctrl")}},
        Case{"the wheel over the program's own windows is left out",
             {own_window(wheel(0, 120, 5, 5)), key_down(100, VK_A), key_up(110, VK_A)}, {tap("A")}}));

// A release that arrives over the program's window still ends its press, so nothing stays held.
// After Alt + F4 is released there, the next F4 is a plain tap 410 ms after F4's release, and a
// drag ending there is released at its own place. Alt + Tab pressed in the window and released
// outside it is recorded, its 950 ms wait running to the Tab press at 1040. A tapped Alt, or a
// Ctrl + S whose keys go down in the window and whose S comes up there, is left out, Ctrl
// included, though Ctrl is released outside.
INSTANTIATE_TEST_SUITE_P(
    Releases, RecordedRows,
    ::testing::Values(
        Case{"Alt + F4 whose releases come in the program's window leaves nothing held",
             {key_down(0, LALT), key_down(40, F4), own_window(key_up(90, F4)), own_window(key_up(120, LALT)),
              key_down(500, F4), key_up(510, F4), key_down(700, VK_A), key_up(710, VK_A)},
             {R"(["组合按键","Alt + F4",""])", wait(410), tap("F4"), wait(190), tap("A")}},
        Case{"a drag ending over the program's window is released there",
             {press(0, L, 100, 100), own_window(release(700, L, 300, 250)), press(1000, L, 120, 455),
              release(1040, L, 120, 455)},
             {R"(["鼠标移动","100","100",""])", R"(["鼠标按键","左键","按下",""])", wait(700),
              R"(["鼠标移动","300","250",""])", R"(["鼠标按键","左键","放开",""])", wait(300), move_120_455, left_click}},
        Case{"Alt + Tab to the program and back again are both recorded",
             {key_down(0, LALT), key_down(40, TAB), own_window(key_up(90, TAB)), own_window(key_up(100, LALT)),
              own_window(key_down(1000, LALT)), own_window(key_down(1040, TAB)), key_up(1090, TAB),
              key_up(1100, LALT), key_down(1300, VK_A), key_up(1310, VK_A)},
             {R"(["组合按键","Alt + Tab",""])", wait(950), R"(["组合按键","Alt + Tab",""])", wait(210), tap("A")}},
        Case{"a modifier tapped in the program's window is the program's",
             {own_window(key_down(0, LALT)), own_window(key_up(40, LALT)), key_down(100, VK_A), key_up(110, VK_A)},
             {tap("A")}},
        Case{"Ctrl + S in the program's window is the program's, its Ctrl too",
             {own_window(key_down(0, LCTRL)), own_window(key_down(40, 83)), own_window(key_up(60, 83)), key_up(90, LCTRL),
              key_down(200, VK_A), key_up(210, VK_A)},
             {tap("A")}}));

// Alt + 1 is the start/stop hotkey. Its main key alone is recorded, and with other or more
// modifiers it is a plain combination, as Shift + 1 and Ctrl + Alt + 1 show. With exactly Alt
// held, it is left out along with its repeats, its release and the Alt. Ended by the hotkey,
// nothing from the hotkey's press on is kept. A press under way is dropped rather than finished as
// a click or tap, yet a key already recorded as held gets its release, with no wait before it.
INSTANTIATE_TEST_SUITE_P(
    Hotkeys, RecordedRows,
    ::testing::Values(
        Case{"the hotkey's main key typed alone is recorded: 2021",
             {key_down(0, VK_2), key_up(10, VK_2), key_down(100, VK_0), key_up(110, VK_0), key_down(200, VK_2),
              key_up(210, VK_2), key_down(300, VK_1), key_up(310, VK_1)},
             {tap("2"), wait(90), tap("0"), wait(90), tap("2"), wait(90), tap("1")}},
        Case{"the hotkey's main key with other modifiers is a combination: Shift + 1",
             {key_down(0, LSHIFT), key_down(40, VK_1), key_up(80, VK_1), key_up(120, LSHIFT)},
             {R"(["组合按键","Shift + 1",""])"}},
        Case{"the hotkey's main key with more modifiers than the hotkey's is no hotkey",
             {key_down(0, LCTRL), key_down(10, LALT), key_down(40, VK_1), key_up(80, VK_1), key_up(100, LALT),
              key_up(120, LCTRL)},
             {R"(["组合按键","Ctrl + Alt + 1",""])"}},
        Case{"a held hotkey's repeats and release are left out with it",
             {key_down(0, LALT), key_down(40, VK_1), key_down(540, VK_1), key_down(570, VK_1), key_up(600, VK_1),
              key_up(620, LALT), key_down(900, VK_A), key_up(910, VK_A)},
             {tap("A")}},
        Case{"ended by the hotkey, a button press under way is dropped, not made a click",
             {press(0, L, 120, 455), key_down(100, LALT), key_down(150, VK_1), release(200, L, 120, 455),
              key_up(230, VK_1), key_up(260, LALT)},
             {}, Ending::ByHotkey},
        Case{"ended by the hotkey, a key press under way is dropped, not made a tap",
             {key_down(0, VK_A), key_up(10, VK_A), key_down(500, VK_C), key_down(600, LALT), key_down(650, VK_1),
              key_up(700, VK_C)},
             {tap("A")}, Ending::ByHotkey},
        Case{"ended by the hotkey, what came after its press is left out",
             {key_down(0, VK_A), key_up(10, VK_A), key_down(500, LALT), key_down(560, VK_1), key_up(600, VK_1),
              key_up(620, LALT), key_down(700, VK_C), key_up(720, VK_C)},
             {tap("A")}, Ending::ByHotkey},
        Case{"a key recorded as held before the hotkey still gets its release",
             {key_down(0, VK_A), key_down(100, VK_C), key_up(110, VK_C), key_down(500, LALT), key_down(560, VK_1),
              key_up(600, VK_A)},
             {hold("A"), wait(100), tap("C"), let_go("A")}, Ending::ByHotkey}));

// Mouse and key events over the program's own windows are left out, as is input the program
// injected; unmarked input is kept. The hotkeys' keys go too: Pause, and Alt + 1 with its held
// Alt, whether or not Alt's release comes before the end. Alt tapped on its own stays. A left-out
// event between two clicks does not separate them, so they still make a double click.
INSTANTIATE_TEST_SUITE_P(
    Skipped, RecordedRows,
    ::testing::Values(
        Case{"events over the program's own windows are left out",
             {own_window(press(0, L, 10, 10)), own_window(release(50, L, 10, 10)), press(900, L, 120, 455),
              release(950, L, 120, 455), own_window(press(2000, L, 10, 10)), own_window(release(2050, L, 10, 10))},
             {move_120_455, left_click}},
        Case{"keys while the program's window has the focus are left out",
             {own_window(key_down(0, VK_A)), own_window(key_up(30, VK_A)), key_down(100, 66), key_up(110, 66)},
             {R"(["键盘按键","单按","B",""])"}},
        Case{"the start/stop hotkey's keys are left out and its held Alt with them",
             {key_down(0, VK_A), key_up(10, VK_A), key_down(500, LALT), key_down(560, VK_1)},
             {R"(["键盘按键","单按","A",""])"}},
        Case{"the start/stop hotkey's Alt released after the hotkey is left out",
             {key_down(0, VK_A), key_up(10, VK_A), key_down(500, LALT), key_down(560, VK_1), key_up(640, VK_1),
              key_up(650, LALT)},
             {R"(["键盘按键","单按","A",""])"}},
        Case{"Alt tapped alone is kept though the hotkey uses it",
             {key_down(0, LALT), key_up(10, LALT)}, {R"(["键盘按键","单按","Alt",""])"}},
        Case{"the Pause key is left out", {key_down(0, PAUSE), key_up(40, PAUSE), key_down(100, VK_A), key_up(110, VK_A)},
             {R"(["键盘按键","单按","A",""])"}},
        Case{"the program's own injected input is left out, another program's kept",
             {injected(press(0, L, 5, 5)), injected(release(10, L, 5, 5)), injected(key_down(20, VK_A)),
              injected(key_up(30, VK_A)), key_down(40, 66), key_up(50, 66)},
             {R"(["键盘按键","单按","B",""])"}},
        Case{"a skipped event between two clicks does not stop them doubling",
             {press(0, L, 120, 455), release(60, L, 120, 455), injected(key_down(100, VK_A)),
              injected(key_up(110, VK_A)), press(300, L, 120, 455), release(360, L, 120, 455)},
             {move_120_455, R"(["鼠标按键","左键","双击",""])"}}));

// Whole Steps are compared, so display texts must come out as the builders make them. The first
// wait, 270, runs from the click's release at 50 to the C press at 320, not to the Ctrl press at
// 300. The next, 70, runs from C's release at 330 rather than Ctrl's at 340.
TEST(RecordedRowsDisplay, AreTheStepBuildersOwnRows) {
  std::vector<HookedInput> events{press(0, L, 120, 455),   release(50, L, 120, 455), key_down(300, LCTRL),
                                  key_down(320, VK_C),     key_up(330, VK_C),        key_up(340, LCTRL),
                                  key_down(400, VK_A),     key_down(500, 66),        key_up(510, 66),
                                  key_up(600, VK_A)};
  std::vector<Step> expected{Steps::mouse_move("120", "455"), Steps::mouse_button("左键", "单击"),
                             Steps::wait("270"),            Steps::key_combination("Ctrl + C"),
                             Steps::wait("70"),             Steps::key("按住", "A"),
                             Steps::wait("100"),            Steps::key("单按", "B"),
                             Steps::wait("90"),             Steps::key("松开", "A")};
  EXPECT_EQ(record_steps(events, rules()), expected);
  EXPECT_EQ(expected[0].display_text, "鼠标移动 120,455 ");
  EXPECT_EQ(expected[3].display_text, "按键 - [ 组合 ] \"Ctrl + C\"");
}

// The second click comes 700 ms after the first and 8 px away. With 800 ms and a 20 px width it
// doubles. Under the defaults it gives two moves, two clicks and a wait.
TEST(RecordingRulesUsed, TheSystemsDoubleClickSettingsDecide) {
  std::vector<HookedInput> events{press(0, L, 100, 100), release(10, L, 100, 100), press(700, L, 108, 100),
                                  release(710, L, 108, 100)};
  RecordingRules wide = rules();
  wide.double_click_ms = 800;
  wide.double_click_width = 20;
  EXPECT_EQ(code_lines(events, wide),
            (std::vector<std::string>{R"(["鼠标移动","100","100",""])", R"(["鼠标按键","左键","双击",""])"}));
  EXPECT_EQ(code_lines(events).size(), 5u);  // the defaults: two clicks and a wait
}

// The release is 6 px from the press. A 20 px drag width keeps it a click, while the default width
// makes it a drag, whose second line is the press.
TEST(RecordingRulesUsed, TheDragRectangleDecidesBetweenClickAndDrag) {
  std::vector<HookedInput> events{press(0, L, 100, 100), release(100, L, 106, 100)};
  RecordingRules loose = rules();
  loose.drag_width = 20;
  EXPECT_EQ(code_lines(events, loose),
            (std::vector<std::string>{R"(["鼠标移动","100","100",""])", R"(["鼠标按键","左键","单击",""])"}));
  EXPECT_EQ(code_lines(events)[1], R"(["鼠标按键","左键","按下",""])");
}

// Left and right Shift, Ctrl and Alt (160 to 165) fold into 16, 17 and 18, and keypad digits 96 to
// 105 into 48 to 57. Keypad 109 to 111 map to the main keyboard's 189 to 191, and right Win 92 to
// 91, while 106 and letters stay as they are. The name table has no entry for 109, 111 or 92, as
// the key name tests show.
TEST(RecordedKeyCode, NamesKeysAsTheEditorDoes) {
  struct {
    int32_t vk, code;
  } cases[] = {{160, 16}, {161, 16}, {162, 17}, {163, 17}, {164, 18}, {165, 18}, {ALT, 18},
               {96, 48},  {105, 57}, {109, 189}, {110, 190}, {111, 191}, {106, 106}, {VK_A, VK_A},
               {RWIN, LWIN}, {LWIN, LWIN}};
  for (auto c : cases) EXPECT_EQ(recorded_key_code(c.vk), c.code) << c.vk;
}

}  // namespace
