#include "platform/key_event.h"

#include <gtest/gtest.h>

namespace {

struct RawKey {
  int32_t virtual_key;
  bool ctrl, shift, alt;
  KeyEvent expected;
};

TEST(KeyEvent, EveryKeypadKeyGetsANamedCodeAndThePressedModifierIsDroppedEveryKeypadKeyANameAndDropThePressedModifier) {
  const RawKey cases[] = {
      {101, false, false, false, {53, 0}},   // keypad 5
      {96, false, false, false, {48, 0}},    // keypad 0
      {105, false, true, false, {57, 2}},
      {109, false, false, false, {189, 0}},  // keypad minus
      {110, false, false, false, {190, 0}},  // keypad point
      {111, false, false, false, {191, 0}},  // keypad divide
      {106, false, false, false, {106, 0}},  // multiply and add stay
      {107, true, false, false, {107, 1}},
      {17, true, false, false, {17, 0}},     // Ctrl alone: its own bit is clear
      {162, true, false, false, {162, 0}},   // left Ctrl
      {16, true, true, false, {16, 1}},      // Shift while holding Ctrl
      {18, true, false, true, {18, 1}},
      {65, true, true, true, {65, 7}},
  };
  for (const RawKey& c : cases) {
    EXPECT_EQ(normalize_key_event(c.virtual_key, c.ctrl, c.shift, c.alt), c.expected) << c.virtual_key;
  }
}

}  // namespace
