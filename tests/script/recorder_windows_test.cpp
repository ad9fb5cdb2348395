// The recorder with "相对窗口" checked: tables of the windows the person's input goes to.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "script/recorder.h"

namespace {

using Kind = HookedInput::Kind;
using Window = std::optional<DesktopWindow>;

struct Input {
  HookedInput event;
  Window target;  // as the recording control finds it
};

const DesktopWindow notepad{1, "记事本", {100, 400}};
const DesktopWindow paint{2, "画图", {500, 100}};

Input press(int64_t t, int32_t x, int32_t y, Window w) { return {{Kind::MouseDown, 1, {x, y}, t}, w}; }
// A release has no window of its own: it goes to the window of its press.
Input release(int64_t t, int32_t x, int32_t y) { return {{Kind::MouseUp, 1, {x, y}, t}, std::nullopt}; }
Input key_down(int64_t t, int32_t vk, Window w) { return {{Kind::KeyDown, vk, {}, t}, w}; }
Input key_up(int64_t t, int32_t vk) { return {{Kind::KeyUp, vk, {}, t}, std::nullopt}; }
Input wheel(int64_t t, int32_t x, int32_t y, Window w) { return {{Kind::Wheel, -120, {x, y}, t}, w}; }

constexpr int32_t VK_A = 65, VK_C = 67, LCTRL = 162, LSHIFT = 160;

const std::string wait_notepad = R"(["等待窗口","记事本","10000",""])";
const std::string wait_paint = R"(["等待窗口","画图","10000",""])";
const std::string click = R"(["鼠标按键","左键","单击",""])";
std::string in_window(int x, int y) {
  return R"(["窗口内移动",")" + std::to_string(x) + R"(",")" + std::to_string(y) + R"(",""])";
}
std::string on_screen(int x, int y) {
  return R"(["鼠标移动",")" + std::to_string(x) + R"(",")" + std::to_string(y) + R"(",""])";
}
std::string tap(std::string_view key) { return R"(["键盘按键","单按",")" + std::string(key) + R"(",""])"; }

std::vector<std::string> recorded(const std::vector<Input>& inputs, bool follow = true) {
  RecordingRules rules;
  rules.follow_windows = follow;
  Recorder recorder(rules);
  for (const Input& i : inputs) recorder.add(i.event, i.target);
  std::vector<std::string> lines;
  for (const Step& s : recorder.finish()) lines.push_back(s.code_line);
  return lines;
}

// Clicks a point of `w` at time t, its release 5 ms later.
std::vector<Input> click_in(int64_t t, const DesktopWindow& w, int32_t x, int32_t y) {
  const ScreenPoint o = w.client_origin;
  return {press(t, o.x + x, o.y + y, w), release(t + 5, o.x + x, o.y + y)};
}

std::vector<Input> joined(std::initializer_list<std::vector<Input>> parts) {
  std::vector<Input> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

struct Case {
  std::string behaviour;
  std::vector<Input> inputs;
  std::vector<std::string> rows;
};

TEST(RecordedWindows, InputToAnotherWindowWaitsForItAndPositionsCountInIt) {
  DesktopWindow moved = notepad;
  moved.client_origin = {300, 420};
  DesktopWindow renamed = notepad;
  renamed.title = "*记事本";
  const DesktopWindow untitled{3, "", {0, 0}};
  const Case cases[] = {
      {"a click waits for its window and moves in it", click_in(0, notepad, 20, 55),
       {wait_notepad, in_window(20, 55), click}},
      {"clicks in the same window wait once", joined({click_in(0, notepad, 20, 55), click_in(10, notepad, 70, 5)}),
       {wait_notepad, in_window(20, 55), click, in_window(70, 5), click}},
      {"each change of window waits for the window",
       joined({click_in(0, notepad, 1, 2), click_in(10, paint, 3, 4), click_in(20, notepad, 5, 6)}),
       {wait_notepad, in_window(1, 2), click, wait_paint, in_window(3, 4), click, wait_notepad, in_window(5, 6),
        click}},
      {"the wait for the window comes after the pause before it",
       joined({click_in(0, notepad, 1, 2), click_in(505, paint, 3, 4)}),
       {wait_notepad, in_window(1, 2), click, R"(["等待时间","500","毫秒",""])", wait_paint, in_window(3, 4), click}},
      {"keys to the window clicked last wait for nothing more",
       joined({click_in(0, notepad, 1, 2), {key_down(10, VK_A, notepad), key_up(15, VK_A)}}),
       {wait_notepad, in_window(1, 2), click, tap("A")}},
      {"keys to another window in front wait for it",
       joined({click_in(0, notepad, 1, 2), {key_down(10, VK_A, paint), key_up(15, VK_A)}}),
       {wait_notepad, in_window(1, 2), click, wait_paint, tap("A")}},
      {"a combination waits for the window in front",
       {key_down(0, LCTRL, paint), key_down(5, VK_C, paint), key_up(10, VK_C), key_up(15, LCTRL)},
       {wait_paint, R"(["组合按键","Ctrl + C",""])"}},
      {"a drag ends in the window it began in, wherever it is let go",
       {press(0, 120, 455, notepad), release(10, 530, 130)},
       {wait_notepad, in_window(20, 55), R"(["鼠标按键","左键","按下",""])", in_window(430, -270),
        R"(["鼠标按键","左键","放开",""])"}},
      {"the wheel waits for the window under the pointer", {wheel(0, 510, 120, paint)},
       {wait_paint, in_window(10, 20), R"(["鼠标滚轮","-1",""])"}},
      {"Shift held in one window and a click in another",
       joined({{key_down(0, LSHIFT, notepad)}, click_in(5, paint, 3, 4), {key_up(12, LSHIFT)}}),
       {wait_notepad, R"(["键盘按键","按住","Shift",""])", wait_paint, in_window(3, 4), click,
        R"(["键盘按键","松开","Shift",""])"}},
      {"the same window moved: no wait, positions count from where it is now",
       joined({click_in(0, notepad, 20, 55), click_in(10, moved, 20, 55)}),
       {wait_notepad, in_window(20, 55), click, in_window(20, 55), click}},
      {"the same window with another title: no wait",
       joined({click_in(0, notepad, 1, 2), {key_down(10, VK_A, renamed), key_up(15, VK_A)}}),
       {wait_notepad, in_window(1, 2), click, tap("A")}},
      {"a window without a title: the screen's position, and the next window is waited for again",
       joined({click_in(0, notepad, 1, 2), {press(10, 7, 8, untitled), release(15, 7, 8)},
               click_in(20, notepad, 1, 2)}),
       {wait_notepad, in_window(1, 2), click, on_screen(7, 8), click, wait_notepad, in_window(1, 2), click}},
      {"a key where no window is known (the program's own, left via Alt + Tab): the next window is waited for",
       joined({{key_down(0, VK_A, notepad), key_up(5, VK_A), key_down(10, VK_C, std::nullopt), key_up(12, VK_C)},
               {key_down(15, VK_A, notepad), key_up(18, VK_A)}}),
       {wait_notepad, tap("A"), tap("C"), wait_notepad, tap("A")}},
  };
  for (const Case& c : cases) EXPECT_EQ(recorded(c.inputs), c.rows) << c.behaviour;
}

TEST(RecordedWindows, WithoutTheBoxTheRowsAreTheScreensAsAlways) {
  const std::vector<Input> inputs =
      joined({click_in(0, notepad, 20, 55), click_in(10, paint, 3, 4), {key_down(20, VK_A, notepad), key_up(25, VK_A)}});
  std::vector<Input> without_windows = inputs;
  for (Input& i : without_windows) i.target.reset();
  const std::vector<std::string> rows{on_screen(120, 455), click, on_screen(503, 104), click, tap("A")};
  EXPECT_EQ(recorded(inputs, false), rows);
  EXPECT_EQ(recorded(without_windows, false), rows);
}

TEST(RecordedWindows, AWindowWaitTheEditorAddsMakesTheNextInputWaitForItsOwn) {
  RecordingRules rules;
  rules.follow_windows = true;
  Recorder recorder(rules);
  for (const Input& i : click_in(0, notepad, 1, 2)) recorder.add(i.event, i.target);
  const Step pause_rows[] = {Steps::window_wait("画图", "10000"), Steps::window_move("3", "4")};
  recorder.add_rows(pause_rows);
  for (const Input& i : click_in(10, notepad, 1, 2)) recorder.add(i.event, i.target);
  std::vector<std::string> lines;
  for (const Step& s : recorder.finish()) lines.push_back(s.code_line);
  EXPECT_EQ(lines, (std::vector<std::string>{wait_notepad, in_window(1, 2), click, wait_paint, in_window(3, 4),
                                              wait_notepad, in_window(1, 2), click}));
}

}  // namespace
