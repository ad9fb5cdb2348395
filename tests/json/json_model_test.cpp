// The node tree: member table hashing, growth and replacement, array growth, emptying
// versus clearing, and reference counting.
#include <gtest/gtest.h>

#include <string>

#include "json/json_array_store.h"
#include "json/json_member_table.h"
#include "json/json_node.h"
#include "json/json_text.h"
#include "tests/json/counting_allocator.h"

namespace {

// An Integer node with a literal, as the parser makes one: two blocks.
JsonNode* integer_node(CountingAllocator& allocator, int64_t value) {
  // Whatever `value` is, the literal text is u"1"; the tests below compare only value.integer,
  // never the literal.
  JsonNode* node = json::create_node(allocator, JsonKind::Null);
  JsonScalar scalar{JsonKind::Integer, JsonValue{.integer = value}, json::copy_text(allocator, u"1"), {}};
  json::set_scalar(node, scalar);
  return node;
}

// Member names m0, m1 and so on, widened unit by unit from ASCII to UTF-16.
std::u16string name(int k) {
  std::string ascii = "m" + std::to_string(k);
  return std::u16string(ascii.begin(), ascii.end());
}

// Each byte is folded in as h = h*31 + byte. For "ab" the bytes 61 00 62 00 come as 00, 62, 00,
// 61, giving 0, 98, 3038, 94275.
TEST(JsonMemberHash, OverTheUtf16BytesFromLastToFirst) {
  EXPECT_EQ(json::member_hash(u"a"), 97u);
  EXPECT_EQ(json::member_hash(u"ab"), 94275u);
  EXPECT_EQ(json::member_hash(u""), 0u);
  EXPECT_EQ(json::member_hash(u"\u4E2D"), 78u * 31 + 0x2D);  // bytes 2D 4E, taken 4E first
}

// Growth happens only when a new name would pass the threshold: 11 buckets hold 8, the ninth name
// gives 23 (threshold 17), the eighteenth gives 47 (threshold 35); each size here is twice the
// last plus one, each threshold three quarters of it rounded down.
TEST(JsonMemberTable, GrowsTo23BucketsAtTheNinthNewName) {
  CountingAllocator allocator;
  JsonNode* object = json::create_node(allocator, JsonKind::Object);
  const JsonMemberTable& table = *object->value.members;
  EXPECT_EQ(table.bucket_count(), 11);
  EXPECT_EQ(table.threshold(), 8);
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(json::set_member(object, name(k), integer_node(allocator, k)));
  EXPECT_EQ(table.bucket_count(), 11);
  EXPECT_EQ(table.member_count(), 8);
  ASSERT_TRUE(json::set_member(object, name(3), integer_node(allocator, 33)));  // replacing never grows
  EXPECT_EQ(table.bucket_count(), 11);
  ASSERT_TRUE(json::set_member(object, name(8), integer_node(allocator, 8)));
  EXPECT_EQ(table.bucket_count(), 23);
  EXPECT_EQ(table.threshold(), 17);
  // Nine more names, m9 to m17, take the count to 18, one past threshold 17.
  for (int k = 9; k < 18; ++k) ASSERT_TRUE(json::set_member(object, name(k), integer_node(allocator, k)));
  EXPECT_EQ(table.bucket_count(), 47);
  EXPECT_EQ(table.threshold(), 35);
  EXPECT_EQ(table.member_count(), 18);
  // After two rehashes every name still finds its node, child_at follows insertion order rather
  // than buckets, and m3 holds the replacement 33 in its first slot.
  for (int k = 0; k < 18; ++k) {
    const JsonNode* member = json::member_named(object, name(k));
    ASSERT_NE(member, nullptr) << k;
    EXPECT_EQ(member->value.integer, k == 3 ? 33 : k);
    EXPECT_EQ(json::child_at(object, k), member) << "insertion order";
    EXPECT_EQ(member->parent, object);
  }
  // Releasing the object frees every member with its literal, so nothing stays live.
  json::release(object);
  EXPECT_EQ(allocator.live(), 0);
}

// The replacement takes index 1 and the key block of the node it replaces, so b2->key reads "b"
// with no new allocation.
TEST(JsonMemberTable, ReplacementKeepsThePlaceAndFreesTheOldNode) {
  CountingAllocator allocator;
  JsonNode* object = json::create_node(allocator, JsonKind::Object);
  JsonNode* a = integer_node(allocator, 1);
  JsonNode* b = integer_node(allocator, 2);
  JsonNode* c = integer_node(allocator, 3);
  for (auto [n, node] : {std::pair{u"a", a}, {u"b", b}, {u"c", c}}) ASSERT_TRUE(json::set_member(object, n, node));
  JsonNode* b2 = integer_node(allocator, 20);
  long before = allocator.live();
  ASSERT_TRUE(json::set_member(object, u"b", b2));
  EXPECT_EQ(allocator.live(), before - 2) << "the old node and its literal are freed; the key moved";
  EXPECT_EQ(object->value.members->member_count(), 3);
  EXPECT_EQ(json::child_at(object, 0), a);
  EXPECT_EQ(json::child_at(object, 1), b2);
  EXPECT_EQ(json::child_at(object, 2), c);
  EXPECT_EQ(json::member_named(object, u"b"), b2);
  EXPECT_EQ(json::text_view(b2->key), u"b");
  EXPECT_EQ(b2->parent, object);
  json::release(object);
  EXPECT_EQ(allocator.live(), 0);
}

// add_ref makes the count 2, so the replacement only drops the table's reference: the node
// survives detached, parent and key cleared, value intact, until the final release frees it.
TEST(JsonMemberTable, AReplacedNodeHeldElsewhereLivesOnDetached) {
  CountingAllocator allocator;
  JsonNode* object = json::create_node(allocator, JsonKind::Object);
  JsonNode* old = integer_node(allocator, 1);
  ASSERT_TRUE(json::set_member(object, u"a", old));
  json::add_ref(old);
  ASSERT_TRUE(json::set_member(object, u"a", integer_node(allocator, 2)));
  EXPECT_EQ(old->ref_count.load(), 1);
  EXPECT_EQ(old->parent, nullptr);
  EXPECT_EQ(old->key, nullptr);
  EXPECT_EQ(old->value.integer, 1);
  json::release(old);
  json::release(object);
  EXPECT_EQ(allocator.live(), 0);
}

// Eight elements fit the initial store; the ninth grows it to 17 and the eighteenth to 35. Indexes
// 18 and -1 are out of range and give nullptr.
TEST(JsonArrayStore, GrowsFrom8To17To35InOrder) {
  CountingAllocator allocator;
  JsonNode* array = json::create_node(allocator, JsonKind::Array);
  const JsonArrayStore& store = *array->value.array;
  EXPECT_EQ(store.capacity(), 8);
  const int expected_capacity[] = {8, 8, 8, 8, 8, 8, 8, 8, 17, 17, 17, 17, 17, 17, 17, 17, 17, 35};
  for (int k = 0; k < 18; ++k) {
    ASSERT_TRUE(json::append_element(array, integer_node(allocator, k)));
    EXPECT_EQ(store.capacity(), expected_capacity[k]) << k;
  }
  for (int k = 0; k < 18; ++k) {
    EXPECT_EQ(json::child_at(array, k)->value.integer, k);
    EXPECT_EQ(json::child_at(array, k)->parent, array);
  }
  EXPECT_EQ(json::child_at(array, 18), nullptr);
  EXPECT_EQ(json::child_at(array, -1), nullptr);
  json::release(array);
  EXPECT_EQ(allocator.live(), 0);
}

// `bare` counts the node and its empty store; nine appends grow the store to 17, a size emptying
// keeps.
TEST(JsonNode, EmptyingAnArrayKeepsAnEmptyArrayWithItsCapacity) {
  CountingAllocator allocator;
  JsonNode* array = json::create_node(allocator, JsonKind::Array);
  long bare = allocator.live();
  for (int k = 0; k < 9; ++k) ASSERT_TRUE(json::append_element(array, integer_node(allocator, k)));
  json::empty_node(array);
  EXPECT_EQ(array->kind, JsonKind::Array);
  EXPECT_EQ(array->value.array->count(), 0);
  EXPECT_EQ(array->value.array->capacity(), 17);
  EXPECT_EQ(allocator.live(), bare) << "elements freed, store kept";
  json::release(array);
  EXPECT_EQ(allocator.live(), 0);
}

// Emptying keeps the Boolean kind but resets the value to 0 and frees the literal block, so
// release leaves nothing live.
TEST(JsonNode, EmptyingABooleanLeavesFalseWithoutALiteral) {
  CountingAllocator allocator;
  JsonNode* node = json::create_node(allocator, JsonKind::Null);
  json::set_scalar(node, JsonScalar{JsonKind::Boolean, JsonValue{.boolean = 1}, json::copy_text(allocator, u"true"), {}});
  json::empty_node(node);
  EXPECT_EQ(node->kind, JsonKind::Boolean);
  EXPECT_EQ(node->value.boolean, 0);
  EXPECT_EQ(node->literal, nullptr);
  json::release(node);
  EXPECT_EQ(allocator.live(), 0);
}

// Nine members grew the table to 23 buckets; emptying keeps that size, clears the order list and
// the lookups, and the table takes new members afterwards.
TEST(JsonNode, EmptyingAnObjectKeepsItsGrownBuckets) {
  CountingAllocator allocator;
  JsonNode* object = json::create_node(allocator, JsonKind::Object);
  for (int k = 0; k < 9; ++k) ASSERT_TRUE(json::set_member(object, name(k), integer_node(allocator, k)));
  json::empty_node(object);
  EXPECT_EQ(object->kind, JsonKind::Object);
  EXPECT_EQ(object->value.members->member_count(), 0);
  EXPECT_EQ(object->value.members->order().count(), 0);
  EXPECT_EQ(object->value.members->bucket_count(), 23);
  EXPECT_EQ(json::member_named(object, name(0)), nullptr);
  ASSERT_TRUE(json::set_member(object, u"x", integer_node(allocator, 7)));
  EXPECT_EQ(json::member_named(object, u"x")->value.integer, 7);
  json::release(object);
  EXPECT_EQ(allocator.live(), 0);
}

// Unlike empty_node, clear_content turns the node to Null and frees the container store with its
// elements, so only the node's own block stays.
TEST(JsonNode, ClearingLeavesNullAndFreesTheContainer) {
  CountingAllocator allocator;
  JsonNode* array = json::create_node(allocator, JsonKind::Array);
  long node_only = 1;
  ASSERT_TRUE(json::append_element(array, integer_node(allocator, 1)));
  json::clear_content(array);
  EXPECT_EQ(array->kind, JsonKind::Null);
  EXPECT_EQ(allocator.live(), node_only);
  json::release(array);
  EXPECT_EQ(allocator.live(), 0);
}

// Converting to the kind a node already has leaves its content; converting an Array to Object
// drops the element and starts an empty member table.
TEST(JsonNode, ConvertingToTheKindItHasKeepsTheContent) {
  CountingAllocator allocator;
  JsonNode* array = json::create_node(allocator, JsonKind::Array);
  ASSERT_TRUE(json::append_element(array, integer_node(allocator, 1)));
  ASSERT_TRUE(json::convert_to_container(array, JsonKind::Array));
  EXPECT_EQ(array->value.array->count(), 1);
  ASSERT_TRUE(json::convert_to_container(array, JsonKind::Object));
  EXPECT_EQ(array->kind, JsonKind::Object);
  EXPECT_EQ(array->value.members->member_count(), 0);
  json::release(array);
  EXPECT_EQ(allocator.live(), 0);
}

// Releasing a parent whose child carries an extra reference detaches the child; its node and
// literal blocks stay live until its own release.
TEST(JsonNode, AChildHeldElsewhereOutlivesItsParent) {
  CountingAllocator allocator;
  JsonNode* object = json::create_node(allocator, JsonKind::Object);
  JsonNode* child = integer_node(allocator, 5);
  ASSERT_TRUE(json::set_member(object, u"k", child));
  json::add_ref(child);
  json::release(object);
  EXPECT_EQ(child->parent, nullptr);
  EXPECT_EQ(child->key, nullptr);
  EXPECT_EQ(child->value.integer, 5);
  EXPECT_EQ(allocator.live(), 2);
  json::release(child);
  EXPECT_EQ(allocator.live(), 0);
}

}  // namespace
