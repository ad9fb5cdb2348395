#include "engine/script_positions.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptPositions, MovesAndTrajectoriesGiveTheirTargetsInRowOrder) {
  ScriptList list;
  for (const char* line : {
           R"(["鼠标移动","120","340",""])",
           R"(["等待时间","200","毫秒",""])",
           R"(["鼠标轨迹","-5","70000",""])",
           "",
           "not json",
           R"(["鼠标按键","左键","单击",""])",
           R"(["鼠标移动"])",
           R"(["鼠标移动","12","34",""])",
           // Counted from a window known only when the run reaches the row: no place to show.
           R"(["窗口内移动","56","78",""])",
       })
    list.append_code_line(line);
  EXPECT_EQ(script_positions(list), (std::vector<ScriptPosition>{
                                        {0, {120, 340}}, {2, {-5, 70000}}, {6, {0, 0}}, {7, {12, 34}}}));
  EXPECT_TRUE(script_positions(ScriptList{}).empty());
}

}  // namespace
