#pragma once
// Composes a script in the running program as a person does: real clicks on the
// step editor's buttons and real keys in its boxes. Each call checks that the list
// has the expected number of rows afterwards (a failed check ends the call).
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/app_driver_win.h"

class ScriptComposer {
 public:
  explicit ScriptComposer(AppDriver& app) : app_(app) {}

  // A real click at the centre of one of the main window's controls.
  void click(std::string_view control);
  void add_row(std::string_view button, int rows);
  // A "键盘按键" step of a key, through the key box and the action list.
  void add_key(WORD key, const std::string& name, const std::string& action, int rows);
  void add_hold(WORD key, const std::string& name, int rows) { add_key(key, name, "按住", rows); }
  // The wait box reads "0" after its clear button; digits typed at its end follow it.
  void add_wait(const std::string& digits, int rows);
  // Clicks into a box and presses keys there, until the box shows `shown`.
  void press_into(std::string_view box, const std::vector<WORD>& keys, const std::string& shown);
  // A "组合按键" step of the keys pressed in the combination box.
  void add_combination(const std::vector<WORD>& keys, const std::string& shown, int rows);
  // An "输入文本" step of a text (code page 936) typed into the text box.
  void add_text(const std::string& text, int rows);
  // Replaces the text of an edit box by typing, as a person selecting it all would.
  void retype(std::string_view box, const std::string& text);

 private:
  AppDriver& app_;
};
