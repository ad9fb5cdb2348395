#pragma once
// The names the list editor works on: the main window's script list and its pop-up
// menu with the menu's items, which the main window's form lays out.
#include <array>
#include <string_view>

namespace ListEditorControls {
inline constexpr std::string_view List = "超级列表框_代码框";
inline constexpr std::string_view Menu = " 删除菜单 ";
inline constexpr std::string_view EditCode = "编辑代码";
inline constexpr std::string_view DeleteCode = "删除代码";
inline constexpr std::string_view MoveUp = "上移";
inline constexpr std::string_view MoveDown = "下移";
inline constexpr std::string_view DeleteAll = "全部删除";
// In the order the menu shows them.
inline constexpr std::array<std::string_view, 5> MenuItems{EditCode, DeleteCode, MoveUp, MoveDown, DeleteAll};
}  // namespace ListEditorControls
