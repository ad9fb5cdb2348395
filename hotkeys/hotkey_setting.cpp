#include "hotkeys/hotkey_setting.h"

#include "hotkeys/modifier_mask.h"
#include "script/key_names.h"
#include "platform/split_text.h"

HotkeyCombination parse_hotkey(std::string_view text, std::string_view combination_flag) {
  HotkeyCombination hotkey;
  if (combination_flag == HotkeyConfig::False) {
    hotkey.key_code = KeyNameTable::code_for_name(text);
  } else {
    for (const std::string& piece : split_text(text, " + ")) {
      if (piece == "Alt") hotkey.modifiers += ModifierMask::Alt;
      else if (piece == "Shift") hotkey.modifiers += ModifierMask::Shift;
      else if (piece == "Ctrl") hotkey.modifiers += ModifierMask::Ctrl;
      else hotkey.key_code = KeyNameTable::code_for_name(piece);
    }
  }
  if (hotkey.key_code == ModifierKeys::LeftWin) hotkey.modifiers |= ModifierMask::Win;
  return hotkey;
}

HotkeySetting::HotkeySetting(HotkeyRegistry& registry, Form& main_window, ConfigReader read_config, Toggle toggle,
                             HotkeyCallback capture)
    : registry_(registry),
      main_window_(main_window),
      read_config_(std::move(read_config)),
      toggle_(std::move(toggle)),
      capture_(std::move(capture)) {}

void HotkeySetting::register_pause() {
  if (pause_hotkey_id_ != 0 && start_stop_hotkey_id_ == pause_hotkey_id_) return;
  pause_hotkey_id_ = registry_.register_hotkey(capture_, pause_key, 0, 0, period_ms, false);
}

void HotkeySetting::load_and_register() {
  using namespace HotkeyConfig;
  const std::string text = read_config_(EditSection, TextKey).value_or(std::string(DefaultText));
  main_window_.set_text(hotkey_button, text);
  const std::string flag = read_config_(CheckSection, CombinationKey).value_or("");
  const HotkeyCombination hotkey = parse_hotkey(text, flag);
  start_stop_hotkey_id_ = registry_.register_hotkey([toggle = toggle_, hotkey](intptr_t) { toggle(hotkey); },
                                                    hotkey.key_code, hotkey.modifiers, 0, period_ms, false);
}
