#pragma once
// The names of the controls of the "执行方式" group that a run reads and changes:
// run control works on them and the main window's form places them.
#include <string_view>

namespace RunControlControls {
inline constexpr std::string_view StartButton = "按钮开始执行";
inline constexpr std::string_view Clock = "时钟";
inline constexpr std::string_view CountRadio = "单选框执行次数";
inline constexpr std::string_view IntervalRadio = "单选框间隔";
inline constexpr std::string_view CountBox = "编辑框3次数";
inline constexpr std::string_view IntervalBox = "编辑框间隔毫秒";
inline constexpr std::string_view SpeedBox = "编辑框速度";
inline constexpr std::string_view VariationBox = "编辑框随机";
}  // namespace RunControlControls
