#pragma once
// The three keyword texts of the token classifier, built once per process on first use
// and shared by every thread; release_json_keywords (json_document.h) frees them at
// exit, and a later use builds them again.
#include <memory>
#include <string>

struct JsonKeywordTexts {
  std::u16string null_text;
  std::u16string true_text;
  std::u16string false_text;
};

namespace json {

// Null only when out of memory. Holding the pointer keeps the texts alive across a
// concurrent release.
std::shared_ptr<const JsonKeywordTexts> keyword_texts();

}  // namespace json
