// The document's life: roots made by parse and parse_into, clearing, copies sharing
// their root, options, and the shared keyword texts.
#include "json/json_document.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "json/json_array_store.h"
#include "json/json_member_table.h"
#include "json/json_node.h"
#include "tests/json/counting_allocator.h"

namespace {

// A fresh document has no root, and reads on any path, the empty one included, give "" and 0
// instead of failing.
TEST(JsonDocument, StartsWithoutARootAndReadsNothing) {
  JsonDocument doc;
  EXPECT_EQ(doc.root(), nullptr);
  EXPECT_EQ(doc.get_text(""), "");
  EXPECT_EQ(doc.get_int("[0]"), 0);
}

// With std::nullopt, parse returns true and builds an empty Object root of 11 buckets but writes
// neither out parameter, so the preset BadValue and 77 survive.
TEST(JsonDocument, ParseWithoutTextGivesAnEmptyObjectRootAndLeavesTheOutParameters) {
  JsonDocument doc;
  JsonError error = JsonError::BadValue;
  int32_t pos = 77;
  EXPECT_TRUE(doc.parse(std::nullopt, false, false, &error, &pos));
  EXPECT_EQ(error, JsonError::BadValue);
  EXPECT_EQ(pos, 77);
  ASSERT_NE(doc.root(), nullptr);
  EXPECT_EQ(doc.root()->kind, JsonKind::Object);
  EXPECT_EQ(doc.root()->value.members->member_count(), 0);
  EXPECT_EQ(doc.root()->value.members->bucket_count(), 11);
}

// parse installs a new root, which also detaches a copy from the root it shared; parse_into
// refills the existing root node, so its address stays `first`.
TEST(JsonDocument, ParseReplacesTheRootAndParseIntoKeepsIt) {
  JsonDocument doc;
  ASSERT_TRUE(doc.parse(R"(["a"])"));
  const JsonNode* first = doc.root();
  ASSERT_TRUE(doc.parse_into(R"(["b"])"));
  EXPECT_EQ(doc.root(), first);
  EXPECT_EQ(doc.get_text("[0]"), "b");
  JsonDocument other;
  ASSERT_TRUE(other.parse(R"(["keep"])"));
  JsonDocument copy(other);
  ASSERT_TRUE(copy.parse(R"(["c"])"));
  EXPECT_NE(copy.root(), other.root());
  EXPECT_EQ(other.get_text("[0]"), "keep") << "parse gave the copy a root of its own";
}

// A rootless document gets an empty Object root before the scan, so the root exists even when the
// empty text then fails with NothingToParse.
TEST(JsonDocument, ParseIntoWithoutARootMakesAnEmptyObjectFirst) {
  JsonDocument doc;
  JsonError error = JsonError::Ok;
  EXPECT_FALSE(doc.parse_into("", false, false, &error));
  EXPECT_EQ(error, JsonError::NothingToParse);
  ASSERT_NE(doc.root(), nullptr);
  EXPECT_EQ(doc.root()->kind, JsonKind::Object);
  JsonDocument fresh;
  EXPECT_TRUE(fresh.parse_into(R"(["x"])"));
  EXPECT_EQ(fresh.get_text("[0]"), "x");
}

// clear is harmless without a root; after it reads give empty results and parse_into behaves as on
// a new document.
TEST(JsonDocument, ClearReleasesTheRootAndParseIntoThenStartsAnew) {
  JsonDocument doc;
  doc.clear();
  EXPECT_EQ(doc.root(), nullptr);
  ASSERT_TRUE(doc.parse_into(R"(["x","y"])"));
  doc.clear();
  EXPECT_EQ(doc.root(), nullptr);
  EXPECT_EQ(doc.get_text("[0]"), "");
  JsonError error = JsonError::Ok;
  EXPECT_FALSE(doc.parse_into("", false, false, &error));
  EXPECT_EQ(error, JsonError::NothingToParse);
  EXPECT_EQ(doc.root()->kind, JsonKind::Object);
}

// An empty line returns false without touching the root; a line left unclosed empties the root
// array to zero elements but keeps its Array kind.
TEST(JsonDocument, AnEmptyLineKeepsThePreviousValuesAndAFailedOneEmptiesThem) {
  JsonDocument doc;
  ASSERT_TRUE(doc.parse());
  ASSERT_TRUE(doc.parse_into(R"(["鼠标移动","100","200",""])"));
  EXPECT_FALSE(doc.parse_into(""));
  EXPECT_EQ(doc.get_text("[0]"), "鼠标移动");
  EXPECT_EQ(doc.get_int("[1]"), 100);
  EXPECT_EQ(doc.get_int("[2]"), 200);
  EXPECT_FALSE(doc.parse_into(R"(["鼠标移动","100")"));
  EXPECT_EQ(doc.get_text("[0]"), "");
  EXPECT_EQ(doc.get_int("[1]"), 0);
  EXPECT_EQ(doc.root()->kind, JsonKind::Array);
  EXPECT_EQ(doc.root()->value.array->count(), 0);
}

// The view's size is 10, yet scanning stops at the NUL after ["a"], so [1] is absent; a NUL as
// first unit makes the text empty.
TEST(JsonDocument, TextEndsAtTheFirstNul) {
  JsonDocument doc;
  EXPECT_TRUE(doc.parse_into(std::string_view("[\"a\"]\0[\"b\"", 10)));
  EXPECT_EQ(doc.get_text("[0]"), "a");
  EXPECT_EQ(doc.get_text("[1]"), "");
  JsonError error = JsonError::Ok;
  EXPECT_FALSE(doc.parse_into(std::string_view("\0[1]", 4), false, false, &error));
  EXPECT_EQ(error, JsonError::NothingToParse);
}

// The copy raises the shared root's ref_count from 1 to 2 and dropping either document lowers it
// again; the allocator check shows the last holder frees every block.
TEST(JsonDocument, ACopySharesTheRootAndEitherMayGoFirst) {
  CountingAllocator allocator;
  {
    auto original = std::make_unique<JsonDocument>(allocator);
    ASSERT_TRUE(original->parse(R"(["shared"])"));
    auto copy = std::make_unique<JsonDocument>(*original);
    EXPECT_EQ(copy->root(), original->root());
    EXPECT_EQ(original->root()->ref_count.load(), 2);
    copy.reset();
    EXPECT_EQ(original->root()->ref_count.load(), 1);
    EXPECT_EQ(original->get_text("[0]"), "shared");
    copy = std::make_unique<JsonDocument>(*original);
    original.reset();
    EXPECT_EQ(copy->get_text("[0]"), "shared");
    ASSERT_TRUE(copy->parse_into(R"(["own workspace"])"));
    EXPECT_EQ(copy->get_text("[0]"), "own workspace");
  }
  EXPECT_EQ(allocator.live(), 0);
}

TEST(JsonDocument, DecodingUEscapesOnRequest) {
  JsonDocument doc;
  ASSERT_TRUE(doc.parse(R"(["\u9F20\u6807", "A\u0000B", "\u00zz", "\u0E01"])", true));
  EXPECT_EQ(doc.get_text("[0]"), "鼠标");
  EXPECT_EQ(doc.get_text("[1]"), "AB") << "\\u0000 is dropped";
  EXPECT_EQ(doc.get_text("[2]"), "\\u00zz") << "not hexadecimal: kept";
  EXPECT_EQ(doc.get_text("[3]"), "?") << "no code page 936 character";
}

// With the third argument, "abc" outside any container is skipped: success with Ok, and the root
// is emptied but stays an Array. The words around ["b"] are skipped the same way.
TEST(JsonDocument, IgnoringStandaloneValuesOnRequest) {
  JsonDocument doc;
  JsonError error = JsonError::BadValue;
  ASSERT_TRUE(doc.parse_into(R"(["a"])"));
  EXPECT_TRUE(doc.parse_into("abc", false, true, &error));
  EXPECT_EQ(error, JsonError::Ok);
  EXPECT_EQ(doc.root()->kind, JsonKind::Array);
  EXPECT_EQ(doc.get_text("[0]"), "");
  EXPECT_TRUE(doc.parse_into(R"(x ["b"] y)", false, true));
  EXPECT_EQ(doc.get_text("[0]"), "b");
}

// release_json_keywords drops the shared true, false and null texts; the next parse rebuilds them,
// so keywords read back as text and null keeps the Null kind.
TEST(JsonKeywords, AreBuiltAgainAfterTheirRelease) {
  JsonDocument doc;
  ASSERT_TRUE(doc.parse("[null, true, false]"));
  release_json_keywords();
  ASSERT_TRUE(doc.parse_into("[true, null, false]"));
  EXPECT_EQ(doc.get_text("[0]"), "true");
  EXPECT_EQ(doc.root()->value.array->at(1)->kind, JsonKind::Null);
  EXPECT_EQ(doc.get_int("[2]"), 0);
  EXPECT_EQ(doc.get_text("[2]"), "false");
}

// Three threads parse 3000 lines each while the main thread keeps releasing the keywords until all
// 9000 are counted; no parse may read a wrong value.
TEST(JsonKeywords, SurviveAReleaseWhileOtherThreadsParse) {
  std::atomic<int> parsed{0};
  std::atomic<int> wrong{0};
  std::vector<std::thread> parsers;
  for (int t = 0; t < 3; ++t) {
    parsers.emplace_back([&] {
      JsonDocument doc;
      for (int k = 0; k < 3000; ++k, ++parsed) {
        if (!doc.parse_into("[true, null, false, 7]") || doc.get_text("[0]") != "true" || doc.get_int("[3]") != 7) {
          ++wrong;
        }
      }
    });
  }
  while (parsed.load() < 9000) release_json_keywords();
  for (std::thread& t : parsers) t.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
