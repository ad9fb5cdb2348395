// A stop from another thread while a pass is in the middle of a step: the step sends
// nothing after the releases, and a typed text is cut within one piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "app/main_form.h"
#include "engine/run_control.h"
#include "tests/engine/fake_waits.h"
#include "tests/engine/recording_sink.h"
#include "tests/support/memory_form.h"

namespace {

using R = std::vector<InputRecord>;
namespace C = MainControls;
constexpr uint32_t UP = KeyFlags::KeyUp;

// Stands where a pass's input leaves the engine for the held input. At its n-th
// event it starts a stop on another thread, as the hotkey would, and then holds the
// pass until the stop has been raised, so that the stop lands inside the step.
class StopGate : public InputSink {
 public:
  StopGate(InputSink& next, const FakeStopSignal& stop) : next_(next), stop_(stop) {}
  ~StopGate() override { join(); }

  int stop_at = 0;  // counting from 1; 0 never
  // Start the stop just before that event goes on, so that the two race; otherwise
  // just after it.
  bool race_the_event = false;
  // Hold the pass until the stop is raised.
  bool hold_the_pass = true;
  std::function<void()> stop_run;
  // Runs on the stopping thread once the stop has returned.
  std::function<void()> after_stop;

  void join() {
    if (stopper_.joinable()) stopper_.join();
  }
  // Ready for the next case.
  void reset() {
    join();
    stop_at = 0;
    race_the_event = false;
    hold_the_pass = true;
    stop_run = nullptr;
    after_stop = nullptr;
    events_ = 0;
    pieces_after_stop_ = 0;
  }
  // Typed pieces that the pass offered once the stop had been raised.
  int pieces_after_stop() const { return pieces_after_stop_; }

  std::optional<ScreenPoint> cursor_position() const override { return next_.cursor_position(); }
  void mouse_event(uint32_t flags, int32_t dx, int32_t dy) override {
    around([&] { next_.mouse_event(flags, dx, dy); });
  }
  void mouse_wheel(int32_t delta) override {
    around([&] { next_.mouse_wheel(delta); });
  }
  void keybd_event(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) override {
    around([&] { next_.keybd_event(virtual_key, scan_code, flags); });
  }
  uint32_t map_virtual_key(uint32_t virtual_key) const override { return next_.map_virtual_key(virtual_key); }
  void set_cursor_position(ScreenPoint position) override {
    around([&] { next_.set_cursor_position(position); });
  }
  bool send_keys(std::span<const KeyInput> keys) override {
    if (stop_.raised()) ++pieces_after_stop_;
    bool taken = false;
    around([&] { taken = next_.send_keys(keys); });
    return taken;
  }
  std::optional<KeyScan> key_for_char(char16_t c) const override { return next_.key_for_char(c); }
  std::bitset<256> held_keys() const override { return next_.held_keys(); }

 private:
  void around(const std::function<void()>& send) {
    if (++events_ != stop_at) return send();
    const uint64_t raises = stop_.raises();
    if (race_the_event) start_stop();
    send();
    if (!race_the_event) start_stop();
    // Woken the moment the stop is raised: whatever the pass sends from then on must
    // find the run cut off already.
    if (hold_the_pass) stop_.wait_until_raised(raises);
  }
  void start_stop() {
    stopper_ = std::thread([this] {
      stop_run();
      if (after_stop) after_stop();
    });
  }

  InputSink& next_;
  const FakeStopSignal& stop_;
  int events_ = 0;
  int pieces_after_stop_ = 0;
  std::thread stopper_;
};

class StopDuringStep : public ::testing::Test {
 protected:
  void script(std::vector<std::string> rows) {
    list.clear();
    for (const std::string& r : rows) list.append_code_line(r);
    form.set_checked(C::CountRadio, true);
    form.set_text(C::CountBox, "1");
  }
  // The pass runs on this thread, as after a click on the button.
  void run_script() {
    run.toggle();
    gate.join();
  }

