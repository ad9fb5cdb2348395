#pragma once
// A window's edit box texts and check box states in an INI file, keyed by the
// controls' names (section "编辑框" and "选择框"), so that a window keeps what the user
// set without code of its own for each control. Write and read failures are silent.
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/form.h"

class FormStateStore {
 public:
  FormStateStore(Files& files, std::string executable_directory)
      : files_(files), executable_directory_(std::move(executable_directory)) {}

  // Each takes the INI path; an empty one becomes data\setsoft.ini beside the program
  // (its folder made if missing), handed back. `excluded`: control names separated by
  // "|", neither written nor removed. Each answers how many controls of its kind the
  // window has.
  int save_edit_boxes(const Form& window, std::string& path, std::string_view excluded = {});
  int save_check_boxes(const Form& window, std::string& path, std::string_view excluded = {});
  // A missing or empty value leaves the control as it is; a check box is checked by
  // any value other than "假".
  int restore_edit_boxes(Form& window, std::string& path);
  int restore_check_boxes(Form& window, std::string& path);

 private:
  void use_default_if_empty(std::string& path);

  Files& files_;
  std::string executable_directory_;
};
