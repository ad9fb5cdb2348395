#include "app/main_form.h"

#include <array>

namespace {

using K = ControlKind;
namespace S = ControlStyle;

constexpr std::string_view steps = "分组框2";
constexpr std::string_view mode = "分组框1";

constexpr std::array controls{
    ControlLayout{"图片框1", K::PictureBox, {0, -16, 800, 96}, ""},
    ControlLayout{"组合框2方案", K::ComboBox, {344, 87, 147, 20}, ""},
    ControlLayout{"按钮5保存本方案", K::Button, {501, 88, 86, 20}, "保存本方案"},
    ControlLayout{"按钮使用方案", K::Button, {599, 86, 65, 20}, "使用方案"},
    ControlLayout{"按钮删除方案", K::Button, {675, 86, 65, 20}, "删除方案"},
    ControlLayout{"超级列表框_代码框", K::ReportList, {339, 113, 401, 459}, ""},
    ControlLayout{"分组框2", K::GroupBox, {24, 93, 304, 280}, "操作步骤"},
    ControlLayout{"分组框1", K::GroupBox, {24, 384, 304, 176}, "执行方式"},

    ControlLayout{"透明标签10", K::Label, {16, 13, 216, 24}, "获取鼠标位置快捷键：Pause键", S::None, steps},
    ControlLayout{"透明标签5", K::Label, {18, 37, 67, 24}, "鼠标移动：", S::None, steps},
    ControlLayout{"编辑框_位置X", K::EditBox, {93, 37, 37, 20}, "", S::ReadOnly | S::Centered, steps},
    ControlLayout{"编辑框_位置Y", K::EditBox, {138, 37, 37, 20}, "", S::ReadOnly | S::Centered, steps},
    ControlLayout{"按钮_删除坐标", K::Button, {194, 37, 20, 20}, "×", S::None, steps},
    ControlLayout{"按钮_加入位置", K::Button, {218, 37, 34, 20}, "加入", S::None, steps},
    ControlLayout{"选择框单击", K::CheckBox, {256, 35, 46, 24}, "单击", S::Checked, steps},
    ControlLayout{"透明标签4", K::Label, {19, 68, 67, 24}, "鼠标按键：", S::None, steps},
    ControlLayout{"组合框2", K::DropDownList, {94, 72, 60, 20}, "左键|中键|右键", S::None, steps},
    ControlLayout{"组合框3", K::DropDownList, {155, 72, 60, 22}, "单击|双击|按下|放开", S::None, steps},
    ControlLayout{"按钮_加入鼠标", K::Button, {219, 72, 34, 20}, "加入", S::None, steps},
    ControlLayout{"透明标签2", K::Label, {18, 107, 67, 24}, "键盘按键：", S::None, steps},
    ControlLayout{"编辑框1", K::EditBox, {93, 108, 41, 20}, "", S::ReadOnly | S::Centered, steps},
    ControlLayout{"组合框1", K::DropDownList, {138, 108, 49, 22}, "单按|按住|松开", S::None, steps},
    ControlLayout{"按钮_删除按键", K::Button, {194, 107, 20, 20}, "×", S::None, steps},
    ControlLayout{"按钮_加入按键", K::Button, {218, 108, 34, 20}, "加入", S::None, steps},
    ControlLayout{"透明标签1", K::Label, {18, 142, 67, 24}, "等待时间：", S::None, steps},
    ControlLayout{"编辑框2", K::EditBox, {93, 143, 93, 20}, "200", S::Centered | S::DigitsOnly, steps},
    ControlLayout{"按钮_删除延迟", K::Button, {196, 143, 20, 20}, "×", S::None, steps},
    ControlLayout{"按钮_加入延迟", K::Button, {220, 143, 34, 20}, "加入", S::None, steps},
    ControlLayout{"透明标签3", K::Label, {18, 174, 67, 24}, "组合按键：", S::None, steps},
    ControlLayout{"编辑框3", K::EditBox, {93, 175, 93, 20}, "", S::ReadOnly | S::Centered, steps},
    ControlLayout{"按钮_删除组合", K::Button, {196, 175, 20, 20}, "×", S::None, steps},
    ControlLayout{"按钮_加入组合", K::Button, {220, 175, 34, 20}, "加入", S::None, steps},
    ControlLayout{"透明标签6", K::Label, {18, 202, 67, 24}, "输入文本：", S::None, steps},
    ControlLayout{"编辑框输入文本", K::EditBox, {93, 203, 93, 20}, "", S::None, steps},
    ControlLayout{"按钮_删除输入文本", K::Button, {196, 203, 20, 20}, "×", S::None, steps},
    ControlLayout{"按钮_输入文本加入", K::Button, {220, 203, 34, 20}, "加入", S::None, steps},
    ControlLayout{"选择框插入", K::CheckBox, {96, 232, 88, 20}, "插入模式", S::None, steps},

    ControlLayout{"透明标签7", K::Label, {52, 32, 32, 24}, "热键：", S::None, mode},
    ControlLayout{"按钮热键", K::Button, {91, 32, 108, 24}, "F4键", S::None, mode},
    ControlLayout{"单选框间隔", K::RadioButton, {55, 64, 80, 24}, "间隔", S::None, mode},
    ControlLayout{"编辑框间隔毫秒", K::EditBox, {103, 64, 56, 24}, "2000", S::Centered | S::IntegerEntry | S::Disabled, mode},
    ControlLayout{"透明标签8", K::Label, {167, 63, 96, 24}, "毫秒执行(循环)", S::None, mode},
    ControlLayout{"单选框执行次数", K::RadioButton, {55, 96, 80, 24}, "执行", S::Checked, mode},
    ControlLayout{"编辑框3次数", K::EditBox, {103, 96, 56, 24}, "1", S::Centered | S::IntegerEntry, mode},
    ControlLayout{"透明标签9", K::Label, {167, 96, 56, 24}, "次数", S::None, mode},
    ControlLayout{"按钮开始执行", K::Button, {79, 128, 112, 32}, "开始执行", S::None, mode},
    ControlLayout{"时钟", K::Timer, {224, 115, 40, 32}, "", S::None, mode},
};

constexpr std::array<std::string_view, 5> list_menu_items{"编辑代码", "删除代码", "上移", "下移", "全部删除"};
constexpr std::array menus{MenuLayout{MainControls::ListMenu, list_menu_items}};

constexpr FormLayout form{"MainWindow", {50, 50, 758, 630}, product_title, controls, menus};

}  // namespace

const FormLayout& main_form() { return form; }
