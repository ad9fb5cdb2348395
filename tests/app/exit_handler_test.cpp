/*
 * ExitHandler's destruction must release the JSON reader's keyword texts, watched through a
 * weak_ptr that expires when no owner remains.
 */
#include "app/exit_handler.h"

#include <gtest/gtest.h>

#include <memory>

#include "json/json_keywords.h"

namespace {

TEST(ExitHandler, ReleasesTheKeywordTextsTheJsonReaderKeepsWhenTheProgramEnds) {
  std::weak_ptr<const JsonKeywordTexts> texts;
  {
    ExitHandler exit_handler;
    texts = json::keyword_texts();
    ASSERT_FALSE(texts.expired()) << "the reader keeps its texts while the program runs";
  }
  EXPECT_TRUE(texts.expired());
}

}  // namespace
