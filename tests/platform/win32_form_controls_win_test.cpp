// Win32Form::controls_of_kind on a real window: the edit boxes and check boxes found
// among its child windows, named through their ids, in the order of creation.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "platform/win32/form_window.h"
#include "platform/win32/win32_form.h"

namespace {

using Names = std::vector<std::string>;

// Each entry gives a name, kind, rectangle, text, optional style and, for controls inside the
// group box, that group's name. The combo box holds an Edit of its own and some boxes sit inside
// the group, so the search must skip that Edit yet still find boxes that are not direct children
// of the form.
constexpr ControlLayout controls[] = {
    {"选择框在前", ControlKind::CheckBox, {10, 10, 120, 20}, "在前", ControlStyle::Checked},
    {"编辑框1", ControlKind::EditBox, {10, 40, 120, 20}, "一"},
    {"组合框可编辑", ControlKind::ComboBox, {10, 70, 120, 200}, "甲|乙"},  // holds an Edit of its own
    {"分组框", ControlKind::GroupBox, {150, 10, 200, 150}, "分组"},
    {"编辑框组内", ControlKind::EditBox, {10, 20, 120, 20}, "二", ControlStyle::None, "分组框"},
    {"选择框组内", ControlKind::CheckBox, {10, 50, 120, 20}, "组内", ControlStyle::None, "分组框"},
    {"单选框", ControlKind::RadioButton, {10, 80, 120, 20}, "单选", ControlStyle::None, "分组框"},
    {"按钮", ControlKind::Button, {10, 100, 60, 24}, "确定"},
    {"编辑框只读多行", ControlKind::EditBox, {10, 130, 120, 60}, "三", ControlStyle::ReadOnly | ControlStyle::Multiline},
    {"标签", ControlKind::Label, {10, 200, 120, 20}, "标签"},
    {"时钟", ControlKind::Timer, {10, 230, 20, 20}, ""},
    {"下拉列表", ControlKind::DropDownList, {10, 250, 120, 200}, "a|b"},
    {"选择框在后", ControlKind::CheckBox, {10, 280, 120, 20}, "在后"},
};
constexpr FormLayout layout{"控件窗口", {100, 100, 400, 360}, "控件", controls};

TEST(Win32FormControls, EditAndCheckBoxesOfARealWindowInCreationOrder) {
  FormWindow window(layout, GetModuleHandleW(nullptr));
  Win32Form form(window);
  // All three edit boxes and all three check boxes come back in table order, the group's members
  // and the read-only multiline box included; a timer gives an empty list.
  EXPECT_EQ(form.controls_of_kind(ControlKind::EditBox), (Names{"编辑框1", "编辑框组内", "编辑框只读多行"}));
  EXPECT_EQ(form.controls_of_kind(ControlKind::CheckBox), (Names{"选择框在前", "选择框组内", "选择框在后"}));
  EXPECT_EQ(form.controls_of_kind(ControlKind::Timer), Names{});
}

TEST(Win32FormControls, AControlTurnedIntoAnotherKindIsNoLongerCounted) {
  FormWindow window(layout, GetModuleHandleW(nullptr));
  Win32Form form(window);
  // The enumeration looks at the windows, not at the table.
  HWND box = window.control("选择框在后");
  // Turns the last check box into a push button while its table entry still says CheckBox, so only
  // the window's style can exclude it.
  SetWindowLongPtrW(box, GWL_STYLE, (GetWindowLongPtrW(box, GWL_STYLE) & ~BS_TYPEMASK) | BS_PUSHBUTTON);
  // The destroyed edit box has no window left, so it drops out of the edit boxes found.
  DestroyWindow(window.control("编辑框1"));
  EXPECT_EQ(form.controls_of_kind(ControlKind::CheckBox), (Names{"选择框在前", "选择框组内"}));
  EXPECT_EQ(form.controls_of_kind(ControlKind::EditBox), (Names{"编辑框组内", "编辑框只读多行"}));
}

}  // namespace
