#pragma once
// The start/stop hotkey: kept in the configuration file as the hotkey dialog saved
// it, shown on the main window's hotkey button, and registered with the start/stop
// action. Also registers the fixed Pause key's capture. GUI thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "hotkeys/hotkey_registry.h"
#include "platform/form.h"

// A registered combination: the main key and the ModifierMask it needs.
struct HotkeyCombination {
  int32_t key_code = 0;
  int32_t modifiers = 0;
  bool operator==(const HotkeyCombination&) const = default;
};

namespace HotkeyConfig {
inline constexpr std::string_view EditSection = "编辑框";
inline constexpr std::string_view CheckSection = "选择框";
inline constexpr std::string_view TextKey = "编辑框1热键";
inline constexpr std::string_view CombinationKey = "选择框1组合热键";
inline constexpr std::string_view DefaultText = "Alt + 1";
inline constexpr std::string_view False = "假";
}  // namespace HotkeyConfig

// The main window's button that shows the hotkey and opens its dialog.
inline constexpr std::string_view hotkey_button = "按钮热键";

// What the hotkey text and the combination flag stand for: Alt, Ctrl and Shift are
// modifiers, any other piece a key name (the last one counts); with the flag "假"
// the whole text is one key name. Key code 0 when no key is named. A main key that
// is the left Windows key needs its own modifier bit, which holding it always sets.
HotkeyCombination parse_hotkey(std::string_view text, std::string_view combination_flag);
// The text of a combination as the hotkey dialog writes it; empty for one that cannot
// fire (no key, or a lone modifier key), which is then never registered.
std::string hotkey_text_of(HotkeyCombination hotkey);

class HotkeySetting {
 public:
  // A value of the configuration file; nothing when the file or the key is missing.
  using ConfigReader = std::function<std::optional<std::string>(std::string_view section, std::string_view key)>;
  // The start/stop action, told which combination fired it.
  using Toggle = std::function<void(HotkeyCombination)>;

  static constexpr int32_t pause_key = 19;
  static constexpr int32_t period_ms = 20;

  HotkeySetting(HotkeyRegistry& registry, Form& main_window, ConfigReader read_config, Toggle toggle,
                HotkeyCallback capture);

  // Pause captures the cursor position, unless the start/stop hotkey is Pause alone
  // and holds its entry.
  void register_pause();
  // Reads the configured hotkey, registers it and shows it on the button: what is in
  // force, so nothing when the stored text names no hotkey.
  void load_and_register();
  // 0 when none is registered.
  int32_t start_stop_hotkey_id() const { return start_stop_hotkey_id_; }

 private:
  HotkeyRegistry& registry_;
  Form& main_window_;
  ConfigReader read_config_;
  Toggle toggle_;
  HotkeyCallback capture_;
  int32_t pause_hotkey_id_ = 0;
  int32_t start_stop_hotkey_id_ = 0;
};
