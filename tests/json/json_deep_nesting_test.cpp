// Nesting of any depth parses and is freed without recursion: the whole life of a
// document holding a million nested arrays runs on a thread with a 64 KiB stack.
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <string>

#include "json/json_document.h"
#include "json/json_node.h"
#include "tests/json/counting_allocator.h"

namespace {

constexpr size_t small_stack = 64 * 1024;

// Runs `work` on a new thread with a small stack and waits for it.
void on_small_stack(std::function<void()> work) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, small_stack), 0);
  pthread_t thread;
  auto run = [](void* w) -> void* {
    (*static_cast<std::function<void()>*>(w))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
  pthread_attr_destroy(&attributes);
}

struct DeepResult {
  bool parsed = false;
  JsonError error = JsonError::BadValue;
  long depth = 0;
  std::string innermost;
  long live_after = -1;
};

// Depth of the chain of first children below the root, and the text at its end.
void measure(const JsonDocument& doc, DeepResult& result) {
  const JsonNode* node = doc.root();
  while (node != nullptr && (node->kind == JsonKind::Array || node->kind == JsonKind::Object)) {
    const JsonNode* child = json::child_at(node, 0);
    if (child == nullptr) break;
    ++result.depth;
    node = child;
  }
  if (node != nullptr && node->kind == JsonKind::String) result.innermost = "string";
}

// How the deep tree goes when the document is done with it.
enum class Ending { EmptiedByTheNextLine, Cleared, Destroyed };

DeepResult parse_on_small_stack(const std::string& text, Ending ending = Ending::EmptiedByTheNextLine) {
  DeepResult result;
  CountingAllocator allocator;
  on_small_stack([&] {
    {
      JsonDocument doc(allocator);
      result.parsed = doc.parse(text, false, false, &result.error);
      measure(doc, result);
      if (ending == Ending::EmptiedByTheNextLine) {
        JsonDocument copy(doc);
        ASSERT_TRUE(copy.parse_into("[1]"));  // empties the shared deep root
      }
      if (ending == Ending::Cleared) {
        doc.clear();
        EXPECT_EQ(doc.root(), nullptr);
        EXPECT_EQ(allocator.live(), 0) << "nothing left: the buffers of so long a line are not kept";
      }
    }
    result.live_after = allocator.live();
  });
  return result;
}

TEST(JsonDeepNesting, AMillionNestedArraysParseAndAreFreedOnASmallStack) {
  constexpr long depth = 1'000'000;
  std::string text = std::string(depth, '[') + "\"x\"" + std::string(depth, ']');
  DeepResult result = parse_on_small_stack(text);
  EXPECT_TRUE(result.parsed);
  EXPECT_EQ(result.error, JsonError::Ok);
  EXPECT_EQ(result.depth, depth) << "the root is the outermost array";
  EXPECT_EQ(result.innermost, "string");
  EXPECT_EQ(result.live_after, 0);
}

TEST(JsonDeepNesting, ADocumentHoldingAMillionLevelsIsClearedOrDestroyedOnASmallStack) {
  constexpr long depth = 1'000'000;
  std::string text = std::string(depth, '[') + "\"x\"" + std::string(depth, ']');
  for (Ending ending : {Ending::Cleared, Ending::Destroyed}) {
    DeepResult result = parse_on_small_stack(text, ending);
    EXPECT_EQ(result.error, JsonError::Ok);
    EXPECT_EQ(result.depth, depth);
    EXPECT_EQ(result.live_after, 0);
  }
}

TEST(JsonDeepNesting, DeepObjectsAndAnUnclosedDeepTextToo) {
  constexpr long depth = 200'000;
  std::string objects;
  for (long k = 0; k < depth; ++k) objects += "{\"a\":";
  objects += "\"x\"" + std::string(depth, '}');
  DeepResult result = parse_on_small_stack(objects);
  EXPECT_EQ(result.error, JsonError::Ok);
  EXPECT_EQ(result.depth, depth);
  EXPECT_EQ(result.innermost, "string");
  EXPECT_EQ(result.live_after, 0);

  DeepResult unclosed = parse_on_small_stack(std::string(300'000, '['));
  EXPECT_EQ(unclosed.error, JsonError::Unclosed);
  EXPECT_EQ(unclosed.depth, 0) << "emptied";
  EXPECT_EQ(unclosed.live_after, 0);
}

}  // namespace
