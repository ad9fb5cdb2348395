#pragma once
// The scheme buttons of the main window: save the script as a file in the data
// folder, list the saved schemes in the scheme box, load the chosen one into the
// script and delete it. A save or a load that fails is told to the user and leaves
// the file, or the script, as it was.
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "platform/files.h"
#include "platform/form.h"
#include "platform/form_events.h"
#include "platform/waiter.h"
#include "script/script_list.h"
#include "storage/scheme_prompts.h"

namespace SchemeControls {
inline constexpr std::string_view List = "组合框2方案";
inline constexpr std::string_view SaveButton = "按钮5保存本方案";
inline constexpr std::string_view LoadButton = "按钮使用方案";
inline constexpr std::string_view DeleteButton = "按钮删除方案";
}  // namespace SchemeControls

class SchemeHandlers {
 public:
  // Everything passed in must outlive this object. `data_directory` has no trailing
  // backslash.
  SchemeHandlers(Form& form, ScriptList& script, Files& files, Waiter& waiter, SchemePrompts& prompts,
                 std::string data_directory);

  void install(FormEvents& events);

  // Start-up: the data folder is made when missing, then the scheme box is filled.
  void prepare_data_directory();

  // Asks for a name (a cancelled dialog saves under the date and time) and writes
  // the script there; then lists the schemes anew.
  void save_scheme();
  // The scheme chosen or typed in the box replaces the script; nothing chosen, a name
  // not listed, or a file that cannot be read or is too large to hold, leaves the
  // script as it was (and, but for nothing chosen, says so).
  void load_scheme();
  // The scheme file at `path` (anywhere) replaces the script, as a load does. The box
  // is listed anew and then names the scheme in the list: the file when it lies in
  // the data folder, none when it lies elsewhere.
  void open_scheme(std::string_view path);
  // Files dropped on the window: one scheme file (.vorn, in any case) opens as above;
  // several files, or a file of another type, leave the script and say why.
  void open_dropped(const std::vector<std::string>& paths);
  // The chosen or typed scheme goes to the Recycle Bin where there is one (a
  // read-only one stays, and the user is told); then the schemes are listed anew.
  void delete_scheme();
  // The box lists the data folder's schemes as the file system orders them, the
  // first one chosen.
  void refresh_scheme_list();

  const std::string& data_directory() const { return data_directory_; }

 private:
  void ensure_data_directory();
  // The listed scheme the box names (its text matching an entry's name, with or
  // without the extension and without regard to ASCII case); a name that matches
  // none is told to the user.
  std::optional<std::string> chosen_scheme();
  // False, told to the user, when the file could not be read or is too large to hold.
  bool read_into_script(std::string_view path);

  Form& form_;
  ScriptList& script_;
  Files& files_;
  Waiter& waiter_;
  SchemePrompts& prompts_;
  const std::string data_directory_;
  std::vector<std::string> listed_;  // what the box was last filled with
};
