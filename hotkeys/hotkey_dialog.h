#pragma once
// The dialog that changes the start/stop hotkey: the keys pressed in its box become
// the hotkey's text (no hotkey fires while it is open); "确定" saves the dialog's
// fields to the configuration file and registers the new hotkey. A text that names no
// hotkey (other than the empty one, for none) and a save that fails are told to the
// person and change nothing. Closing it any other way saves and changes nothing.
#include <functional>
#include <string_view>

#include "hotkeys/hotkey_setting.h"
#include "platform/form.h"
#include "platform/form_layout.h"
#include "platform/modal_window.h"

namespace HotkeyDialogControls {
inline constexpr std::string_view CombinationBox = "选择框1组合热键";
inline constexpr std::string_view HotkeyBox = "编辑框1热键";
inline constexpr std::string_view OkButton = "按钮确定";
}  // namespace HotkeyDialogControls

const FormLayout& hotkey_dialog_form();

struct HotkeyDialogArgs {
  ModalWindow& window;
  Form& main_window;
  HotkeyRegistry& registry;
  HotkeySetting& setting;
  // The dialog's edit boxes, then its check boxes, from and to the configuration file.
  std::function<void(Form& dialog)> restore_fields;
  // False when the file could not be written.
  std::function<bool(const Form& dialog)> save_fields;
  // Tells the person why "确定" changed nothing; returns once they have seen it.
  std::function<void(std::string_view message)> tell;
};

// Modal; returns once the dialog has closed.
void show_hotkey_dialog(const HotkeyDialogArgs& args);
