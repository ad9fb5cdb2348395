#include "platform/control_id.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr std::array controls{
    ControlLayout{"first", ControlKind::Button, {0, 0, 10, 10}, "a"},
    ControlLayout{"second", ControlKind::Label, {0, 0, 10, 10}, "b"},
    ControlLayout{"third", ControlKind::Timer, {0, 0, 10, 10}, ""},
};
constexpr FormLayout form{"Test", {0, 0, 100, 100}, "", controls};

TEST(ControlId, IsOneThousandPlusTheIndexInTheTable) {
  EXPECT_EQ(control_id(0), 1000);
  EXPECT_EQ(control_id(2), 1002);
}

TEST(ControlId, NamesAndIdsLeadBackToTheirIndex) {
  const std::pair<std::string_view, int> cases[] = {{"first", 0}, {"second", 1}, {"third", 2}, {"fourth", -1}, {"", -1}};
  for (auto [name, index] : cases) {
    EXPECT_EQ(control_index(form, name), index) << name;
    if (index >= 0) {
      EXPECT_EQ(control_index(form, control_id(static_cast<size_t>(index))), index) << name;
    }
  }
}

TEST(ControlId, IdsOutsideTheTableNameNoControl) {
  for (int id : {0, 999, 1003, -1000, 65535}) EXPECT_EQ(control_index(form, id), -1) << id;
}

}  // namespace
