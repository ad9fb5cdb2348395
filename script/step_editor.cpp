#include "script/step_editor.h"

#include <string>
#include <vector>

#include "platform/code_point_spelling.h"
#include "script/key_names.h"
#include "script/step_editor_controls.h"
#include "script/text_to_int.h"

using namespace StepEditorControls;

namespace {
ScreenPoint inside(ScreenPoint p, const DesktopWindow& window) {
  return {p.x - window.client_origin.x, p.y - window.client_origin.y};
}
}  // namespace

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
  events.on_click(ClearWaitButton, [this] { form_.set_text(WaitBox, "0"); });
  events.on_click(ClearCombinationButton, [this] { form_.set_text(CombinationBox, ""); });
  events.on_click(ClearTextButton, [this] { form_.set_text(TextBox, ""); });

  events.on_click(ClickBox, [this] { show_click_mode(); });

  events.on_key_down(KeyBox, [this](KeyEvent e) { form_.set_text(KeyBox, KeyNameTable::name_for_code(e.key_code)); });
  events.on_key_down(CombinationBox, [this](KeyEvent e) {
    form_.set_text(CombinationBox, KeyNameTable::hotkey_text(e.key_code, e.modifiers, true));
  });
}

ScriptList::AddMode StepEditor::add_mode() const {
  return form_.checked(InsertBox) ? ScriptList::AddMode::InsertAtSelection : ScriptList::AddMode::Append;
}

void StepEditor::add(std::span<const Step> rows) {
  if (taker_ && taker_(rows)) return;
  add_to_list(rows);
}

void StepEditor::add_to_list(std::span<const Step> rows) {
  for (const Step& row : rows) list_.add_step(row.display_text, row.code_line, add_mode());
}

void StepEditor::focus_and_select(std::string_view box) {
  form_.focus(box);
  form_.select_all_text(box);
}

void StepEditor::add_one(const Step& step) { add({&step, 1}); }

void StepEditor::add_mouse_move() { add_move(form_.checked(RelativeBox)); }

void StepEditor::add_move(bool in_window) {
  const std::string x = form_.text(XBox), y = form_.text(YBox);
  add_one(in_window ? Steps::window_move(x, y) : Steps::mouse_move(x, y));
  if (form_.checked(ClickBox)) add_mouse_button();
}

void StepEditor::add_mouse_button() {
  add_one(Steps::mouse_button(form_.selected_text(ButtonList), form_.selected_text(MouseActionList)));
}

void StepEditor::add_key() {
  std::string name = form_.text(KeyBox);
  if (!name.empty()) {
    add_one(Steps::key(form_.selected_text(KeyActionList), name));
    form_.select_index(KeyActionList, 0);
  }
  focus_and_select(KeyBox);
}

void StepEditor::add_wait() {
  std::string milliseconds = form_.text(WaitBox);
  if (text_to_int(milliseconds) > 0) add_one(Steps::wait(milliseconds));
  focus_and_select(WaitBox);
}

void StepEditor::add_key_combination() {
  std::string combination = form_.text(CombinationBox);
  if (!combination.empty()) add_one(Steps::key_combination(combination));
  focus_and_select(CombinationBox);
}

void StepEditor::add_typed_text() {
  std::string text = spell_outside_code_page(form_.wide_text(TextBox));
  if (!text.empty()) add_one(Steps::typed_text(text));
}

void StepEditor::capture_cursor_position() {
  ScreenPoint position = cursor_.cursor_position().value_or(ScreenPoint{});
  // The window that is there now: by the time the GUI thread runs, it may have gone.
  std::optional<DesktopWindow> window = windows_ ? windows_->at(position) : std::nullopt;
  gui_.post([this, position, window] {
    // A window without a title could not be found again: its position stays the screen's.
    if (form_.checked(RelativeBox) && window && !window->title.empty()) show_captured_in(position, *window);
    else show_captured(position);
  });
}

void StepEditor::show_captured(ScreenPoint position) {
  form_.set_text(XBox, std::to_string(position.x));
  form_.set_text(YBox, std::to_string(position.y));
  add_move(false);
}

void StepEditor::show_captured_in(ScreenPoint position, const DesktopWindow& window) {
  const ScreenPoint at = inside(position, window);
  form_.set_text(XBox, std::to_string(at.x));
  form_.set_text(YBox, std::to_string(at.y));
  std::vector<Step> rows{Steps::window_wait(window.title, default_window_timeout_ms),
                         Steps::window_move(form_.text(XBox), form_.text(YBox))};
  if (form_.checked(ClickBox))
    rows.push_back(Steps::mouse_button(form_.selected_text(ButtonList), form_.selected_text(MouseActionList)));
  // A recording decides by what it recorded last.
  if (taker_ && taker_(rows)) return;
  std::span<const Step> added = rows;
  if (waited_title_above_new_rows() == window.title) added = added.subspan(1);
  add_to_list(added);
}

// The new rows go above the selection in insert mode, else at the end.
std::optional<std::string> StepEditor::waited_title_above_new_rows() const {
  if (!waited_title_) return std::nullopt;
  int row = list_.row_count();
  if (add_mode() == ScriptList::AddMode::InsertAtSelection && list_.selection() >= 0 && list_.selection() < row)
    row = list_.selection();
  while (--row >= 0)
    if (std::optional<std::string> title = waited_title_(list_.code_line(row))) return title;
  return std::nullopt;
}

// The form starts with "鼠标移动：" beside a checked box; the label follows the box
// only from its first click on.
void StepEditor::show_click_mode() {
  form_.set_text(PositionLabel, form_.checked(ClickBox) ? "鼠标轨迹：" : "鼠标移动：");
}
