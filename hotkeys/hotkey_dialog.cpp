#include "hotkeys/hotkey_dialog.h"

#include <array>
#include <string>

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

// Why the box's text cannot be the hotkey; empty when it can (the empty text stands
// for no hotkey).
std::string refusal(const Form& dialog) {
  const std::string text = dialog.text(C::HotkeyBox);
  const bool combination = dialog.checked(C::CombinationBox);
  if (text.empty() || !hotkey_text_of(parse_hotkey(text, combination ? "真" : HotkeyConfig::False)).empty()) return {};
  std::string why = "“" + text + "”不能用作热键：";
  if (!combination && text.find('+') != std::string::npos) why += "不勾选“组合热键”时，整个文本须是一个键的名字。";
  else why += "其中没有 Ctrl、Shift、Alt 之外的键名。";
  return why + "\n请在框里按下要用的键。";
}

// True when the new hotkey is in force.
bool confirm(const HotkeyDialogArgs& args, const Form& dialog) {
  if (std::string why = refusal(dialog); !why.empty()) {
    args.tell(why);
    return false;
  }
  if (!args.save_fields(dialog)) {
    args.tell("热键没有改动：无法写入 config.ini（文件或所在的文件夹可能是只读的）。");
    return false;
  }
  if (args.setting.start_stop_hotkey_id() > 0) args.registry.unregister_hotkey(args.setting.start_stop_hotkey_id());
  args.setting.load_and_register();
  // Pause captures again when it was the start/stop hotkey until now.
  args.setting.register_pause();
  return true;
}

// The box takes the keys while the dialog is open, the hotkey's among them.
class FireHeld {
 public:
  explicit FireHeld(HotkeyRegistry& registry) : registry_(registry) { registry_.hold_fire(true); }
  ~FireHeld() { registry_.hold_fire(false); }
  FireHeld(const FireHeld&) = delete;
  FireHeld& operator=(const FireHeld&) = delete;

 private:
  HotkeyRegistry& registry_;
};

}  // namespace

const FormLayout& hotkey_dialog_form() { return form; }

void show_hotkey_dialog(const HotkeyDialogArgs& args) {
  FireHeld held(args.registry);
  args.window.run(form, [&args](Form& dialog, FormEvents& events, const ModalWindow::Close& close) {
    args.restore_fields(dialog);
    // Nothing stored yet (a first start): the box shows the hotkey in force, so that
    // "确定" at once keeps it instead of storing an empty hotkey.
    if (dialog.text(C::HotkeyBox).empty()) show_text(dialog, args.main_window.text(hotkey_button));
    dialog.focus(C::HotkeyBox);  // the keys pressed next are the hotkey
    events.on_key_down(C::HotkeyBox, [&dialog](KeyEvent key) { show_pressed_keys(dialog, key); });
    events.on_click(C::OkButton, [&args, &dialog, close] {
      if (confirm(args, dialog)) close();
    });
  });
}
