#pragma once
// A form as data: the window and a table of its controls, built by one generic
// builder (Win32) or mirrored in memory (tests).
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/key_event.h"

enum class ControlKind {
  PictureBox,
  ComboBox,      // editable drop-down
  DropDownList,  // items in `text`, separated by "|"; the first is selected
  Button,
  ReportList,
  GroupBox,
  Label,
  EditBox,
  CheckBox,
  RadioButton,
  Timer,  // not visible; `place` is only where the form designer kept it
};

namespace ControlStyle {
inline constexpr unsigned None = 0;
inline constexpr unsigned ReadOnly = 1u << 0;
inline constexpr unsigned Centered = 1u << 1;
inline constexpr unsigned IntegerEntry = 1u << 2;  // digits and "-" only; rewritten on focus loss
inline constexpr unsigned DigitsOnly = 1u << 3;    // typing limited to digits and "-"
inline constexpr unsigned Checked = 1u << 4;
inline constexpr unsigned Disabled = 1u << 5;
inline constexpr unsigned Multiline = 1u << 6;  // Enter makes a new line, no scroll bars
// The box shows the keys pressed in it: no input method, which would take the keys
// for its composition and hand on only VK_PROCESSKEY.
inline constexpr unsigned KeyCapture = 1u << 7;
}  // namespace ControlStyle

struct Place {
  int32_t x, y, width, height;
  bool operator==(const Place&) const = default;
};

struct ControlLayout {
  std::string_view name;
  ControlKind kind;
  Place place;  // relative to the client area, or to `parent`'s group box
  std::string_view text;
  unsigned style = ControlStyle::None;
  std::string_view parent = {};
};

// A pop-up menu of the form; its name is never shown.
struct MenuLayout {
  std::string_view name;
  std::span<const std::string_view> items;
};

// A key that does what a click on a button, or an item of a pop-up menu, does, as a
// menu's accelerator does (see form_shortcuts.h).
struct ShortcutLayout {
  KeyEvent key;              // the virtual key, with exactly these modifiers held
  std::string_view focus;    // the control that must have the focus; empty: any
  std::string_view control;  // the button, or the menu
  std::string_view item = {};  // the menu's item; empty for a button
};

struct FormLayout {
  std::string_view name;
  Place place;  // outer window rectangle on the screen
  std::string_view caption;
  std::span<const ControlLayout> controls;
  std::span<const MenuLayout> menus = {};
  std::span<const ShortcutLayout> shortcuts = {};

  const ControlLayout* find(std::string_view control) const {
    for (const ControlLayout& c : controls)
      if (c.name == control) return &c;
    return nullptr;
  }
};
