#include "json/json_keywords.h"

#include <atomic>
#include <new>

#include "json/json_document.h"

namespace {

std::atomic<std::shared_ptr<const JsonKeywordTexts>>& keyword_slot() {
  static std::atomic<std::shared_ptr<const JsonKeywordTexts>> slot;
  return slot;
}

}  // namespace

namespace json {

std::shared_ptr<const JsonKeywordTexts> keyword_texts() {
  std::shared_ptr<const JsonKeywordTexts> texts = keyword_slot().load();
  while (texts == nullptr) {
    std::shared_ptr<const JsonKeywordTexts> built;
    try {
      built = std::make_shared<const JsonKeywordTexts>(JsonKeywordTexts{u"null", u"true", u"false"});
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    // Two threads may build at once; the first to install wins and both use its texts.
    if (keyword_slot().compare_exchange_strong(texts, built)) texts = built;
  }
  return texts;
}

}  // namespace json

void release_json_keywords() { keyword_slot().store(nullptr); }
