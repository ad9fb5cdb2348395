#include "engine/step_interpreter.h"

#include <algorithm>

#include "engine/key_combination.h"
#include "engine/step_codes.h"
#include "engine/step_words.h"
#include "json/json_document.h"
#include "script/key_names.h"
#include "script/step.h"
#include "script/text_to_int.h"

namespace {

// The codes that persist from row to row within one pass; a row changes one only
// when its word is in the table.
struct CurrentCodes {
  int32_t button = 0;
  int32_t mouse_action = 0;
  int32_t key_action = 0;
};

void keep_if_known(int32_t& code, int32_t word_code) {
  if (word_code != 0) code = word_code;
}

void run_step(const JsonDocument& doc, CurrentCodes& codes, InputInjector& injector, Waiter& waiter,
              WaitPacer& pacer) {
  std::string keyword = doc.get_text("[0]");
  if (keyword == StepKeyword::MouseButton) {
    std::string button = doc.get_text("[1]");
    std::string action = doc.get_text("[2]");
    keep_if_known(codes.button, StepWords::mouse_button(button));
    keep_if_known(codes.mouse_action, StepWords::mouse_action(action));
    injector.mouse_button(codes.button, codes.mouse_action);
  } else if (keyword == StepKeyword::Wait) {
    waiter.paced_wait(pacer.wait_ms(text_to_int(doc.get_text("[1]"))));
  } else if (keyword == StepKeyword::MouseMove) {
    int32_t x = doc.get_int("[1]");
    int32_t y = doc.get_int("[2]");
    injector.move_cursor_absolute(x, y);
  } else if (keyword == StepKeyword::Key) {
    keep_if_known(codes.key_action, StepWords::key_action(doc.get_text("[1]")));
    injector.key_event(KeyNameTable::code_for_name(doc.get_text("[2]")), codes.key_action, true);
  } else if (keyword == StepKeyword::KeyCombination) {
    std::vector<CombinationKey> keys = combination_keys(doc.get_text("[1]"));
    for (const CombinationKey& k : keys) injector.key_event(k.key_code, KeyAction::Down, k.extended);
    for (const CombinationKey& k : keys) injector.key_event(k.key_code, KeyAction::Up, k.extended);
  } else if (keyword == StepKeyword::MouseTrajectory) {
    int32_t x = doc.get_int("[1]");
    int32_t y = doc.get_int("[2]");
    WalkStep step = pacer.walk_step(walk_step_pause_ms);
    injector.walk_cursor(x, y, step.pause_ms, step.pixels);
  } else if (keyword == StepKeyword::TypeText) {
    injector.type_text(doc.get_text("[1]"));
  }
}

}  // namespace

StepInterpreter::StepInterpreter(const ScriptList& list, InputInjector& injector, Waiter& waiter)
    : list_(list), injector_(injector), waiter_(waiter) {}

void StepInterpreter::run_pass(const std::function<bool()>& go_on, const PassPlan& plan) {
  JsonDocument doc;
  doc.parse();
  CurrentCodes codes;
  WaitPacer pacer(plan.pace);
  const int rows = list_.row_count();
  if (plan.progress) plan.progress->begin_pass(rows);
  for (int row = std::max(plan.first_row, 0); row < rows; ++row) {
    if (!go_on()) break;
    if (plan.progress) plan.progress->at_row(row);
    std::string line = list_.code_line(row);
    // An empty line would leave the previous row's step in the document; it does nothing.
    if (line.empty()) continue;
    doc.parse_into(line);
    run_step(doc, codes, injector_, waiter_, pacer);
  }
  if (plan.progress) plan.progress->end_pass();
  doc.clear();
}
