#include "engine/step_interpreter.h"

#include "json/json_document.h"

StepInterpreter::StepInterpreter(const ScriptList& list, InputInjector& injector, Waiter& waiter)
    : list_(list), injector_(injector), waiter_(waiter) {}

void StepInterpreter::run_pass(const std::function<bool()>& go_on) {
  JsonDocument doc;
  doc.parse();
  PassState pass{injector_, waiter_};
  const int rows = list_.row_count();
  for (int row = 0; row < rows; ++row) {
    if (!go_on()) return;
    std::string line = list_.code_line(row);
    // An empty line would leave the previous row's step in the document; it does nothing.
    if (line.empty()) continue;
    doc.parse_into(line);
    run_step(doc, pass);
  }
  doc.clear();
}
