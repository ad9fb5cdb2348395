#include "platform/win32/control_class.h"

#include <commctrl.h>

namespace {

// A box that takes every key, Tab included, as the key to show is no stop for Tab:
// the focus could never leave it by the keyboard. A click enters it.
DWORD edit_style(unsigned style) {
  DWORD s = (style & ControlStyle::KeyCapture) ? 0 : WS_TABSTOP;
  if (style & ControlStyle::Multiline) s |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
  else s |= ES_AUTOHSCROLL;
  if (style & ControlStyle::Centered) s |= ES_CENTER;
  if (style & ControlStyle::ReadOnly) s |= ES_READONLY;
  return s;
}

ControlClass by_kind(const ControlLayout& c) {
  switch (c.kind) {
    case ControlKind::PictureBox: return {L"Static", SS_OWNERDRAW, 0};
    case ControlKind::ComboBox: return {L"ComboBox", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::DropDownList: return {L"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::Button: return {L"Button", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::ReportList:
      return {WC_LISTVIEWW, LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::GroupBox: return {L"Button", BS_GROUPBOX, 0};
    case ControlKind::Label: return {L"Static", SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE, 0};
    case ControlKind::EditBox: return {L"Edit", edit_style(c.style), WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox: return {L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    // Checked by the form window itself: the group is the radio buttons of one group box.
    case ControlKind::RadioButton: return {L"Button", BS_RADIOBUTTON | WS_TABSTOP, 0};
    case ControlKind::Timer: break;
  }
  return {nullptr, 0, 0};
}

}  // namespace

ControlClass control_class(const ControlLayout& control) {
  ControlClass cls = by_kind(control);
  cls.style |= WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  if (control.style & ControlStyle::Disabled) cls.style |= WS_DISABLED;
  return cls;
}

int paint_layer(ControlKind kind) {
  switch (kind) {
    case ControlKind::GroupBox: return 0;
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::PictureBox: return 1;
    default: return 2;
  }
}
