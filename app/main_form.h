/*
 * Gives the main window's control names a single home. Most are aliases of names owned by the list
 * editor and the run control, so the layout and those handlers agree on one string, while the last
 * four belong to this window alone.
 */
#pragma once
#include "engine/run_control_controls.h"
#include "platform/form_layout.h"
#include "script/list_editor_controls.h"

// The main window's form.
const FormLayout& main_form();

namespace MainControls {
inline constexpr std::string_view ScriptList = ListEditorControls::List;
inline constexpr std::string_view StartButton = RunControlControls::StartButton;
inline constexpr std::string_view Clock = RunControlControls::Clock;
inline constexpr std::string_view CountRadio = RunControlControls::CountRadio;
inline constexpr std::string_view IntervalRadio = RunControlControls::IntervalRadio;
inline constexpr std::string_view CountBox = RunControlControls::CountBox;
inline constexpr std::string_view IntervalBox = RunControlControls::IntervalBox;
inline constexpr std::string_view ListMenu = ListEditorControls::Menu;
inline constexpr std::string_view SpeedBox = RunControlControls::SpeedBox;
inline constexpr std::string_view VariationBox = RunControlControls::VariationBox;
// Used only by this window's layout and handlers; each must match a control or menu item declared
// in main_form.cpp.
inline constexpr std::string_view RunStatus = "标签执行状态";
inline constexpr std::string_view RunStatusClock = "时钟执行状态";
inline constexpr std::string_view ShowPositionsButton = "按钮显示位置";
inline constexpr std::string_view RunFromRow = "从此行执行";
}  // namespace MainControls

// The product's title, shown in the caption and the banner.
inline constexpr std::string_view product_title = "键鼠回放助手";
