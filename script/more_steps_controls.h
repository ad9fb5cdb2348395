#pragma once
// The names of the "更多步骤" dialog's controls, shared by the dialog's logic and its
// form. The dialog is made of sections, one group box each: the sample of the screen
// and one section per kind of row it adds.
#include <string_view>

namespace MoreStepsControls {
// The main window's button that opens the dialog.
inline constexpr std::string_view OpenButton = "按钮更多步骤";

// The sample.
inline constexpr std::string_view SampleGroup = "分组框取样";
inline constexpr std::string_view XBox = "编辑框取样X";
inline constexpr std::string_view YBox = "编辑框取样Y";
inline constexpr std::string_view Swatch = "图片框颜色";
inline constexpr std::string_view ColourBox = "编辑框颜色";
inline constexpr std::string_view SizeList = "组合框图片大小";
inline constexpr std::string_view Enlarged = "图片框图片";
inline constexpr std::string_view SampleClock = "时钟取样";
// "等待颜色".
inline constexpr std::string_view ColourGroup = "分组框等待颜色";
inline constexpr std::string_view ColourToleranceBox = "编辑框颜色容差";
inline constexpr std::string_view ColourTimeoutBox = "编辑框颜色超时";
inline constexpr std::string_view AddColourWaitButton = "按钮加入等待颜色";
// "查找图片".
inline constexpr std::string_view ImageGroup = "分组框查找图片";
inline constexpr std::string_view ImageToleranceBox = "编辑框图片容差";
inline constexpr std::string_view ImageTimeoutBox = "编辑框图片超时";
inline constexpr std::string_view AddImageSearchButton = "按钮加入查找图片";
// "等待窗口": the title is typed, or taken from the window under the pointer with the
// sample key.
inline constexpr std::string_view WindowGroup = "分组框等待窗口";
inline constexpr std::string_view TitleBox = "编辑框窗口标题";
inline constexpr std::string_view WindowTimeoutBox = "编辑框窗口超时";
inline constexpr std::string_view AddWindowWaitButton = "按钮加入等待窗口";

// The sizes of image the size list offers, "WxH" as the rows keep them; the list
// opens on `default_size_index`.
inline constexpr std::string_view SizeItems = "16x16|24x24|32x32|48x48|64x64";
inline constexpr int default_size_index = 2;
// The key that takes a sample, wherever the focus is: F8.
inline constexpr int sample_key = 0x77;
inline constexpr std::string_view sample_key_name = "F8";
}  // namespace MoreStepsControls
