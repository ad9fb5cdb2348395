#pragma once
#include "platform/form_layout.h"
#include "script/list_editor_controls.h"

// The main window's form.
const FormLayout& main_form();

namespace MainControls {
inline constexpr std::string_view ScriptList = ListEditorControls::List;
inline constexpr std::string_view StartButton = "按钮开始执行";
inline constexpr std::string_view Clock = "时钟";
inline constexpr std::string_view CountRadio = "单选框执行次数";
inline constexpr std::string_view IntervalRadio = "单选框间隔";
inline constexpr std::string_view CountBox = "编辑框3次数";
inline constexpr std::string_view IntervalBox = "编辑框间隔毫秒";
inline constexpr std::string_view ListMenu = ListEditorControls::Menu;
}  // namespace MainControls

// The product's title, shown in the caption and the banner.
inline constexpr std::string_view product_title = "键鼠回放助手";
