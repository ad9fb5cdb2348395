#pragma once
// The keys of a combination text such as "Ctrl + Shift + A", in order. Each piece is a
// key name ("Ctrl", "Shift" and "Alt" the left ones), extended exactly when the
// keyboard's key is (extended_keys.h); an unknown name or an empty piece gives code 0.
#include <cstdint>
#include <string_view>
#include <vector>

struct CombinationKey {
  int32_t key_code = 0;
  bool extended = false;
  bool operator==(const CombinationKey&) const = default;
};

std::vector<CombinationKey> combination_keys(std::string_view text);
