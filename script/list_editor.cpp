#include "script/list_editor.h"

#include "app/main_form.h"

ListEditor::ListEditor(ScriptList& list, CodeEditDialog& dialog, const CursorReader& cursor, ShowMenu show_menu)
    : list_(list), dialog_(dialog), cursor_(cursor), show_menu_(std::move(show_menu)) {}

void ListEditor::install(FormEvents& events) {
  using MainControls::ListMenu;
  events.on_right_button(MainControls::ScriptList, [this] { show_menu(); });
  events.on_double_click(MainControls::ScriptList, [this] { dialog_.open(); });
  events.on_menu_item(ListMenu, "编辑代码", [this] { dialog_.open(); });
  events.on_menu_item(ListMenu, "删除代码", [this] { list_.delete_row(list_.selection()); });
  events.on_menu_item(ListMenu, "上移", [this] { list_.move_up(); });
  events.on_menu_item(ListMenu, "下移", [this] { list_.move_down(); });
  events.on_menu_item(ListMenu, "全部删除", [this] { list_.clear(); });
}

void ListEditor::show_menu() {
  ScreenPoint cursor = cursor_.cursor_position().value_or(ScreenPoint{});
  show_menu_({cursor.x + 3, cursor.y + 3});
}
