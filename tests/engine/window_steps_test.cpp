// The rows that follow a window, in a pass: what waits for a window, what brings it to
// the front, where a move in the window goes and what a malformed row leaves alone.
#include <gtest/gtest.h>

#include <limits>

#include "engine/step_interpreter.h"
#include "script/code_line.h"
#include "tests/engine/fake_desktop_windows.h"
#include "tests/engine/injection_rig.h"

namespace {

using R = std::vector<InputRecord>;
namespace F = MouseFlags;

// A left single click; each test puts it after the step under test, so its events show whether the
// pass went on past that step.
const std::string click_row = R"(["鼠标按键","左键","单击",""])";
const R left_click{mouse(F::LeftDown), mouse(F::LeftUp)};

// The point is where moves in the window count from: 10, 20 in notes lands at 510, 320. other lies
// at a negative x, so 100, 7 gives -1180, 47.
const DesktopWindow notes{7, "记事本 - 甲方.txt", {500, 300}};
const DesktopWindow other{9, "其他程序", {-1280, 40}};

// The timeout defaults to "0"; every test here gives its own.
std::string wait_row(std::string title, std::string timeout = "0") {
  return CodeLine::build("等待窗口", title, timeout);
}
std::string move_row(std::string x, std::string y) { return CodeLine::build("窗口内移动", x, y); }

struct Rig : InjectionRig {
  explicit Rig(std::vector<std::string> rows) {
    for (const std::string& r : rows) list.append_code_line(r);
  }
  // No value when the pass finishes its rows, and a RunEnd such as timed_out(row) when a step ends
  // it.
  std::optional<RunEnd> run() { return interpreter.run_pass([] { return true; }); }
  // The events of a plain move row to that point.
  R move_to(int32_t x, int32_t y) {
    // The expected move comes from a separate rig running a plain move row, so the test compares
    // against the injector's own move records instead of spelling them out.
    Rig plain({CodeLine::build("鼠标移动", std::to_string(x), std::to_string(y))});
    plain.run();
    return plain.sink.events();
  }

  FakeDesktopWindows desktop_windows{clock};
  WindowWatch watch{desktop_windows, waiter, stop, clock};
  ScriptList list;
  // The watch goes in as the interpreter's window source; it shares the rig's clock, waiter and
  // stop.
  StepInterpreter interpreter{list, injector, waiter, nullptr, &watch};
};

TEST(WindowSteps, AWindowWaitHoldsTheNextRowUntilTheWindowIsThereAndBringsItToTheFront) {
  for (int64_t appears_at : {0, 100, 1000}) {
    Rig rig({wait_row("甲方", "5000"), click_row});
    rig.desktop_windows.front = other.id;
    // The window list depends on the fake clock's time: notes joins the list once now reaches
    // appears_at.
    rig.desktop_windows.scene = [&](int64_t now, std::vector<DesktopWindow>& windows) {
      windows = {other};
      if (now >= appears_at) windows.push_back(notes);
    };
    // Checks on every wait that the click row has not run yet.
    rig.waiter.during_wait = [&](int32_t) { EXPECT_TRUE(rig.sink.events().empty()) << "a click during the wait"; };
    EXPECT_EQ(rig.run(), std::nullopt);
    EXPECT_EQ(rig.sink.events(), left_click) << appears_at;
    EXPECT_EQ(rig.desktop_windows.front, notes.id) << appears_at;
    EXPECT_EQ(rig.desktop_windows.requests(), std::vector<uintptr_t>{notes.id}) << appears_at;
    const int64_t clicked_at = rig.clock.now_ms();
    EXPECT_GE(clicked_at, appears_at);
    EXPECT_LT(clicked_at, appears_at + window_look_period_ms);
    // One search per look period up to the appearance; a window present at 0 takes exactly one
    // search.
    EXPECT_EQ(rig.desktop_windows.searches().size(), size_t(appears_at / window_look_period_ms + 1))
        << "one search a period: " << appears_at;
  }
}

TEST(WindowSteps, AWindowNotYetInFrontIsWaitedForAndAskedForAgainNoMoreOftenThanItsPeriod) {
  struct Case {
    const char* what;
    std::optional<int64_t> front_after_ms;
    std::optional<int64_t> done_at;  // nothing: timed out
    size_t requests;
  };
  const Case cases[] = {
      {"in front a little after the request", 60, 60, 1},
      {"in front a while after the request, asked again meanwhile", 400, 400, 2},
      {"never in front", std::nullopt, std::nullopt, 4},  // at 0, 260, 520 and 780 ms
  };
  for (const Case& c : cases) {
    Rig rig({wait_row("甲方", "1000"), click_row});
    rig.desktop_windows.windows = {other, notes};
    rig.desktop_windows.front = other.id;
    // How long after a request the fake puts the window in front. With the re-requests listed for
    // the third case, a window in front at 400 ms was asked for at 0 and 260, hence 2.
    rig.desktop_windows.front_after_ms = c.front_after_ms;
    const std::optional<RunEnd> end = rig.run();
    if (c.done_at) {
      EXPECT_EQ(end, std::nullopt) << c.what;
      EXPECT_EQ(rig.sink.events(), left_click) << c.what;
      EXPECT_GE(rig.clock.now_ms(), *c.done_at) << c.what;
      EXPECT_LT(rig.clock.now_ms(), *c.done_at + window_look_period_ms) << c.what;
    } else {
      // The wait is row 0, so the timeout names row 0 and the click after it never runs.
      EXPECT_EQ(end, RunEnd::timed_out(0)) << c.what;
      EXPECT_TRUE(rig.sink.events().empty()) << c.what;
    }
    EXPECT_EQ(rig.desktop_windows.requests().size(), c.requests) << c.what;
  }
}

TEST(WindowSteps, ATimeoutEndsThePassAtItsRowAndNamesIt) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int32_t row;
  };
  const Case cases[] = {
      {"a title no window has", {click_row, wait_row("没有这个窗口", "300"), click_row}, 1},
      {"the empty title", {click_row, click_row, R"(["等待窗口","","250",""])", click_row}, 2},
  };
  for (const Case& c : cases) {
    Rig rig(c.rows);
    rig.desktop_windows.windows = {other, notes};
    EXPECT_EQ(rig.run(), RunEnd::timed_out(c.row)) << c.what;
    // Each click row before the wait gives two events, so row 2 means four events and none after
    // it. No request is made, since no window matched.
    EXPECT_EQ(rig.sink.events().size(), size_t(c.row) * 2) << "no row after the timeout: " << c.what;
    EXPECT_TRUE(rig.desktop_windows.requests().empty()) << c.what;
  }
}

