#pragma once
// The one builder of windows from forms: a top-level window and every control of a
// FormLayout, each at its place (scaled by the display's DPI / 96), with its text and
// initial state; placed and scaled anew when the window's DPI changes. Controls of a
// group box are children of the window, at the group's origin plus their place, so
// that their notifications reach the window. Control ids: control_id(index). The window itself is what the form's own rules need (the
// banner, the radio groups, the typing filters); events go to Win32Form.
#include <windows.h>

#include <memory>
#include <string_view>
#include <vector>

#include "platform/form_layout.h"
#include "platform/rgb_image.h"
#include "platform/win32/form_menus.h"
#include "platform/win32/ui_fonts.h"
#include "platform/win32/window_thread.h"

// The window class of every form window, for finding them from other processes.
inline constexpr wchar_t form_window_class[] = L"KeyReplayForm";

class FormWindow {
 public:
  // Created hidden; `owner` keeps a dialog above its owner.
  FormWindow(const FormLayout& layout, HINSTANCE instance, HWND owner = nullptr);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  const FormLayout& layout() const { return layout_; }
  int dpi() const { return dpi_; }
  // Null once the window has been destroyed (closed).
  HWND handle() const { return window_; }
  // Null for timers, unknown names and once the window has gone.
  HWND control(std::string_view name) const;
  WindowThread& thread() const { return *thread_; }
  const FormMenus& menus() const { return menus_; }

  void show(int show_command);
  // A picture box's picture (see Form::set_picture); on the window's thread.
  void set_picture(std::string_view name, const RgbImage& picture);
  // Also where the focus goes back to when the window is activated again.
  void focus(std::string_view name);

  // The form's name of the control that `window` is or lies in (the edit field of a
  // combo box); empty for none.
  std::string_view name_of(HWND window) const;
  // The form window that `window` is, or null.
  static FormWindow* of(HWND window);
  // Tab and Shift + Tab: the focus goes to the next (or previous) enabled control that
  // takes it, in the table's order, as in a dialog built from a template; the windows'
  // stacking order serves the painting.
  void tab(bool backwards);
  // An arrow key on a radio button: the next (or previous) one of its group takes the
  // focus and is clicked. False when the focus is on no radio button.
  bool arrow_in_radio_group(bool backwards);

 private:
  static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void create_controls(HINSTANCE instance);
  HWND create_control(const ControlLayout& control, int index, HINSTANCE instance);
  Place window_place(const ControlLayout& control) const;
  // Places the control and sets its font, at the window's DPI.
  void fit_to_dpi(const ControlLayout& control, HWND window) const;
  void change_dpi(int dpi, const RECT& suggested);
  void stack_by_layer();
  void check_radio(int index);
  void draw_picture(int index, const DRAWITEMSTRUCT& item);
  void remember_focus();
  void restore_focus();
  LRESULT default_button() const;
  int index_of(HWND window) const;

  const FormLayout& layout_;
  int dpi_;
  std::unique_ptr<UiFonts> fonts_;
  FormMenus menus_;
  HWND window_ = nullptr;
  std::vector<HWND> controls_;  // by index; null for windowless controls
  std::vector<RgbImage> pictures_;  // by index; empty where the box draws the banner
  HWND focus_ = nullptr;        // the control that had the focus when the window was left
  std::unique_ptr<WindowThread> thread_;
};
