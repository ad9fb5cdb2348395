#pragma once
// The names of the controls of the "操作步骤" group: the step editor works on them and
// the main window's form places them.
#include <string_view>

namespace StepEditorControls {
inline constexpr std::string_view PositionLabel = "透明标签5";
inline constexpr std::string_view XBox = "编辑框_位置X";
inline constexpr std::string_view YBox = "编辑框_位置Y";
inline constexpr std::string_view ClearPositionButton = "按钮_删除坐标";
inline constexpr std::string_view AddPositionButton = "按钮_加入位置";
inline constexpr std::string_view ClickBox = "选择框单击";
inline constexpr std::string_view ButtonList = "组合框2";
inline constexpr std::string_view MouseActionList = "组合框3";
inline constexpr std::string_view AddMouseButton = "按钮_加入鼠标";
inline constexpr std::string_view KeyBox = "编辑框1";
inline constexpr std::string_view KeyActionList = "组合框1";
inline constexpr std::string_view ClearKeyButton = "按钮_删除按键";
inline constexpr std::string_view AddKeyButton = "按钮_加入按键";
inline constexpr std::string_view WaitBox = "编辑框2";
inline constexpr std::string_view ClearWaitButton = "按钮_删除延迟";
inline constexpr std::string_view AddWaitButton = "按钮_加入延迟";
inline constexpr std::string_view CombinationBox = "编辑框3";
inline constexpr std::string_view ClearCombinationButton = "按钮_删除组合";
inline constexpr std::string_view AddCombinationButton = "按钮_加入组合";
inline constexpr std::string_view TextBox = "编辑框输入文本";
inline constexpr std::string_view ClearTextButton = "按钮_删除输入文本";
inline constexpr std::string_view AddTextButton = "按钮_输入文本加入";
inline constexpr std::string_view InsertBox = "选择框插入";
// Positions counted in the window under the cursor, which the rows then wait for.
inline constexpr std::string_view RelativeBox = "选择框相对窗口";
}  // namespace StepEditorControls
