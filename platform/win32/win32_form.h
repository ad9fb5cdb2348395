#pragma once
// Form and FormEvents for a built FormWindow, controls reached by their names.
//
// Threads: every Form call may come from any thread. A call made off the window's
// thread runs on it through WindowThread::call (a SendMessage of a private message
// carrying the work), so that a run thread can set the start button's caption or
// the timer's period; the caller waits for it. Handlers are registered on the
// window's thread and always run there.
//
// Events: on_click for BN_CLICKED of buttons, check boxes and radio buttons (after
// the radio group has been updated), except a button's click that was made before
// its caption last changed: taken late, because the thread was busy, it would mean
// what the new caption says rather than what the person clicked; on_timer for WM_TIMER of a timer control;
// on_double_click and on_right_button for NM_DBLCLK and NM_RCLICK (or LVN_BEGINRDRAG)
// of a report list, which come after the list has selected the row under the
// cursor; on_key_down for WM_KEYDOWN and WM_SYSKEYDOWN of edit boxes, after which the
// key goes on to the box (so Alt+F4 still closes the window); on_menu_item for the
// item picked in popup_menu; on_close for WM_CLOSE, before the window is destroyed.
// A shortcut of the form (the accelerator's WM_COMMAND that handle_dialog_key sends)
// raises its menu item, or its button's click when the button is enabled.
// on_files_dropped makes the window take dropped files (also from Explorer when the
// program runs as administrator) and raises for WM_DROPFILES.
#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/form_event_table.h"
#include "platform/timer_period.h"
#include "platform/win32/form_window.h"

class Win32Form : public Form, public FormEventTable {
 public:
  // On the window's thread; the window must outlive this object.
  explicit Win32Form(FormWindow& window);
  ~Win32Form() override;
  Win32Form(const Win32Form&) = delete;
  Win32Form& operator=(const Win32Form&) = delete;

  std::string text(std::string_view control) const override;
  std::u16string wide_text(std::string_view control) const override;
  void set_text(std::string_view control, std::string_view text) override;
  bool checked(std::string_view control) const override;
  void set_checked(std::string_view control, bool checked) override;
  bool enabled(std::string_view control) const override;
  void set_enabled(std::string_view control, bool enabled) override;
  int selected_index(std::string_view control) const override;
  void select_index(std::string_view control, int index) override;
  std::string selected_text(std::string_view control) const override;
  void set_items(std::string_view control, const std::vector<std::string>& items) override;
  void focus(std::string_view control) override;
  void select_all_text(std::string_view control) override;
  // Enumerates the window's child windows: class Edit for edit boxes, check box
  // buttons for check boxes.
  std::vector<std::string> controls_of_kind(ControlKind kind) const override;
  void set_timer_period(std::string_view control, int32_t period_ms) override;
  int32_t timer_period(std::string_view control) const override;
  void set_picture(std::string_view control, const RgbImage& picture) override;
  void on_files_dropped(FilesHandler handler) override;

  // Shows one of the form's pop-up menus with its top-left corner at a screen point;
  // returns once the user has picked an item (either mouse button), whose
  // on_menu_item handler has then run, or dismissed the menu.
  void popup_menu(std::string_view menu, int x, int y);

 private:
  template <class Work>
  auto on_window_thread(Work work) const;
  HWND control(std::string_view name) const { return window_.control(name); }
  TimerPeriod* timer(std::string_view name);

  static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                      DWORD_PTR self);
  static LRESULT CALLBACK edit_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                    DWORD_PTR self);
  const ControlLayout* layout_of(int id) const;
  void on_command(WPARAM wparam, LPARAM lparam);
  void on_shortcut(int index);
  void on_notify(const NMHDR& header);
  void on_timer_message(WPARAM id);
  void on_edit_key(HWND edit, WPARAM virtual_key);
  void on_drop(HDROP drop);

  // Whether the click being handled was made before the button's caption changed.
  bool clicked_before_caption_changed(size_t index) const;

  FormWindow& window_;
  std::vector<TimerPeriod> timers_;  // by control index; used for timer controls only
  // By control index: the message time (tick count) at which a button's caption last
  // changed, for buttons whose caption has changed.
  std::vector<std::optional<DWORD>> caption_changed_;
};
