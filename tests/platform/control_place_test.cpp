/*
 * Checks control_client_place, which turns a layout rectangle into a place in the window's client
 * area. A control whose group names a group box in the form is offset by that box's origin, then
 * the result is scaled from 96 dpi to the given dpi.
 */
#include "platform/control_place.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr std::array controls{
    ControlLayout{"group", ControlKind::GroupBox, {24, 93, 304, 280}, ""},
    ControlLayout{"inside", ControlKind::EditBox, {93, 37, 37, 20}, "", ControlStyle::None, "group"},
    ControlLayout{"outside", ControlKind::Button, {339, 113, 401, 459}, ""},
    ControlLayout{"lost", ControlKind::Button, {5, 6, 7, 8}, "", ControlStyle::None, "no such group"},
};
constexpr FormLayout form{"form", {50, 50, 758, 630}, "", controls};

TEST(ControlPlace, AControlInAGroupIsPlacedFromTheGroupsOrigin) {
  // The group box sits at (24, 93), so the edit box at (93, 37) inside it lands at 24 + 93 = 117
  // and 93 + 37 = 130; its size is unchanged at 96 dpi. A control outside a group, or in a group
  // the form doesn't have, keeps its own place.
  EXPECT_EQ(control_client_place(form, controls[1], 96), (Place{117, 130, 37, 20}));
  EXPECT_EQ(control_client_place(form, controls[2], 96), (Place{339, 113, 401, 459}));
  EXPECT_EQ(control_client_place(form, controls[3], 96), (Place{5, 6, 7, 8}));
}

TEST(ControlPlace, AtAnotherDpiThePlaceInTheWindowIsScaled) {
  // Places scale by dpi / 96. At 192 every number doubles; at 120 the factor is 1.25, so 117 gives
  // 146.25 → 146, 130 gives 162.5 → 163 and 37 gives 46.25 → 46. A half rounds up.
  EXPECT_EQ(control_client_place(form, controls[1], 192), (Place{234, 260, 74, 40}));
  EXPECT_EQ(control_client_place(form, controls[1], 120), (Place{146, 163, 46, 25}));
  // At 144 the factor is 1.5: 93 × 1.5 = 139.5 becomes 140, while 24, 304 and 280 scale exactly to
  // 36, 456 and 420.
  EXPECT_EQ(control_client_place(form, controls[0], 144), (Place{36, 140, 456, 420}));
}

}  // namespace
