#pragma once
// The members of an Object node: hash chains over a bucket array that grows from 11 to
// 2 x buckets + 1 when the member count reaches bucket count x 0.75, plus the members
// in insertion order.
#include <cstdint>
#include <string_view>

#include "json/json_allocator.h"
#include "json/json_array_store.h"

struct JsonNode;

namespace json {
// Over the name's UTF-16LE bytes from the last to the first: h = h x 31 + byte.
uint32_t member_hash(std::u16string_view name);
}  // namespace json

class JsonMemberTable {
 public:
  static constexpr int32_t initial_bucket_count = 11;
  static constexpr float default_load_factor = 0.75f;

  static JsonMemberTable* create(JsonAllocator& allocator);
  static void destroy(JsonMemberTable* table, JsonAllocator& allocator);

  JsonNode* find(std::u16string_view name) const;
  // A member of that name is replaced in place by `node`, which takes its key, hash,
  // chain link and place in insertion order; the old node comes back in *replaced,
  // detached from the table and without a key. Otherwise `node` becomes a new member
  // with its own copy of the name. False when out of memory, with nothing changed.
  bool set(std::u16string_view name, JsonNode* node, JsonAllocator& allocator, JsonNode** replaced);
  // No buckets linked, no members, insertion order emptied; bucket count and threshold
  // stay. The caller has already taken the members.
  void clear_slots();

  const JsonArrayStore& order() const { return order_; }
  int32_t bucket_count() const { return bucket_count_; }
  int32_t member_count() const { return member_count_; }
  int32_t threshold() const { return threshold_; }

 private:
  bool grow(JsonAllocator& allocator);
  bool add(std::u16string_view name, uint32_t hash, JsonNode* node, JsonAllocator& allocator);
  void replace(JsonNode** link, JsonNode* node);
  int32_t bucket_of(uint32_t hash) const { return static_cast<int32_t>((hash & 0x7FFFFFFFu) % bucket_count_); }

  JsonNode** buckets_ = nullptr;
  int32_t bucket_count_ = 0;
  int32_t member_count_ = 0;
  int32_t threshold_ = 0;
  float load_factor_ = default_load_factor;
  JsonArrayStore order_;
};
