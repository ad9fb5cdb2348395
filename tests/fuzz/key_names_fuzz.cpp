// libFuzzer target: a key code and modifiers (first three bytes) and a key name (the
// rest). A name and its code map to each other both ways, and a hotkey text of a named
// key as the hotkey box writes it parses back, as the configuration file is read, to
// its key and modifiers.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "hotkeys/hotkey_setting.h"
#include "hotkeys/modifier_mask.h"
#include "script/key_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int32_t code = data[0] | (data[1] & 0x01) << 8;
  const int mods = data[2] & 7;
  const std::string name(reinterpret_cast<const char*>(data) + 3, size - 3);
  const int32_t named = KeyNameTable::code_for_name(name);
  if (named != 0 && KeyNameTable::name_for_code(named) != name) std::abort();
  std::string_view code_name = KeyNameTable::name_for_code(code);
  if (!code_name.empty() && KeyNameTable::code_for_name(code_name) != code) std::abort();
  std::string text = KeyNameTable::hotkey_text(code, mods, (data[2] & 8) != 0);
  if (text.empty() || code_name.empty()) return 0;
  int32_t mask = (mods & 1 ? ModifierMask::Ctrl : 0) | (mods & 2 ? ModifierMask::Shift : 0) |
                 (mods & 4 ? ModifierMask::Alt : 0) | (code == ModifierKeys::LeftWin ? ModifierMask::Win : 0);
  if (parse_hotkey(text, "") != HotkeyCombination{code, mask}) std::abort();
  if (mods == 0 && parse_hotkey(text, HotkeyConfig::False).key_code != code) std::abort();
  return 0;
}
