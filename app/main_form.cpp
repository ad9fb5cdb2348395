/*
 * Declares the main window as constant data: each control with its kind, rectangle, caption and
 * style, the list's context menu and two keyboard shortcuts, all built at compile time and handed
 * out by main_form(). Controls whose last argument is steps or mode are tied to the group box of
 * that name. Names that handlers also use come from the Controls namespaces, so the layout and its
 * handlers refer to the same string; names used only here are literals.
 */
#include "app/main_form.h"

#include <array>

#include "app/recording_controls.h"
#include "script/more_steps_controls.h"
#include "script/step_editor_controls.h"
#include "storage/scheme_handlers.h"

namespace {

using K = ControlKind;
namespace S = ControlStyle;
namespace E = StepEditorControls;
namespace M = MainControls;

// These must equal the literal names of the two group boxes in the table below, which do not use
// these constants.
constexpr std::string_view steps = "分组框2";
constexpr std::string_view mode = "分组框1";

constexpr std::array controls{
    ControlLayout{"图片框1", K::PictureBox, {0, -16, 800, 96}, ""},
    ControlLayout{"组合框2方案", K::ComboBox, {344, 87, 147, 20}, ""},
    ControlLayout{"按钮5保存本方案", K::Button, {501, 88, 86, 20}, "保存本方案"},
    ControlLayout{"按钮使用方案", K::Button, {599, 86, 65, 20}, "使用方案"},
    ControlLayout{"按钮删除方案", K::Button, {675, 86, 65, 20}, "删除方案"},
    ControlLayout{M::ScriptList, K::ReportList, {339, 113, 401, 459}, ""},
    ControlLayout{"分组框2", K::GroupBox, {24, 93, 304, 280}, "操作步骤"},
    ControlLayout{"分组框1", K::GroupBox, {24, 384, 304, 176}, "执行方式"},

    ControlLayout{"透明标签10", K::Label, {16, 13, 216, 24}, "获取鼠标位置快捷键：Pause键", S::None, steps},
    ControlLayout{E::PositionLabel, K::Label, {18, 37, 67, 24}, "鼠标移动：", S::None, steps},
    ControlLayout{E::XBox, K::EditBox, {93, 37, 37, 20}, "", S::ReadOnly | S::Centered, steps},
    ControlLayout{E::YBox, K::EditBox, {138, 37, 37, 20}, "", S::ReadOnly | S::Centered, steps},
    ControlLayout{E::ClearPositionButton, K::Button, {194, 37, 20, 20}, "×", S::None, steps},
    ControlLayout{E::AddPositionButton, K::Button, {218, 37, 34, 20}, "加入", S::None, steps},
    ControlLayout{E::ClickBox, K::CheckBox, {256, 35, 46, 24}, "单击", S::Checked, steps},
    ControlLayout{"透明标签4", K::Label, {19, 68, 67, 24}, "鼠标按键：", S::None, steps},
    ControlLayout{E::ButtonList, K::DropDownList, {94, 72, 60, 20}, "左键|中键|右键", S::None, steps},
    ControlLayout{E::MouseActionList, K::DropDownList, {155, 72, 60, 22}, "单击|双击|按下|放开", S::None, steps},
    ControlLayout{E::AddMouseButton, K::Button, {219, 72, 34, 20}, "加入", S::None, steps},
    ControlLayout{"透明标签2", K::Label, {18, 107, 67, 24}, "键盘按键：", S::None, steps},
    ControlLayout{E::KeyBox, K::EditBox, {93, 108, 41, 20}, "", S::ReadOnly | S::Centered | S::KeyCapture, steps},
    ControlLayout{E::KeyActionList, K::DropDownList, {138, 108, 49, 22}, "单按|按住|松开", S::None, steps},
    ControlLayout{E::ClearKeyButton, K::Button, {194, 107, 20, 20}, "×", S::None, steps},
    ControlLayout{E::AddKeyButton, K::Button, {218, 108, 34, 20}, "加入", S::None, steps},
    ControlLayout{"透明标签1", K::Label, {18, 142, 67, 24}, "等待时间：", S::None, steps},
    ControlLayout{E::WaitBox, K::EditBox, {93, 143, 93, 20}, "200", S::Centered | S::DigitsOnly, steps},
    ControlLayout{E::ClearWaitButton, K::Button, {196, 143, 20, 20}, "×", S::None, steps},
    ControlLayout{E::AddWaitButton, K::Button, {220, 143, 34, 20}, "加入", S::None, steps},
    ControlLayout{"透明标签3", K::Label, {18, 174, 67, 24}, "组合按键：", S::None, steps},
    ControlLayout{E::CombinationBox, K::EditBox, {93, 175, 93, 20}, "", S::ReadOnly | S::Centered | S::KeyCapture, steps},
    ControlLayout{E::ClearCombinationButton, K::Button, {196, 175, 20, 20}, "×", S::None, steps},
    ControlLayout{E::AddCombinationButton, K::Button, {220, 175, 34, 20}, "加入", S::None, steps},
    ControlLayout{"透明标签6", K::Label, {18, 202, 67, 24}, "输入文本：", S::None, steps},
    ControlLayout{E::TextBox, K::EditBox, {93, 203, 93, 20}, "", S::None, steps},
    ControlLayout{E::ClearTextButton, K::Button, {196, 203, 20, 20}, "×", S::None, steps},
    ControlLayout{E::AddTextButton, K::Button, {220, 203, 34, 20}, "加入", S::None, steps},
    ControlLayout{E::InsertBox, K::CheckBox, {96, 232, 88, 20}, "插入模式", S::None, steps},
    // Right of "插入模式" on the group's last line, where no control lies.
    ControlLayout{RecordingControls::RecordButton, K::Button, {196, 232, 58, 20}, RecordingControls::RecordCaption, S::None, steps},
    // Left of "插入模式" on the same line.
    ControlLayout{MoreStepsControls::OpenButton, K::Button, {16, 232, 74, 20}, "更多步骤", S::None, steps},
    // How fast the steps replay and where their positions lie: the group's free last line.
    ControlLayout{"透明标签速度", K::Label, {18, 256, 30, 20}, "速度", S::None, steps},
    ControlLayout{M::SpeedBox, K::EditBox, {50, 254, 40, 20}, "1", S::Centered, steps},
    ControlLayout{"透明标签随机", K::Label, {98, 256, 30, 20}, "随机", S::None, steps},
    ControlLayout{M::VariationBox, K::EditBox, {130, 254, 34, 20}, "0", S::Centered | S::DigitsOnly, steps},
    ControlLayout{"透明标签百分比", K::Label, {166, 256, 16, 20}, "%", S::None, steps},
    ControlLayout{M::ShowPositionsButton, K::Button, {196, 254, 58, 20}, "显示位置", S::None, steps},

    ControlLayout{"透明标签7", K::Label, {52, 32, 32, 24}, "热键：", S::None, mode},
    ControlLayout{"按钮热键", K::Button, {91, 32, 108, 24}, "F4键", S::None, mode},
    ControlLayout{M::IntervalRadio, K::RadioButton, {55, 64, 80, 24}, "间隔", S::None, mode},
    ControlLayout{M::IntervalBox, K::EditBox, {103, 64, 56, 24}, "2000", S::Centered | S::IntegerEntry | S::Disabled, mode},
    ControlLayout{"透明标签8", K::Label, {167, 63, 96, 24}, "毫秒执行(循环)", S::None, mode},
    ControlLayout{M::CountRadio, K::RadioButton, {55, 96, 80, 24}, "执行", S::Checked, mode},
    ControlLayout{M::CountBox, K::EditBox, {103, 96, 56, 24}, "1", S::Centered | S::IntegerEntry, mode},
    ControlLayout{"透明标签9", K::Label, {167, 96, 56, 24}, "次数", S::None, mode},
    ControlLayout{M::StartButton, K::Button, {79, 128, 112, 32}, "开始执行", S::None, mode},
    ControlLayout{M::Clock, K::Timer, {224, 115, 40, 32}, "", S::None, mode},

    // The status line under the script list, and the clock that refreshes it during a run.
    ControlLayout{M::RunStatus, K::Label, {339, 574, 401, 18}, ""},
    ControlLayout{M::RunStatusClock, K::Timer, {700, 574, 40, 18}, ""},
};

// The list editor's items, then starting a run at the selected row.
constexpr std::array<std::string_view, ListEditorControls::MenuItems.size() + 1> list_menu_items = [] {
  // Copies the list editor's items in order and fills the one extra slot with RunFromRow, so the
  // run item is always last; the size is fixed at compile time from MenuItems.size() + 1.
  std::array<std::string_view, ListEditorControls::MenuItems.size() + 1> items{};
  for (size_t i = 0; i < ListEditorControls::MenuItems.size(); ++i) items[i] = ListEditorControls::MenuItems[i];
  items.back() = M::RunFromRow;
  return items;
}();
// The single menu, keyed by ListMenu; MainWindowHandlers handles its RunFromRow item.
constexpr std::array menus{MenuLayout{M::ListMenu, list_menu_items}};

// The keys of every Windows program: Delete deletes the selected row as the list's menu
// does, Ctrl + S saves as the button does.
constexpr int32_t delete_key = 0x2E;  // VK_DELETE
// Each entry pairs a key and its modifiers (0 for none) with what it triggers: Delete the list
// menu's delete item for ScriptList, Ctrl + S the scheme box's save button.
constexpr std::array shortcuts{
    ShortcutLayout{{delete_key, 0}, M::ScriptList, M::ListMenu, ListEditorControls::DeleteCode},
    ShortcutLayout{{'S', KeyEventModifiers::Ctrl}, {}, SchemeControls::SaveButton},
};

// The title passed here is the one shown in the caption.
constexpr FormLayout form{"MainWindow", {50, 50, 758, 630}, product_title, controls, menus, shortcuts};

}  // namespace

// Returns static constexpr data, valid for the whole life of the process.
const FormLayout& main_form() { return form; }
