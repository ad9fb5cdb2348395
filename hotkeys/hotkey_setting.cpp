#include "hotkeys/hotkey_setting.h"

#include "hotkeys/modifier_mask.h"
#include "platform/key_event.h"
#include "script/key_names.h"
#include "platform/split_text.h"

HotkeyCombination parse_hotkey(std::string_view text, std::string_view combination_flag) {
  HotkeyCombination hotkey;
  if (combination_flag == HotkeyConfig::False) {
    hotkey.key_code = KeyNameTable::code_for_name(text);
  } else {
    for (const std::string& piece : split_text(text, " + ")) {
      // Bits, not sums: a hand-written "Alt + Alt + 1" is no Ctrl + 1.
      if (piece == "Alt") hotkey.modifiers |= ModifierMask::Alt;
      else if (piece == "Shift") hotkey.modifiers |= ModifierMask::Shift;
      else if (piece == "Ctrl") hotkey.modifiers |= ModifierMask::Ctrl;
      else hotkey.key_code = KeyNameTable::code_for_name(piece);
    }
  }
  if (hotkey.key_code == ModifierKeys::LeftWin) hotkey.modifiers |= ModifierMask::Win;
  return hotkey;
}

std::string hotkey_text_of(HotkeyCombination hotkey) {
  if (hotkey.key_code == 0) return {};
  int modifiers = 0;
  if (hotkey.modifiers & ModifierMask::Ctrl) modifiers |= KeyEventModifiers::Ctrl;
  if (hotkey.modifiers & ModifierMask::Shift) modifiers |= KeyEventModifiers::Shift;
  if (hotkey.modifiers & ModifierMask::Alt) modifiers |= KeyEventModifiers::Alt;
  return KeyNameTable::hotkey_text(hotkey.key_code, modifiers, false);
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
  const std::string flag = read_config_(CheckSection, CombinationKey).value_or("");
  const HotkeyCombination hotkey = parse_hotkey(text, flag);
  const std::string shown = hotkey_text_of(hotkey);
  start_stop_hotkey_id_ =
      shown.empty() ? 0
                    : registry_.register_hotkey([toggle = toggle_, hotkey](intptr_t) { toggle(hotkey); },
                                                hotkey.key_code, hotkey.modifiers, 0, period_ms, false);
  main_window_.set_text(hotkey_button, start_stop_hotkey_id_ != 0 ? shown : std::string());
}