  MemoryForm form{main_form()};
  ScriptList list;
  FakeClock clock;
  FakeStopSignal stop;
  FakeWaiter waiter{clock, stop};
  RecordingSink system{clock};
  HeldInputTracker held{system};
  StopGate gate{held, stop};
  VirtualDesktop desktop{0, 0, 1920, 1080};
  InputInjector injector{gate, waiter, desktop};
  StepInterpreter interpreter{list, injector, waiter};
  std::atomic<bool> run_active{false};
  RunProgress progress{[] { return int64_t{0}; }};
  RunControl run{form, interpreter, run_active, stop, held, progress};
};

const std::string click_row = R"(["鼠标按键","左键","单击",""])";
const std::string hold_shift_row = R"(["键盘按键","按住","Shift",""])";
std::string type_row(const std::string& text) { return R"(["输入文本",")" + text + R"(",""])"; }

TEST_F(StopDuringStep, NothingOfACombinationFollowsTheReleases) {
  const R presses{key(17, 0x1D, 0), key(16, 0x2A, 0), key(65, 0x1E, 0)};
  const R lets_go{key(17, 0x1D, UP), key(16, 0x2A, UP), key(65, 0x1E, UP)};
  const R step{presses[0], presses[1], presses[2], lets_go[2], lets_go[1], lets_go[0]};
  struct Case {
    std::string behaviour;
    int stop_after;  // events of the step
    R releases;      // in key order
  };
  const std::vector<Case> cases{
      {"after Ctrl down", 1, {lets_go[0]}},
      {"after Shift down", 2, {lets_go[1], lets_go[0]}},
      {"with all three down", 3, {lets_go[1], lets_go[0], lets_go[2]}},
      {"after A up", 4, {lets_go[1], lets_go[0]}},
      {"with only Ctrl down", 5, {lets_go[0]}},
      {"after the step", 6, {}},
  };
  for (const Case& c : cases) {
    system.clear();
    script({R"(["组合按键","Ctrl + Shift + A",""])", click_row});
    gate.stop_at = c.stop_after;
    gate.stop_run = [&] { run.toggle(); };
    run_script();
    R expected(step.begin(), step.begin() + c.stop_after);
    expected.insert(expected.end(), c.releases.begin(), c.releases.end());
    EXPECT_EQ(system.events(), expected) << c.behaviour;
    EXPECT_FALSE(run_active) << c.behaviour;
    EXPECT_TRUE(held.held_keys().none()) << c.behaviour;
    gate.reset();
  }
}

// The text's keys as the layout types them while Shift is held.
R letter_taps(std::string_view letters) {
  R out;
  for (char c : letters) {
    auto code = static_cast<int32_t>(c - 'a' + 'A');
    auto scan = RecordingSink::scan_codes().contains(code) ? RecordingSink::scan_codes().at(code) : 0;
    out.push_back({"typed", 0, code, static_cast<int32_t>(scan)});
    out.push_back({"typed", UP, code, static_cast<int32_t>(scan)});
  }
  return out;
}

TEST_F(StopDuringStep, ALongTextIsCutWithinOnePieceAndNothingFollowsTheReleases) {
  std::string letters;
  for (int i = 0; i < 2000; ++i) letters += static_cast<char>('a' + i % 26);
  const R text = letter_taps(letters);
  constexpr size_t piece = 64;  // events: 32 characters
  // A stopping thread that stalls once it has raised the stop must have cut the run
  // off by then.
  stop.after_raise = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
  for (int stop_in_piece : {1, 2, 20, 62, 63}) {
    system.clear();
    script({hold_shift_row, type_row(letters), click_row});
    gate.stop_at = 1 + stop_in_piece;  // the hold, then the pieces
    gate.race_the_event = true;
    gate.stop_run = [&] { run.toggle(); };
    run_script();
    R got = system.events();
    ASSERT_GE(got.size(), 2u) << stop_in_piece;
    EXPECT_EQ(got.front(), key(16, 0x2A, 0)) << stop_in_piece;
    EXPECT_EQ(got.back(), key(16, 0x2A, UP)) << stop_in_piece << ": the release comes last";
    const size_t typed = got.size() - 2;
    EXPECT_TRUE(typed == (stop_in_piece - 1) * piece || typed == std::min(stop_in_piece * piece, text.size()))
        << stop_in_piece << ": " << typed << " events typed";
    EXPECT_TRUE(std::equal(got.begin() + 1, got.end() - 1, text.begin())) << stop_in_piece;
    EXPECT_LE(gate.pieces_after_stop(), 1) << stop_in_piece << ": no piece is tried after a refused one";
    EXPECT_FALSE(run_active);
    gate.reset();
  }
}

TEST_F(StopDuringStep, ABracedRepeatAndAChineseTextStopToo) {
  std::string chinese;
  for (int i = 0; i < 1000; ++i) chinese += "中文";
  struct Case {
    std::string behaviour;
    std::string text;
    size_t events;  // if typed whole
  };
  for (const Case& c : {Case{"{TAB 500}", "{TAB 500}", 1000}, Case{"2000 Chinese characters", chinese, 4000}}) {
    system.clear();
    script({type_row(c.text), click_row});
    gate.stop_at = 5;
    gate.race_the_event = true;
    std::atomic<size_t> at_stop{0};
    gate.stop_run = [&] { run.toggle(); };
    gate.after_stop = [&] { at_stop = system.events().size(); };
    run_script();
    const size_t typed = system.events().size();
    EXPECT_TRUE(typed == 4 * 64 || typed == 5 * 64) << c.behaviour << ": " << typed;
    EXPECT_EQ(typed, at_stop.load()) << c.behaviour << ": nothing after the stop returned";
    EXPECT_LT(typed, c.events) << c.behaviour;
    gate.reset();
  }
}

// The pass on the GUI thread, as after a click on the button: a click on the button
// (or the hotkey's poll) is handled in a wait between the pieces of a long text, and
// stops the run there; nothing of the text or of the rows after it follows.
TEST_F(StopDuringStep, AClickHandledBetweenThePiecesOfALongTextStopsTheRunThere) {
  for (size_t pieces : {size_t{1}, size_t{3}, size_t{40}}) {
    system.clear();
    script({type_row(std::string(3000, 'q')), click_row});
    bool clicked = false;
    waiter.during_wait = [&](int32_t) {
      if (!clicked && system.events().size() >= pieces * 64) {
        clicked = true;
        run.toggle();
      }
    };
    run_script();
    EXPECT_TRUE(clicked) << pieces;
    EXPECT_EQ(system.events().size(), pieces * 64) << pieces << " pieces, then the click";
    EXPECT_FALSE(run_active) << pieces;
    EXPECT_EQ(form.text(C::StartButton), "开始执行") << pieces;
    waiter.during_wait = nullptr;
    gate.reset();
  }
}

// No holding the pass: the stop comes whenever the other thread gets to it.
TEST_F(StopDuringStep, AStopAtAnyMomentLeavesTheReleasesLast) {
  std::string letters(3000, 'q');
  waiter.block_from_ms = 60000;  // a stop that comes after the text finds the pass here
  for (int round = 0; round < 30; ++round) {
    system.clear();
    script({hold_shift_row, type_row(letters), R"(["等待时间","60000","毫秒",""])", R"(["组合按键","Ctrl + A",""])"});
    gate.stop_at = 2 + round % 10;
    gate.race_the_event = round % 2 == 0;
    gate.hold_the_pass = false;
    gate.stop_run = [&] { run.stop(); };
    run_script();
    R got = system.events();
    auto release = std::find(got.begin(), got.end(), key(16, 0x2A, UP));
    ASSERT_NE(release, got.end()) << round;
    EXPECT_EQ(release + 1, got.end()) << round << ": nothing after the release";
    const size_t typed = got.size() - 2;
    EXPECT_TRUE(typed % 64 == 0 || typed == 2 * letters.size()) << round << ": whole pieces only, " << typed;
    EXPECT_TRUE(held.held_keys().none()) << round;
    gate.reset();
  }
}

}  // namespace
