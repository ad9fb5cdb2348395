#include "app/more_steps_form.h"

#include <array>

namespace {

using K = ControlKind;
namespace S = ControlStyle;
namespace M = MoreStepsControls;

constexpr unsigned number_box = S::Centered | S::IntegerEntry;

constexpr std::array controls{
    ControlLayout{M::SampleGroup, K::GroupBox, {8, 8, 404, 150}, "取样"},
    ControlLayout{"标签取样说明", K::Label, {12, 20, 240, 20}, "指向屏幕上的目标，按 F8 取样", S::None, M::SampleGroup},
    ControlLayout{"标签取样位置", K::Label, {12, 50, 70, 20}, "位置：", S::None, M::SampleGroup},
    ControlLayout{M::XBox, K::EditBox, {86, 48, 50, 20}, "", S::ReadOnly | S::Centered, M::SampleGroup},
    ControlLayout{M::YBox, K::EditBox, {140, 48, 50, 20}, "", S::ReadOnly | S::Centered, M::SampleGroup},
    ControlLayout{"标签取样颜色", K::Label, {12, 80, 70, 20}, "颜色：", S::None, M::SampleGroup},
    ControlLayout{M::Swatch, K::PictureBox, {86, 78, 20, 20}, "", S::None, M::SampleGroup},
    ControlLayout{M::ColourBox, K::EditBox, {112, 78, 78, 20}, "", S::ReadOnly | S::Centered, M::SampleGroup},
    ControlLayout{"标签图片大小", K::Label, {12, 110, 70, 20}, "图片大小：", S::None, M::SampleGroup},
    ControlLayout{M::SizeList, K::DropDownList, {86, 108, 104, 22}, M::SizeItems, S::None, M::SampleGroup},
    ControlLayout{M::Enlarged, K::PictureBox, {262, 14, 128, 128}, "", S::None, M::SampleGroup},

    ControlLayout{M::ColourGroup, K::GroupBox, {8, 166, 198, 112}, "等待颜色"},
    ControlLayout{"标签颜色容差", K::Label, {12, 24, 80, 20}, "容差：", S::None, M::ColourGroup},
    ControlLayout{M::ColourToleranceBox, K::EditBox, {96, 22, 90, 20}, "10", number_box, M::ColourGroup},
    ControlLayout{"标签颜色超时", K::Label, {12, 52, 80, 20}, "超时(毫秒)：", S::None, M::ColourGroup},
    ControlLayout{M::ColourTimeoutBox, K::EditBox, {96, 50, 90, 20}, "10000", number_box, M::ColourGroup},
    ControlLayout{M::AddColourWaitButton, K::Button, {96, 80, 60, 22}, "加入", S::None, M::ColourGroup},

    ControlLayout{M::ImageGroup, K::GroupBox, {214, 166, 198, 112}, "查找图片"},
    ControlLayout{"标签图片容差", K::Label, {12, 24, 80, 20}, "容差：", S::None, M::ImageGroup},
    ControlLayout{M::ImageToleranceBox, K::EditBox, {96, 22, 90, 20}, "16", number_box, M::ImageGroup},
    ControlLayout{"标签图片超时", K::Label, {12, 52, 80, 20}, "超时(毫秒)：", S::None, M::ImageGroup},
    ControlLayout{M::ImageTimeoutBox, K::EditBox, {96, 50, 90, 20}, "10000", number_box, M::ImageGroup},
    ControlLayout{M::AddImageSearchButton, K::Button, {96, 80, 60, 22}, "加入", S::None, M::ImageGroup},

    ControlLayout{M::WindowGroup, K::GroupBox, {8, 286, 404, 84}, "等待窗口"},
    ControlLayout{"标签窗口标题", K::Label, {12, 24, 80, 20}, "窗口标题：", S::None, M::WindowGroup},
    ControlLayout{M::TitleBox, K::EditBox, {96, 22, 294, 20}, "", S::None, M::WindowGroup},
    ControlLayout{"标签窗口超时", K::Label, {12, 52, 80, 20}, "超时(毫秒)：", S::None, M::WindowGroup},
    ControlLayout{M::WindowTimeoutBox, K::EditBox, {96, 50, 90, 20}, "10000", number_box, M::WindowGroup},
    ControlLayout{M::AddWindowWaitButton, K::Button, {200, 49, 60, 22}, "加入", S::None, M::WindowGroup},

    ControlLayout{M::SampleClock, K::Timer, {0, 0, 0, 0}, ""},
};

// Beside the main window's step editor, leaving the list in view.
constexpr FormLayout form{"MoreStepsDialog", {80, 140, 436, 418}, "更多步骤", controls};

}  // namespace

const FormLayout& more_steps_form() { return form; }
