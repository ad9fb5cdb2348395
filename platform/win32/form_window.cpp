/*
 * Builds a top-level form from a layout: the constructor scales the outer place to the screen's
 * DPI, creates the window with `this` as creation data so window_proc can bind it, then creates
 * one child per layout control, keeping controls_ indexed like the layout's table. handle_message
 * supplies radio groups, picture drawing, control colours, dialog-like focus and DPI changes; tab
 * and arrow_in_radio_group serve the dialog key handling. WM_NCDESTROY nulls window_ and every
 * control handle.
 */
#include "platform/win32/form_window.h"

#include <commctrl.h>
#include <imm.h>

#include <string>

#include "platform/codepage.h"
#include "platform/control_id.h"
#include "platform/control_place.h"
#include "platform/dpi_scale.h"
#include "platform/win32/banner.h"
#include "platform/win32/combo_box.h"
#include "platform/win32/control_class.h"
#include "platform/win32/entry_filter.h"
#include "platform/win32/group_box.h"
#include "platform/win32/program_icon.h"
#include "platform/win32/window_text.h"

namespace {

int screen_dpi() {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : design_dpi;
}

// The program's icon at one of the system's icon sizes; none in a module without it.
HICON program_icon(HINSTANCE instance, int width_metric, int height_metric) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(PROGRAM_ICON), IMAGE_ICON,
                                       GetSystemMetrics(width_metric), GetSystemMetrics(height_metric), LR_SHARED));
}

void register_class(HINSTANCE instance, WNDPROC proc) {
  // The function-local static runs registration once per process, with the first caller's instance
  // and procedure; later forms reuse the class.
  static const ATOM atom = [&] {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = proc;
    cls.hInstance = instance;
    // The caption's and the taskbar's icon, and Alt + Tab's.
    cls.hIcon = program_icon(instance, SM_CXICON, SM_CYICON);
    cls.hIconSm = program_icon(instance, SM_CXSMICON, SM_CYSMICON);
    cls.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    cls.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    cls.lpszClassName = form_window_class;
    return RegisterClassExW(&cls);
  }();
  (void)atom;
}

bool is_combo(const ControlLayout& c) { return c.kind == ControlKind::ComboBox || c.kind == ControlKind::DropDownList; }

}  // namespace

FormWindow::FormWindow(const FormLayout& layout, HINSTANCE instance, HWND owner)
    : layout_(layout), dpi_(screen_dpi()), fonts_(std::make_unique<UiFonts>(dpi_)), menus_(layout.menus) {
  register_class(instance, window_proc);
  Place outer = scale_place(layout.place, dpi_);
  std::u16string caption = codepage::to_utf16(layout.caption);
  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  // WM_NCCREATE, sent during this call, stores `this` and sets window_, which is why window_ is
  // tested right after.
  CreateWindowExW(0, form_window_class, reinterpret_cast<const wchar_t*>(caption.c_str()), style, outer.x, outer.y,
                  outer.width, outer.height, owner, nullptr, instance, this);
  // A failed creation leaves a form with no window and no controls; control() then returns null.
  if (!window_) return;
  thread_ = std::make_unique<WindowThread>(window_);
  create_controls(instance);
}

FormWindow::~FormWindow() {
  if (window_) DestroyWindow(window_);
}

HWND FormWindow::control(std::string_view name) const {
  int index = control_index(layout_, name);
  // The window_ test also keeps an index out of an empty controls_ after a failed creation, or out
  // of handles nulled on destruction.
  return index >= 0 && window_ ? controls_[static_cast<size_t>(index)] : nullptr;
}

void FormWindow::show(int show_command) {
  ShowWindow(window_, show_command);
  UpdateWindow(window_);
}

void FormWindow::create_controls(HINSTANCE instance) {
  for (size_t i = 0; i < layout_.controls.size(); ++i)
    controls_.push_back(create_control(layout_.controls[i], static_cast<int>(i), instance));
  stack_by_layer();
}

// A combo box's window height includes its drop-down list.
Place FormWindow::window_place(const ControlLayout& c) const {
  Place place = control_client_place(layout_, c, dpi_);
  if (is_combo(c)) place.height += scale_length(combo_list_height, dpi_);
  return place;
}