TEST(WindowSteps, AMoveInTheWindowGoesToItsPlaceFromTheClientAreaOfTheWindowInFront) {
  constexpr int32_t most = std::numeric_limits<int32_t>::max(), least = std::numeric_limits<int32_t>::min();
  struct Case {
    DesktopWindow front;
    std::string x, y;
    ScreenPoint at;
  };
  const Case cases[] = {
      {notes, "10", "20", {510, 320}},
      {notes, "-5", "0", {495, 300}},
      {other, "100", "7", {-1180, 47}},
      {notes, "2147483647", "-2147483648", {most, least}},
  };
  for (const Case& c : cases) {
    Rig rig({move_row(c.x, c.y), click_row});
    rig.desktop_windows.windows = {c.front};
    rig.desktop_windows.front = c.front.id;
    EXPECT_EQ(rig.run(), std::nullopt);
    R expected = rig.move_to(c.at.x, c.at.y);
    expected.insert(expected.end(), left_click.begin(), left_click.end());
    EXPECT_EQ(rig.sink.events(), expected) << c.x << "," << c.y;
  }
  // With no window in front, the move row sends nothing and the pass continues to the click.
  Rig nothing_in_front({move_row("10", "20"), click_row});
  nothing_in_front.run();
  EXPECT_EQ(nothing_in_front.sink.events(), left_click) << "no window to count from";
}

TEST(WindowSteps, MalformedRowsDoNothing) {
  // Missing fields, a negative or out-of-range timeout, an exponent, a leading space or plus sign,
  // a fraction and an empty field each make the row malformed.
  const std::string rows[] = {
      R"(["等待窗口"])",
      R"(["等待窗口","甲方",""])",
      R"(["等待窗口","甲方","-1",""])",
      R"(["等待窗口","甲方","1e3",""])",
      R"(["等待窗口","甲方","2147483648",""])",
      R"(["等待窗口","甲方"," 100",""])",
      R"(["窗口内移动","10",""])",
      R"(["窗口内移动","10","y",""])",
      R"(["窗口内移动","+10","20",""])",
      R"(["窗口内移动","10.5","20",""])",
      R"(["窗口内移动","","20",""])",
  };
  for (const std::string& row : rows) {
    Rig rig({row, click_row});
    rig.desktop_windows.windows = {notes};
    rig.desktop_windows.front = notes.id;
    EXPECT_EQ(rig.run(), std::nullopt) << row;
    EXPECT_EQ(rig.sink.events(), left_click) << row;
    // A malformed wait row neither waits nor searches, yet the pass still runs the click after it.
    EXPECT_TRUE(rig.waiter.waits().empty()) << row;
    EXPECT_TRUE(rig.desktop_windows.searches().empty()) << row;
  }
}

}  // namespace
