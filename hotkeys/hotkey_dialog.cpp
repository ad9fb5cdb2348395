#include "hotkeys/hotkey_dialog.h"

#include <array>

#include "script/key_names.h"

namespace {

namespace C = HotkeyDialogControls;
using K = ControlKind;
namespace S = ControlStyle;

constexpr std::array controls{
    ControlLayout{C::CombinationBox, K::CheckBox, {67, 5, 89, 13}, "组合热键"},
    ControlLayout{"标签1", K::Label, {16, 27, 37, 25}, "热键："},
    ControlLayout{C::HotkeyBox, K::EditBox, {64, 24, 160, 32}, "", S::ReadOnly | S::KeyCapture},
    ControlLayout{C::OkButton, K::Button, {240, 24, 56, 32}, "确定"},
};

// Below the main window's hotkey button, which opens it.
constexpr FormLayout form{"HotkeyDialog", {120, 520, 312, 100}, "热键设置", controls};

void show_text(Form& dialog, const std::string& text) {
  dialog.set_text(C::HotkeyBox, text);
  dialog.set_checked(C::CombinationBox, text.find('+') != std::string::npos);
}

void show_pressed_keys(Form& dialog, KeyEvent key) {
  show_text(dialog, KeyNameTable::hotkey_text(key.key_code, key.modifiers, false));
}

void confirm(const HotkeyDialogArgs& args, const Form& dialog) {
  if (args.setting.start_stop_hotkey_id() > 0) args.registry.unregister_hotkey(args.setting.start_stop_hotkey_id());
  args.save_fields(dialog);
  args.main_window.set_text(hotkey_button, dialog.text(C::HotkeyBox));
  args.setting.load_and_register();
  // Pause captures again when it was the start/stop hotkey until now.
  args.setting.register_pause();
}

}  // namespace

const FormLayout& hotkey_dialog_form() { return form; }

void show_hotkey_dialog(const HotkeyDialogArgs& args) {
  args.window.run(form, [&args](Form& dialog, FormEvents& events, const ModalWindow::Close& close) {
    args.restore_fields(dialog);
    // Nothing stored yet (a first start): the box shows the hotkey in force, so that
    // "确定" at once keeps it instead of storing an empty hotkey.
    if (dialog.text(C::HotkeyBox).empty()) show_text(dialog, args.main_window.text(hotkey_button));
    dialog.focus(C::HotkeyBox);  // the keys pressed next are the hotkey
    events.on_key_down(C::HotkeyBox, [&dialog](KeyEvent key) { show_pressed_keys(dialog, key); });
    events.on_click(C::OkButton, [&args, &dialog, close] {
      confirm(args, dialog);
      close();
    });
  });
}
