#include "script/step_editor.h"

#include <string>

#include "script/key_names.h"
#include "script/text_to_int.h"

namespace {

constexpr std::string_view position_label = "透明标签5";
constexpr std::string_view x_box = "编辑框_位置X";
constexpr std::string_view y_box = "编辑框_位置Y";
constexpr std::string_view click_box = "选择框单击";
constexpr std::string_view button_list = "组合框2";
constexpr std::string_view mouse_action_list = "组合框3";
constexpr std::string_view key_box = "编辑框1";
constexpr std::string_view key_action_list = "组合框1";
constexpr std::string_view wait_box = "编辑框2";
constexpr std::string_view combination_box = "编辑框3";
constexpr std::string_view text_box = "编辑框输入文本";
constexpr std::string_view insert_box = "选择框插入";

}  // namespace

StepEditor::StepEditor(Form& form, ScriptList& list, const CursorReader& cursor, GuiThread& gui)
    : form_(form), list_(list), cursor_(cursor), gui_(gui) {}

void StepEditor::install(FormEvents& events) {
  events.on_click("按钮_加入位置", [this] { add_mouse_move(); });
  events.on_click("按钮_加入鼠标", [this] { add_mouse_button(); });
  events.on_click("按钮_加入按键", [this] { add_key(); });
  events.on_click("按钮_加入延迟", [this] { add_wait(); });
  events.on_click("按钮_加入组合", [this] { add_key_combination(); });
  events.on_click("按钮_输入文本加入", [this] { add_typed_text(); });

  events.on_click("按钮_删除坐标", [this] {
    form_.set_text(x_box, "");
    form_.set_text(y_box, "");
  });
  events.on_click("按钮_删除按键", [this] { form_.set_text(key_box, ""); });
  events.on_click("按钮_删除延迟", [this] { form_.set_text(wait_box, "0"); });
  events.on_click("按钮_删除组合", [this] { form_.set_text(combination_box, ""); });
  events.on_click("按钮_删除输入文本", [this] { form_.set_text(text_box, ""); });

  events.on_click(click_box, [this] { show_click_mode(); });

  events.on_key_down(key_box, [this](KeyEvent e) { form_.set_text(key_box, KeyNameTable::name_for_code(e.key_code)); });
  events.on_key_down(combination_box, [this](KeyEvent e) {
    form_.set_text(combination_box, KeyNameTable::hotkey_text(e.key_code, e.modifiers, true));
  });
}

void StepEditor::add(const Step& step) {
  auto mode = form_.checked(insert_box) ? ScriptList::AddMode::InsertAtSelection : ScriptList::AddMode::Append;
  list_.add_step(step.display_text, step.code_line, mode);
}

void StepEditor::focus_and_select(std::string_view box) {
  form_.focus(box);
  form_.select_all_text(box);
}

void StepEditor::add_mouse_move() {
  add(Steps::mouse_move(form_.text(x_box), form_.text(y_box)));
  if (form_.checked(click_box)) add_mouse_button();
}

void StepEditor::add_mouse_button() {
  add(Steps::mouse_button(form_.selected_text(button_list), form_.selected_text(mouse_action_list)));
}

void StepEditor::add_key() {
  std::string name = form_.text(key_box);
  if (!name.empty()) {
    add(Steps::key(form_.selected_text(key_action_list), name));
    form_.select_index(key_action_list, 0);
  }
  focus_and_select(key_box);
}

void StepEditor::add_wait() {
  std::string milliseconds = form_.text(wait_box);
  if (text_to_int(milliseconds) > 0) add(Steps::wait(milliseconds));
  focus_and_select(wait_box);
}

void StepEditor::add_key_combination() {
  std::string combination = form_.text(combination_box);
  if (!combination.empty()) add(Steps::key_combination(combination));
  focus_and_select(combination_box);
}

void StepEditor::add_typed_text() {
  std::string text = form_.text(text_box);
  if (!text.empty()) add(Steps::typed_text(text));
}

void StepEditor::capture_cursor_position() {
  ScreenPoint position = cursor_.cursor_position().value_or(ScreenPoint{});
  gui_.post([this, position] { show_captured(position); });
}

void StepEditor::show_captured(ScreenPoint position) {
  form_.set_text(x_box, std::to_string(position.x));
  form_.set_text(y_box, std::to_string(position.y));
  add_mouse_move();
}

// The form starts with "鼠标移动：" beside a checked box; the label follows the box
// only from its first click on.
void StepEditor::show_click_mode() {
  form_.set_text(position_label, form_.checked(click_box) ? "鼠标轨迹：" : "鼠标移动：");
}
