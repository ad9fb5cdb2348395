/*
 * Saves and restores a window's edit box texts and check box states in an INI file through
 * IniFile, one key per control name. Each call first turns an empty path into the default file,
 * then lists the window's controls of one kind and writes or reads each name in turn. Edit text is
 * escaped on the way out and unescaped on the way in.
 */
#include "storage/form_state_store.h"

#include <algorithm>
#include <vector>

#include "platform/split_text.h"
#include "storage/directory_tree.h"
#include "storage/form_state_escapes.h"
#include "storage/ini_file.h"

namespace {

constexpr std::string_view edit_section = "编辑框";
constexpr std::string_view check_section = "选择框";
constexpr std::string_view yes = "真";
constexpr std::string_view no = "假";
// The buffer handed to each read, so a stored value longer than 10239 bytes comes back cut.
constexpr size_t value_buffer = 10240;

bool listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void FormStateStore::use_default_if_empty(std::string& path) {
  if (!path.empty()) return;
  // The folder is only created when it is missing, and the path is set whether or not that
  // succeeds.
  std::string data = executable_directory_ + "\\data";
  if (!directory_exists(files_, data)) create_directory_tree(files_, data);
  path = data + "\\setsoft.ini";
}

int FormStateStore::save_edit_boxes(const Form& window, std::string& path, std::string_view excluded) {
  use_default_if_empty(path);
  const std::vector<std::string> skipped = split_text(excluded, "|");
  const std::vector<std::string> names = window.controls_of_kind(ControlKind::EditBox);
  IniFile ini(files_, path);
  for (const std::string& name : names)
    if (!listed(skipped, name)) ini.write(edit_section, name, escape_edit_text(window.text(name)));
  // The count is of names, not of writes, so it includes excluded controls.
  return static_cast<int>(names.size());
}

int FormStateStore::save_check_boxes(const Form& window, std::string& path, std::string_view excluded) {
  use_default_if_empty(path);
  const std::vector<std::string> skipped = split_text(excluded, "|");
  const std::vector<std::string> names = window.controls_of_kind(ControlKind::CheckBox);
  IniFile ini(files_, path);
  for (const std::string& name : names)
    if (!listed(skipped, name)) ini.write(check_section, name, window.checked(name) ? yes : no);
  return static_cast<int>(names.size());
}

int FormStateStore::restore_edit_boxes(Form& window, std::string& path) {
  use_default_if_empty(path);
  const std::vector<std::string> names = window.controls_of_kind(ControlKind::EditBox);
  IniFile ini(files_, path);
  for (const std::string& name : names) {
    std::string value = ini.read(edit_section, name, value_buffer).value_or(std::string());
    // An empty value cannot be told from a missing one, so the file never clears an edit box.
    if (!value.empty()) window.set_text(name, unescape_edit_text(value));
  }
  return static_cast<int>(names.size());
}

int FormStateStore::restore_check_boxes(Form& window, std::string& path) {
  use_default_if_empty(path);
  const std::vector<std::string> names = window.controls_of_kind(ControlKind::CheckBox);
  IniFile ini(files_, path);
  for (const std::string& name : names) {
    std::string value = ini.read(check_section, name, value_buffer).value_or(std::string());
    // A hand-written "1" checks the box as well, since only "假" unchecks it.
    if (!value.empty()) window.set_checked(name, value != no);
  }
  return static_cast<int>(names.size());
}
