// The interpreter's own cost: passes over a 100 000-row script of mixed steps
// without waits, into an input sink that drops everything.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/input_injector.h"
#include "engine/step_interpreter.h"
#include "script/code_line.h"

namespace {

class NullSink : public InputSink {
 public:
  std::optional<ScreenPoint> cursor_position() const override { return ScreenPoint{}; }
  void mouse_event(uint32_t flags, int32_t dx, int32_t dy) override { events += flags + dx + dy; }
  void mouse_wheel(int32_t delta) override { events += delta; }
  void keybd_event(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) override {
    events += virtual_key + scan_code + flags;
  }
  uint32_t map_virtual_key(uint32_t virtual_key) const override { return virtual_key & 0x7F; }
  void set_cursor_position(ScreenPoint) override {}
  bool send_keys(std::span<const KeyInput> keys) override {
    events += keys.size();
    return true;
  }
  std::optional<KeyScan> key_for_char(char16_t) const override { return std::nullopt; }
  uint64_t events = 0;
};

class NoWaits : public Waiter {
 public:
  bool paced_wait(int32_t) override { return true; }
  bool pumping_delay(int32_t) override { return true; }
  void dispatch_pending_messages() override {}
};

// The step kinds that send input at once, as the editor writes them.
const std::vector<std::string> mixed_rows = {
    CodeLine::build("鼠标移动", "1024", "768"),
    CodeLine::build("鼠标按键", "左键", "单击"),
    CodeLine::build("键盘按键", "单按", "Enter"),
    CodeLine::build("组合按键", "Ctrl + Shift + A"),
    CodeLine::build("鼠标按键", "右键", "按下"),
    CodeLine::build("键盘按键", "按住", "Shift"),
    CodeLine::build("输入文本", "你好 hello"),
    CodeLine::build("鼠标按键", "右键", "放开"),
};

// A list of mixed rows and an interpreter over it whose input goes nowhere.
struct PassRig {
  static constexpr int rows = 100000;
  PassRig() {
    for (int i = 0; i < rows; ++i) list.append_code_line(mixed_rows[static_cast<size_t>(i) % mixed_rows.size()]);
  }
  ScriptList list;
  NullSink sink;
  NoWaits waits;
  VirtualDesktop desktop{0, 0, 1920, 1080};
  InputInjector injector{sink, waits, desktop};
  StepInterpreter interpreter{list, injector, waits};
};

void interpreter_pass(benchmark::State& state) {
  PassRig rig;
  for (auto _ : state) rig.interpreter.run_pass([] { return true; });
  benchmark::DoNotOptimize(rig.sink.events);
  state.SetItemsProcessed(state.iterations() * PassRig::rows);  // items_per_second: rows per second
}
BENCHMARK(interpreter_pass)->Unit(benchmark::kMillisecond);

// The same pass as a run makes it: telling its progress (which the window reads) and
// pacing its waits at the defaults.
void interpreter_pass_watched(benchmark::State& state) {
  PassRig rig;
  RunProgress progress([] { return int64_t{0}; });
  progress.begin_run(1);
  PassPlan plan;
  plan.progress = &progress;
  for (auto _ : state) rig.interpreter.run_pass([] { return true; }, plan);
  benchmark::DoNotOptimize(rig.sink.events);
  benchmark::DoNotOptimize(progress.snapshot().row);
  state.SetItemsProcessed(state.iterations() * PassRig::rows);
}
BENCHMARK(interpreter_pass_watched)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
