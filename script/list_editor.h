#pragma once
// Editing the script from the list: its pop-up menu and the double click.
#include <functional>

#include "platform/cursor_reader.h"
#include "platform/form_events.h"
#include "script/code_edit_dialog.h"
#include "script/script_list.h"

class ListEditor {
 public:
  // Shows the list's pop-up menu with its top-left corner at a screen point.
  using ShowMenu = std::function<void(ScreenPoint top_left)>;

  ListEditor(ScriptList& list, CodeEditDialog& dialog, const CursorReader& cursor, ShowMenu show_menu);

  // The list has selected the row under the cursor before its right-button event,
  // so the menu's commands act on the row the user pointed at.
  void install(FormEvents& events);

 private:
  void show_menu();

  ScriptList& list_;
  CodeEditDialog& dialog_;
  const CursorReader& cursor_;
  ShowMenu show_menu_;
};
