/*
 * Each piece between " + " separators is looked up by name and paired with its extended flag, in
 * the text's order.
 */
#include "engine/key_combination.h"

#include "engine/extended_keys.h"
#include "script/key_names.h"
#include "platform/split_text.h"

std::vector<CombinationKey> combination_keys(std::string_view text) {
  std::vector<CombinationKey> keys;
  for (const std::string& piece : split_text(text, " + ")) {
    int32_t code = KeyNameTable::code_for_name(piece);
    keys.push_back({code, is_extended_key(code)});
  }
  return keys;
}
