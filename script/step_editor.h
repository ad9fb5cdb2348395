#pragma once
// The "操作步骤" group of the main window: each line of controls builds one kind of
// step and adds it to the script; the cursor capture fills the position line.
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/cursor_reader.h"
#include "platform/desktop_windows.h"
#include "platform/form.h"
#include "platform/form_events.h"
#include "platform/gui_thread.h"
#include "script/script_list.h"
#include "script/step.h"

class StepEditor {
 public:
  StepEditor(Form& form, ScriptList& list, const CursorReader& cursor, GuiThread& gui);

  // Connects the group's buttons, the click check box and the two key boxes.
  void install(FormEvents& events);
  // Each row the editor adds is offered here first; when taken (true) it goes
  // nowhere else. A recording under way takes them in its own order.
  using RowTaker = std::function<bool(std::span<const Step>)>;
  void offer_rows_to(RowTaker taker) { taker_ = std::move(taker); }

  // With "相对窗口" checked, a capture counts its position in the window under the
  // cursor and waits for that window first, unless the last row above the new ones
  // that waits for a window (`waited_title` reads it off a code line) waits for it.
  using WaitedTitle = std::function<std::optional<std::string>(std::string_view code_line)>;
  void follow_windows(const DesktopWindows& windows, WaitedTitle waited_title) {
    windows_ = &windows;
    waited_title_ = std::move(waited_title);
  }

  // GUI thread. The input boxes keep their text, so a second click adds the same step.
  // Followed by a mouse-button step when "单击" is checked; a move in the window in
  // front when "相对窗口" is.
  void add_mouse_move();
  void add_mouse_button();
  void add_key();
  void add_wait();
  void add_key_combination();
  void add_typed_text();

  // Any thread. The cursor is read on the calling thread; filling the position boxes
  // and adding the move run as one task on the GUI thread, so that captures that
  // overlap still add whole pairs of rows, one capture after the other.
  void capture_cursor_position();

 private:
  void add(std::span<const Step> rows);
  void add_one(const Step& step);
  void add_move(bool in_window);
  void add_to_list(std::span<const Step> rows);
  void focus_and_select(std::string_view box);
  void show_captured(ScreenPoint position);
  void show_captured_in(ScreenPoint position, const DesktopWindow& window);
  std::optional<std::string> waited_title_above_new_rows() const;
  ScriptList::AddMode add_mode() const;
  void show_click_mode();

  Form& form_;
  ScriptList& list_;
  const CursorReader& cursor_;
  GuiThread& gui_;
  RowTaker taker_;
  const DesktopWindows* windows_ = nullptr;
  WaitedTitle waited_title_;
};
