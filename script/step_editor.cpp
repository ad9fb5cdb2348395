/*
 * Wires the step-editor controls of the form to the script list. Each add button reads its boxes,
 * builds a Step and passes it to add, which first offers it to the row taker and otherwise inserts
 * or appends it according to the insert box. Clear buttons reset their boxes, and the key boxes
 * turn a key press into its name. A cursor capture is read on the calling thread and then replayed
 * on the GUI thread as if the position had been typed and added.
 */
#include "script/step_editor.h"

#include <string>

#include "platform/code_point_spelling.h"
#include "script/key_names.h"
#include "script/step_editor_controls.h"
#include "script/text_to_int.h"

using namespace StepEditorControls;

StepEditor::StepEditor(Form& form, ScriptList& list, const CursorReader& cursor, GuiThread& gui)
    : form_(form), list_(list), cursor_(cursor), gui_(gui) {}

void StepEditor::install(FormEvents& events) {
  events.on_click(AddPositionButton, [this] { add_mouse_move(); });
  events.on_click(AddMouseButton, [this] { add_mouse_button(); });
  events.on_click(AddKeyButton, [this] { add_key(); });
  events.on_click(AddWaitButton, [this] { add_wait(); });
  events.on_click(AddCombinationButton, [this] { add_key_combination(); });
  events.on_click(AddTextButton, [this] { add_typed_text(); });

  events.on_click(ClearPositionButton, [this] {
    form_.set_text(XBox, "");
    form_.set_text(YBox, "");
  });
  events.on_click(ClearKeyButton, [this] { form_.set_text(KeyBox, ""); });
  // The wait box is reset to "0" instead of being emptied.
  events.on_click(ClearWaitButton, [this] { form_.set_text(WaitBox, "0"); });
  events.on_click(ClearCombinationButton, [this] { form_.set_text(CombinationBox, ""); });
  events.on_click(ClearTextButton, [this] { form_.set_text(TextBox, ""); });

  events.on_click(ClickBox, [this] { show_click_mode(); });

  // A key press in the key box replaces its whole text with the key's name, so the box shows one
  // key at a time.
  events.on_key_down(KeyBox, [this](KeyEvent e) { form_.set_text(KeyBox, KeyNameTable::name_for_code(e.key_code)); });
  events.on_key_down(CombinationBox, [this](KeyEvent e) {
    form_.set_text(CombinationBox, KeyNameTable::hotkey_text(e.key_code, e.modifiers, true));
  });
}

void StepEditor::add(const Step& step) {
  // A taker that returns true owns the step, and the list is not touched.
  if (taker_ && taker_(step)) return;
  // The insert box is read on every add, so toggling it affects the very next step.
  auto mode = form_.checked(InsertBox) ? ScriptList::AddMode::InsertAtSelection : ScriptList::AddMode::Append;
  list_.add_step(step.display_text, step.code_line, mode);
}

void StepEditor::focus_and_select(std::string_view box) {
  form_.focus(box);
  form_.select_all_text(box);
}

void StepEditor::add_mouse_move() {
  add(Steps::mouse_move(form_.text(XBox), form_.text(YBox)));
  // With the click box checked, a button step using the two lists' current choices follows the
  // move.
  if (form_.checked(ClickBox)) add_mouse_button();
}

void StepEditor::add_mouse_button() {
  add(Steps::mouse_button(form_.selected_text(ButtonList), form_.selected_text(MouseActionList)));
}

void StepEditor::add_key() {
  std::string name = form_.text(KeyBox);
  if (!name.empty()) {
    add(Steps::key(form_.selected_text(KeyActionList), name));
    // After each key step the action list goes back to its first entry.
    form_.select_index(KeyActionList, 0);
  }
  // Focus and selection return to the box even when nothing was added, so the next entry
  // overwrites the old text.
  focus_and_select(KeyBox);
}

void StepEditor::add_wait() {
  std::string milliseconds = form_.text(WaitBox);
  // Only a value above zero adds a row, and the row keeps the text as typed.
  if (text_to_int(milliseconds) > 0) add(Steps::wait(milliseconds));
  focus_and_select(WaitBox);
}

void StepEditor::add_key_combination() {
  std::string combination = form_.text(CombinationBox);
  if (!combination.empty()) add(Steps::key_combination(combination));
  focus_and_select(CombinationBox);
}

void StepEditor::add_typed_text() {
  // The box's wide text is converted first, so the empty check applies to the converted text.
  std::string text = spell_outside_code_page(form_.wide_text(TextBox));
  if (!text.empty()) add(Steps::typed_text(text));
}

void StepEditor::capture_cursor_position() {
  // When no position can be read, the boxes get 0 and 0.
  ScreenPoint position = cursor_.cursor_position().value_or(ScreenPoint{});
  // The position is copied into the task by value; the boxes are filled in the posted task, not
  // here.
  gui_.post([this, position] { show_captured(position); });
}

void StepEditor::show_captured(ScreenPoint position) {
  form_.set_text(XBox, std::to_string(position.x));
  form_.set_text(YBox, std::to_string(position.y));
  // The move is built from the boxes just filled, so a capture adds exactly what the boxes now
  // show.
  add_mouse_move();
}

// The form starts with "鼠标移动：" beside a checked box; the label follows the box
// only from its first click on.
void StepEditor::show_click_mode() {
  form_.set_text(PositionLabel, form_.checked(ClickBox) ? "鼠标轨迹：" : "鼠标移动：");
}
