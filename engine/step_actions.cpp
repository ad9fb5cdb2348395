/*
 * Carries out one parsed row. run_step finds the row's kind in the actions table by keyword and
 * calls its function with a Row, which reads each element by its kind's declared reading, and with
 * the PassState shared by all rows of the pass. That state holds the injector, waiter and pacer,
 * the optional screen and window watches, the codes carried from row to row, and timed_out. The
 * three watch rows set timed_out for the interpreter to end the run.
 */
#include "engine/step_actions.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/extended_keys.h"
#include "engine/key_combination.h"
#include "script/key_names.h"
#include "script/screen_step_fields.h"
#include "script/step_kind.h"
#include "script/text_to_int.h"
#include "script/window_step_fields.h"

namespace {

constexpr std::string_view element_paths[max_step_elements] = {"[1]", "[2]", "[3]", "[4]", "[5]"};

// A row's elements, each read as its kind declares.
class Row {
 public:
  Row(const JsonDocument& doc, const StepKind& kind) : doc_(doc), kind_(kind) {}

  std::string text(int e) const { return doc_.get_text(element_paths[e]); }
  int32_t number(int e) const {
    // Number elements are read as JSON integers; other readings convert their text.
    return kind_.element_slots[e].reading == ElementReading::Number ? doc_.get_int(element_paths[e])
                                                                      : text_to_int(text(e));
  }
  int32_t word_code(int e) const { return StepWords::code_of(kind_.element_slots[e].words, text(e)); }
  int32_t key_code(int e) const { return KeyNameTable::code_for_name(text(e)); }

 private:
  const JsonDocument& doc_;
  const StepKind& kind_;
};

void keep_if_known(int32_t& code, int32_t word_code) {
  // A code of 0 leaves the earlier row's value, so a pass whose first word is unknown keeps the
  // starting 0.
  if (word_code != 0) code = word_code;
}

// A malformed row waits for nothing.
void wait_for_colour(const Row& row, PassState& pass) {
  auto fields = ScreenStepFields::read_colour_wait(row.text(0), row.text(1), row.text(2), row.text(3), row.text(4));
  // The fields are read first, but a missing watch or an unreadable row returns without touching
  // timed_out.
  if (!pass.screen || !fields) return;
  pass.timed_out = pass.screen->wait_for_colour(*fields) == WatchOutcome::TimedOut;
}

void find_image(const Row& row, PassState& pass) {
  auto fields = ScreenStepFields::read_image_search(row.text(0), row.text(1), row.text(2), row.text(3));
  if (!pass.screen || !fields) return;
  ScreenPoint centre;
  const WatchOutcome outcome = pass.screen->find_image(*fields, centre);
  // The cursor goes to the image's centre only when it was seen; any other outcome leaves it where
  // it was.
  if (outcome == WatchOutcome::Seen) pass.injector.move_cursor_absolute(centre.x, centre.y);
  pass.timed_out = outcome == WatchOutcome::TimedOut;
}

void wait_for_window(const Row& row, PassState& pass) {
  auto fields = WindowStepFields::read_window_wait(row.text(0), row.text(1));
  if (!pass.windows || !fields) return;
  pass.timed_out = pass.windows->wait_for_window(*fields) == WatchOutcome::TimedOut;
}

int32_t clamped_sum(int32_t a, int32_t b) {
  // Adding in 64 bits cannot overflow; the clamp then holds the result to int32, so an origin of
  // 2147483000 plus 1000 gives 2147483647.
  const int64_t sum = int64_t{a} + b;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// With no window in front there is nothing to count from: the row does nothing.
void move_in_window(const Row& row, PassState& pass) {
  auto fields = WindowStepFields::read_window_move(row.text(0), row.text(1));
  if (!pass.windows || !fields) return;
  const std::optional<ScreenPoint> origin = pass.windows->front_client_origin();
  if (!origin) return;
  pass.injector.move_cursor_absolute(clamped_sum(origin->x, fields->x), clamped_sum(origin->y, fields->y));
}

struct StepAction {
  const StepKind* kind;
  void (*run)(const Row& row, PassState& pass);
};

// One action per kind, the most frequent kinds first: a row looks its kind up here.
constexpr StepAction actions[] = {
    {&StepKinds::MouseButton,
     [](const Row& row, PassState& pass) {
       // Each row may change the button, the action or both, and the injector gets the carried
       // values. A row whose action word is unknown presses with the earlier row's action.
       keep_if_known(pass.button, row.word_code(0));
       keep_if_known(pass.mouse_action, row.word_code(1));
       pass.injector.mouse_button(pass.button, pass.mouse_action);
     }},
    {&StepKinds::Wait,
     [](const Row& row, PassState& pass) { pass.waiter.paced_wait(pass.pacer.wait_ms(row.number(0))); }},
    {&StepKinds::MouseMove,
     [](const Row& row, PassState& pass) { pass.injector.move_cursor_absolute(row.number(0), row.number(1)); }},
    {&StepKinds::Key,
     [](const Row& row, PassState& pass) {
       keep_if_known(pass.key_action, row.word_code(0));
       const int32_t code = row.key_code(1);
       // Whether the key is sent as extended is decided from its code alone.
       pass.injector.key_event(code, pass.key_action, is_extended_key(code));
     }},
    {&StepKinds::KeyCombination,
     [](const Row& row, PassState& pass) {
       std::vector<CombinationKey> keys = combination_keys(row.text(0));
       for (const CombinationKey& k : keys) pass.injector.key_event(k.key_code, KeyAction::Down, k.extended);
       // Let go last to first, as a hand does: the key comes up while its modifiers still hold.
       for (auto k = keys.rbegin(); k != keys.rend(); ++k) pass.injector.key_event(k->key_code, KeyAction::Up, k->extended);
     }},
    {&StepKinds::MouseTrajectory,
     [](const Row& row, PassState& pass) {
       // At speed 2 each 1 ms pause carries 2 pixels; at speed 0.5 it is 1 pixel with 2 ms pauses.
       WalkStep step = pass.pacer.walk_step(walk_step_pause_ms);
       pass.injector.walk_cursor(row.number(0), row.number(1), step.pause_ms, step.pixels);
     }},
    {&StepKinds::TypeText, [](const Row& row, PassState& pass) { pass.injector.type_text(row.text(0)); }},
    {&StepKinds::ColourWait, wait_for_colour},
    {&StepKinds::ImageSearch, find_image},
    {&StepKinds::MouseWheel, [](const Row& row, PassState& pass) { pass.injector.mouse_wheel(row.number(0)); }},
    {&StepKinds::WindowWait, wait_for_window},
    {&StepKinds::WindowMove, move_in_window},
};

// By keyword: GCC with the sanitizers takes no address comparison as a constant.
constexpr bool every_kind_has_one_action() {
  // Each kind must match exactly one action by keyword. Equal sizes then leave no action for a
  // kind outside the list.
  for (const StepKind* kind : StepKinds::all) {
    int found = 0;
    for (const StepAction& a : actions) found += a.kind->keyword == kind->keyword;
    if (found != 1) return false;
  }
  return std::size(actions) == std::size(StepKinds::all);
}
static_assert(every_kind_has_one_action(), "each kind of StepKinds::all needs exactly one action here");

}  // namespace

void run_step(const JsonDocument& doc, PassState& pass) {
  std::string keyword = doc.get_text("[0]");
  // A linear search in table order; an unknown keyword runs nothing and leaves the pass untouched.
  for (const StepAction& a : actions) {
    if (a.kind->keyword == keyword) {
      a.run(Row(doc, *a.kind), pass);
      return;
    }
  }
}
