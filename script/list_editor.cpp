/*
 * Connects the list's right click, its double click and each pop-up menu item to the script list
 * or the code dialog. The handlers capture this, so the editor must outlive the events it
 * installs.
 */
#include "script/list_editor.h"

#include "script/list_editor_controls.h"

using namespace ListEditorControls;

ListEditor::ListEditor(ScriptList& list, CodeEditDialog& dialog, const CursorReader& cursor, ShowMenu show_menu)
    : list_(list), dialog_(dialog), cursor_(cursor), show_menu_(std::move(show_menu)) {}

void ListEditor::install(FormEvents& events) {
  events.on_right_button(List, [this] { show_menu(); });
  events.on_double_click(List, [this] { dialog_.open(); });
  events.on_menu_item(Menu, EditCode, [this] { dialog_.open(); });
  events.on_menu_item(Menu, DeleteCode, [this] { list_.delete_row(list_.selection()); });
  events.on_menu_item(Menu, MoveUp, [this] { list_.move_up(); });
  events.on_menu_item(Menu, MoveDown, [this] { list_.move_down(); });
  events.on_menu_item(Menu, DeleteAll, [this] { list_.clear(); });
}

void ListEditor::show_menu() {
  // With no cursor position the default point is used, and the menu opens 3 pixels right of and
  // below it.
  ScreenPoint cursor = cursor_.cursor_position().value_or(ScreenPoint{});
  show_menu_({cursor.x + 3, cursor.y + 3});
}
