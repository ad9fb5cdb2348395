// libFuzzer target: any bytes as the hotkey text of the configuration file, its
// combination flag chosen by the first byte. The hotkey's key is the last key of the
// same text read as a combination step, and it is a named key or none.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/key_combination.h"
#include "hotkeys/hotkey_setting.h"
#include "script/key_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const HotkeyCombination hotkey = parse_hotkey(text, data[0] & 1 ? HotkeyConfig::False : "真");
  if (hotkey.key_code != 0 && KeyNameTable::name_for_code(hotkey.key_code).empty()) std::abort();
  if (data[0] & 1) return 0;
  int32_t last = 0;
  // Ctrl, Shift and Alt are the hotkey's modifiers; any other piece is its key.
  for (const CombinationKey& k : combination_keys(text))
    if (k.key_code != 16 && k.key_code != 17 && k.key_code != 18) last = k.key_code;
  if (hotkey.key_code != last) std::abort();
  return 0;
}
