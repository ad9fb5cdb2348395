// libFuzzer target: any bytes as a scheme file, loaded and run for one pass against a
// recording sink on a small screen with waits on a fake clock. The pass asks before
// every row, and two passes from the same start give the same input (a pass keeps
// nothing of its own).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/step_interpreter.h"
#include "storage/scheme_file.h"
#include "tests/engine/recording_sink.h"

namespace {

std::vector<InputRecord> one_pass(const ScriptList& script, int& asked) {
  FakeClock clock;
  FakeStopSignal stop;
  FakeWaiter waiter(clock, stop);
  RecordingSink sink(clock, 64, 48);
  sink.accept_only(64);
  VirtualDesktop desktop{0, 0, 64, 48};  // the injector reads it at every move
  InputInjector injector(sink, waiter, desktop);
  StepInterpreter(script, injector, waiter).run_pass([&] { return ++asked > 0; });
  return sink.events();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ScriptList script;
  script.replace_with_code_lines(
      scheme_code_lines({reinterpret_cast<const char*>(data), size}).value_or(std::vector<std::string>()));
  int asked = 0;
  std::vector<InputRecord> first = one_pass(script, asked);
  if (asked != script.row_count() || one_pass(script, asked) != first) std::abort();
  return 0;
}
