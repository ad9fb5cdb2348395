/*
 * Object members live in two structures: hash chains through each node's next_in_bucket, matched
 * by its stored hash and key, and order_ in insertion order. set either replaces a same-named
 * member in both places, or grows the buckets once the count has reached the threshold and then
 * links the node at its chain's head. find walks one chain, comparing hashes before key texts.
 */
#include "json/json_member_table.h"

#include <algorithm>
#include <limits>
#include <new>

#include "json/json_node.h"
#include "json/json_text.h"

namespace json {

uint32_t member_hash(std::u16string_view name) {
  uint32_t h = 0;
  // Example for "ab": 'b' gives 0 then 98; 'a' gives 98 x 31 = 3038, then 3038 x 31 + 97 = 94275.
  for (size_t i = name.size(); i-- > 0;) {
    h = h * 31 + static_cast<uint32_t>(name[i] >> 8);
    h = h * 31 + static_cast<uint32_t>(name[i] & 0xFF);
  }
  return h;
}

}  // namespace json

JsonMemberTable* JsonMemberTable::create(JsonAllocator& allocator) {
  void* block = allocator.allocate(sizeof(JsonMemberTable));
  if (block == nullptr) return nullptr;
  auto* table = new (block) JsonMemberTable();
  table->buckets_ = json::allocate_array<JsonNode*>(allocator, initial_bucket_count);
  if (table->buckets_ != nullptr && table->order_.init(allocator)) {
    table->bucket_count_ = initial_bucket_count;
    // 11 x 0.75 truncates to 8, so adding a ninth member first grows the buckets.
    table->threshold_ = static_cast<int32_t>(initial_bucket_count * table->load_factor_);
    return table;
  }
  allocator.release(table->buckets_);
  allocator.release(block);
  return nullptr;
}

void JsonMemberTable::destroy(JsonMemberTable* table, JsonAllocator& allocator) {
  if (table == nullptr) return;
  table->order_.free_entries(allocator);
  allocator.release(table->buckets_);
  allocator.release(table);
}

JsonNode* JsonMemberTable::find(std::u16string_view name) const {
  uint32_t hash = json::member_hash(name);
  for (JsonNode* n = buckets_[bucket_of(hash)]; n != nullptr; n = n->next_in_bucket) {
    if (n->hash == hash && json::text_view(n->key) == name) return n;
  }
  return nullptr;
}

bool JsonMemberTable::set(std::u16string_view name, JsonNode* node, JsonAllocator& allocator,
                          JsonNode** replaced) {
  uint32_t hash = json::member_hash(name);
  *replaced = nullptr;
  // Walking pointers to the slots lets replace rewrite the head or a chain link alike.
  for (JsonNode** link = &buckets_[bucket_of(hash)]; *link != nullptr; link = &(*link)->next_in_bucket) {
    if ((*link)->hash == hash && json::text_view((*link)->key) == name) {
      *replaced = *link;
      replace(link, node);
      return true;
    }
  }
  // Only a new name can grow the table; a failed grow returns before anything changes.
  if (member_count_ >= threshold_ && !grow(allocator)) return false;
  return add(name, hash, node, allocator);
}

void JsonMemberTable::replace(JsonNode** link, JsonNode* node) {
  JsonNode* old = *link;
  node->next_in_bucket = old->next_in_bucket;
  node->hash = old->hash;
  // The key pointer passes to the new node without copying; clearing the old node's key below
  // keeps it from being freed twice.
  node->key = old->key;
  order_.replace(old, node);
  *link = node;
  old->next_in_bucket = nullptr;
  old->key = nullptr;
  old->hash = 0;
}

bool JsonMemberTable::add(std::u16string_view name, uint32_t hash, JsonNode* node, JsonAllocator& allocator) {
  char16_t* key = json::copy_text(allocator, name);
  if (key == nullptr) return false;
  // The key is freed again when the order list cannot grow, so a failed add leaves nothing behind.
  if (!order_.append(node, allocator)) {
    json::free_text(allocator, key);
    return false;
  }
  JsonNode*& head = buckets_[bucket_of(hash)];
  node->key = key;
  node->hash = hash;
  node->next_in_bucket = head;
  head = node;
  ++member_count_;
  return true;
}

bool JsonMemberTable::grow(JsonAllocator& allocator) {
  if (bucket_count_ > (std::numeric_limits<int32_t>::max() - 1) / 2) return false;
  int32_t old_count = bucket_count_;
  JsonNode** old_buckets = buckets_;
  // 11 buckets become 23 with threshold 17, then 47 with threshold 35.
  JsonNode** buckets = json::allocate_array<JsonNode*>(allocator, static_cast<size_t>(2 * old_count + 1));
  if (buckets == nullptr) return false;
  buckets_ = buckets;
  bucket_count_ = 2 * old_count + 1;
  threshold_ = static_cast<int32_t>(static_cast<float>(bucket_count_) * load_factor_);
  for (int32_t b = 0; b < old_count; ++b) {
    // Nodes move with their stored hash, so no name is hashed again.
    for (JsonNode* n = old_buckets[b]; n != nullptr;) {
      JsonNode* next = n->next_in_bucket;
      JsonNode*& head = buckets_[bucket_of(n->hash)];
      n->next_in_bucket = head;
      head = n;
      n = next;
    }
  }
  allocator.release(old_buckets);
  return true;
}

void JsonMemberTable::clear_slots() {
  std::fill(buckets_, buckets_ + bucket_count_, nullptr);
  member_count_ = 0;
  order_.empty();
}
