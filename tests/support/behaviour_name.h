#pragma once
// A parameterised test's name from the behaviour its case states in words: every
// character that is not an ASCII letter or digit becomes '_'.
#include <cctype>
#include <string>
#include <string_view>

inline std::string behaviour_name(std::string_view behaviour) {
  std::string name;
  for (char ch : behaviour) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}
