/*
 * Runs one pass of the script list row by row with its own pacing, telling the optional progress
 * about each row. It returns a RunEnd only when a row timed out; a stop through go_on, or reaching
 * the last row, returns none.
 */
#include "engine/step_interpreter.h"

#include <algorithm>

#include "json/json_document.h"

StepInterpreter::StepInterpreter(const ScriptList& list, InputInjector& injector, Waiter& waiter,
                                 ScreenWatch* screen, WindowWatch* windows)
    : list_(list), injector_(injector), waiter_(waiter), screen_(screen), windows_(windows) {}

std::optional<RunEnd> StepInterpreter::run_pass(const std::function<bool()>& go_on, const PassPlan& plan) {
  JsonDocument doc;
  doc.parse();
  // A new pacer for each pass gives each pass its own draws.
  WaitPacer pacer(plan.pace);
  PassState pass{injector_, waiter_, pacer, screen_, windows_};
  const int rows = list_.row_count();
  if (plan.progress) plan.progress->begin_pass(rows);
  std::optional<RunEnd> end;
  // A negative first row starts at 0. go_on is asked before every row, so a stop takes effect
  // between rows.
  for (int row = std::max(plan.first_row, 0); row < rows; ++row) {
    if (!go_on()) break;
    if (plan.progress) plan.progress->at_row(row);
    std::string line = list_.code_line(row);
    // An empty line would leave the previous row's step in the document; it does nothing.
    if (line.empty()) continue;
    doc.parse_into(line);
    run_step(doc, pass);
    if (pass.timed_out) {
      end = RunEnd::timed_out(row);
      break;
    }
  }
  if (plan.progress) plan.progress->end_pass();
  doc.clear();
  return end;
}