void FormWindow::fit_to_dpi(const ControlLayout& c, HWND control) const {
  Place place = window_place(c);
  SetWindowPos(control, nullptr, place.x, place.y, place.width, place.height, SWP_NOZORDER | SWP_NOACTIVATE);
  // Fonts are sent here rather than at creation, so a DPI change re-sends them to every control.
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->text()), FALSE);
  // The closed field is fitted to the layout's height, which excludes the list room added by
  // window_place.
  if (is_combo(c)) fit_combo_box_height(control, control_client_place(layout_, c, dpi_).height);
}

HWND FormWindow::create_control(const ControlLayout& c, int index, HINSTANCE instance) {
  ControlClass cls = control_class(c);
  if (!cls.name) return nullptr;
  // Combo text is applied after creation: a drop-down list gets it as items, a combo box as its
  // edit text.
  std::u16string text = is_combo(c) ? std::u16string() : codepage::to_utf16(c.text);
  // Created at zero size for fit_to_dpi to place; the id encodes the layout index, which
  // WM_COMMAND and WM_DRAWITEM map back.
  HWND control = CreateWindowExW(cls.ex_style, cls.name, reinterpret_cast<const wchar_t*>(text.c_str()), cls.style,
                                 0, 0, 0, 0, window_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id(static_cast<size_t>(index)))),
                                 instance, nullptr);
  if (!control) return nullptr;
  switch (c.kind) {
    case ControlKind::DropDownList: fill_combo_box(control, c.text); break;
    case ControlKind::ComboBox: set_window_text(control, c.text); break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
      SendMessageW(control, BM_SETCHECK, (c.style & ControlStyle::Checked) ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case ControlKind::EditBox:
      apply_entry_filter(control, c.style);
      // Detaching the input method context makes the box receive plain key presses rather than
      // composed characters.
      if (c.style & ControlStyle::KeyCapture) ImmAssociateContext(control, nullptr);
      break;
    case ControlKind::GroupBox: fill_group_box_inside(control); break;
    case ControlKind::ReportList:
      SendMessageW(control, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER,
                   LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
      break;
    default: break;
  }
  fit_to_dpi(c, control);
  return control;
}

// The window moves to where the system suggests, and the controls and fonts are
// built anew at the new DPI, as at creation.
void FormWindow::change_dpi(int dpi, const RECT& suggested) {
  dpi_ = dpi;
  // The old fonts live until this function returns, after every control has been sent the new one.
  auto old_fonts = std::move(fonts_);
  fonts_ = std::make_unique<UiFonts>(dpi_);
  for (size_t i = 0; i < controls_.size(); ++i)
    if (controls_[i]) fit_to_dpi(layout_.controls[i], controls_[i]);
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(window_, nullptr, TRUE);
}

// Pushing each control to the bottom in turn, top layer first, leaves the layers
// stacked with the table's order kept inside each layer.
void FormWindow::stack_by_layer() {
  // E.g. a group box, a label and a button: the button is pushed to the bottom first, then the
  // label below it, then the group box lowest of all.
  for (int layer = 2; layer >= 0; --layer) {
    for (size_t i = 0; i < controls_.size(); ++i) {
      if (controls_[i] && paint_layer(layout_.controls[i].kind) == layer)
        SetWindowPos(controls_[i], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
}

// The buttons are plain BS_RADIOBUTTON, so the form checks the clicked one and clears every other
// radio button with the same parent.
void FormWindow::check_radio(int index) {
  const ControlLayout& clicked = layout_.controls[static_cast<size_t>(index)];
  for (size_t i = 0; i < layout_.controls.size(); ++i) {
    const ControlLayout& c = layout_.controls[i];
    if (c.kind != ControlKind::RadioButton || c.parent != clicked.parent) continue;
    SendMessageW(controls_[i], BM_SETCHECK, static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

FormWindow* FormWindow::of(HWND window) {
  wchar_t name[32] = {};
  // The class name test keeps another window's GWLP_USERDATA from being read as a form pointer.
  if (!GetClassNameW(window, name, static_cast<int>(std::size(name))) || lstrcmpW(name, form_window_class) != 0)
    return nullptr;
  return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The control that is `window` or holds it (the edit field of a combo box).
int FormWindow::index_of(HWND window) const {
  // Walks up the parent chain, stopping at the form, comparing each ancestor with every control;
  // -1 for a null window or one outside the controls.
  for (; window && window != window_; window = GetParent(window)) {
    for (size_t i = 0; i < controls_.size(); ++i)
      if (controls_[i] == window) return static_cast<int>(i);
  }
  return -1;
}

std::string_view FormWindow::name_of(HWND window) const {
  const int index = index_of(window);
  return index >= 0 ? layout_.controls[static_cast<size_t>(index)].name : std::string_view();
}

void FormWindow::tab(bool backwards) {
  const int count = static_cast<int>(controls_.size());
  if (count == 0) return;
  int at = index_of(GetFocus());
  // With no focused control the walk starts just outside the ends: forward from the last reaches
  // index 0, backward from 0 reaches the last.
  if (at < 0) at = backwards ? 0 : count - 1;
  for (int step = 1; step <= count; ++step) {
    // The double modulo keeps negative sums in range, e.g. at 0 going back 1 among 5 controls: (-1
    // % 5 + 5) % 5 = 4.
    HWND next = controls_[static_cast<size_t>(((at + (backwards ? -step : step)) % count + count) % count)];
    if (next && (GetWindowLongW(next, GWL_STYLE) & WS_TABSTOP) && IsWindowVisible(next) && IsWindowEnabled(next)) {
      // An edit box reached by Tab has its text selected, as in a dialog.
      if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageW(next, EM_SETSEL, 0, -1);
      SetFocus(next);
      return;
    }
  }
}

bool FormWindow::arrow_in_radio_group(bool backwards) {
  const int at = index_of(GetFocus());
  if (at < 0 || layout_.controls[static_cast<size_t>(at)].kind != ControlKind::RadioButton) return false;
  const int count = static_cast<int>(controls_.size());
  // The step stays below count, so the focused button is never re-clicked; with no enabled sibling
  // it still returns true, which swallows the arrow.
  for (int step = 1; step < count; ++step) {
    const auto i = static_cast<size_t>(((at + (backwards ? -step : step)) % count + count) % count);
    const ControlLayout& c = layout_.controls[i];
    if (c.kind != ControlKind::RadioButton || c.parent != layout_.controls[static_cast<size_t>(at)].parent) continue;
    if (!IsWindowEnabled(controls_[i])) continue;
    SetFocus(controls_[i]);
    // BM_CLICK makes the button send BN_CLICKED, which check_radio answers with the group's
    // checks.
    SendMessageW(controls_[i], BM_CLICK, 0, 0);
    return true;
  }
  return true;
}

// Also stored in focus_, so a focus given while the window is inactive is restored on activation.
void FormWindow::focus(std::string_view name) {
  if (HWND c = control(name)) {
    focus_ = c;
    SetFocus(c);
  }
}

void FormWindow::remember_focus() {
  HWND focus = GetFocus();
  if (focus && IsChild(window_, focus)) focus_ = focus;
}

void FormWindow::restore_focus() {
  HWND to = focus_;
  // A remembered control since destroyed, disabled or hidden is dropped, and tab(false) then picks
  // the first stop from the top.
  if (!to || !IsChild(window_, to) || !IsWindowEnabled(to) || !IsWindowVisible(to))
    to = nullptr;
  if (to) SetFocus(to);
  else tab(false);
}

// Only a push button with the focus is pressed by Enter; elsewhere Enter does nothing.
LRESULT FormWindow::default_button() const {
  HWND focus = GetFocus();
  if (!focus || !IsChild(window_, focus)) return 0;
  LRESULT code = SendMessageW(focus, WM_GETDLGCODE, 0, 0);
  if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) return 0;
  // The reply names the focused button's id as default, so the dialog manager presses that button
  // on Enter.
  return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
}

void FormWindow::set_picture(std::string_view name, const RgbImage& picture) {
  const int index = control_index(layout_, name);
  if (index < 0 || layout_.controls[static_cast<size_t>(index)].kind != ControlKind::PictureBox) return;
  // pictures_ grows on first use to the table's size, so it shares the layout's indices.
  if (pictures_.size() < layout_.controls.size()) pictures_.resize(layout_.controls.size());
  pictures_[static_cast<size_t>(index)] = picture;
  InvalidateRect(controls_[static_cast<size_t>(index)], nullptr, FALSE);
}

void FormWindow::draw_picture(int index, const DRAWITEMSTRUCT& item) {
  const RgbImage* picture = static_cast<size_t>(index) < pictures_.size() ? &pictures_[static_cast<size_t>(index)] : nullptr;
  if (picture && picture->width > 0 && picture->height > 0) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture->width;
    // A negative height makes the bitmap top-down, matching RgbImage's rows from the top.
    info.bmiHeader.biHeight = -picture->height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const RECT& r = item.rcItem;
    SetStretchBltMode(item.hDC, COLORONCOLOR);
    StretchDIBits(item.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, picture->width, picture->height,
                  picture->pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    return;
  }
  // The item rectangle is clipped to the form's client area in form coordinates and mapped back,
  // so the gradient and centred title fit the part actually shown.
  RECT in_window = item.rcItem;
  MapWindowPoints(item.hwndItem, window_, reinterpret_cast<POINT*>(&in_window), 2);
  RECT client, visible;
  GetClientRect(window_, &client);
  IntersectRect(&visible, &in_window, &client);
  MapWindowPoints(window_, item.hwndItem, reinterpret_cast<POINT*>(&visible), 2);
  draw_banner(item.hDC, visible, codepage::to_utf16(layout_.caption), fonts_->title());
}

LRESULT FormWindow::handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND: {
      // The low word is the control id, mapped back to a layout index; an id of no control gives
      // -1.
      int index = control_index(layout_, static_cast<int>(LOWORD(wparam)));
      if (index >= 0 && HIWORD(wparam) == BN_CLICKED && layout_.controls[static_cast<size_t>(index)].kind == ControlKind::RadioButton)
        check_radio(index);
      return 0;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      int index = control_index(layout_, static_cast<int>(item.CtlID));
      if (index >= 0 && layout_.controls[static_cast<size_t>(index)].kind == ControlKind::PictureBox) {
        draw_picture(index, item);
        return TRUE;
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      // Labels, check boxes, radio buttons and group boxes show the window's own face.
      int index = control_index(layout_, GetDlgCtrlID(reinterpret_cast<HWND>(lparam)));
      // Edit boxes, read-only ones included, keep the system's default colours.
      if (index < 0 || layout_.controls[static_cast<size_t>(index)].kind == ControlKind::EditBox) break;
      SetBkColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    // As a dialog does: the focus goes back to the control that had it when the
    // window was left, or to the first that takes it; Enter presses the focused button.
    case WM_ACTIVATE:
      // Leaving saves the focus; on activation a focus already inside the form is kept by
      // returning 0, otherwise DefWindowProc focuses the form and WM_SETFOCUS restores the saved
      // control.
      if (LOWORD(wparam) == WA_INACTIVE) remember_focus();
      else if (HWND focus = GetFocus(); focus && IsChild(window_, focus)) return 0;  // given before
      break;
    case WM_SETFOCUS:
      restore_focus();
      return 0;
    case DM_GETDEFID: return default_button();
    case WM_DPICHANGED:
      change_dpi(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_NCDESTROY:
      // Nulling the handles makes control() return null from here on.
      window_ = nullptr;
      for (HWND& control : controls_) control = nullptr;
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK FormWindow::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    // The creation data carries the constructing FormWindow; window_ is set here, before
    // CreateWindowExW returns, so messages sent during creation already reach the object.
    auto* self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE find no object and get default handling.
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  // The pointer is cleared before the last message is handled, so of() returns null for the dying
  // window.
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return self->handle_message(window, message, wparam, lparam);
}
