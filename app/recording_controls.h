#pragma once
// The record button: the recording control works on it and the main window's form
// places it.
#include <string_view>

namespace RecordingControls {
inline constexpr std::string_view RecordButton = "按钮录制";
inline constexpr std::string_view RecordCaption = "录制";
inline constexpr std::string_view StopCaption = "停止录制";
}  // namespace RecordingControls
