#pragma once
// The handlers registered on a form, for a GUI layer to raise. Handlers are registered
// on the GUI thread; raising an event nobody registered for does nothing.
#include <map>
#include <string>
#include <tuple>

#include "platform/form_events.h"

class FormEventTable : public FormEvents {
 public:
  void on_click(std::string_view control, Handler handler) override;
  void on_key_down(std::string_view control, KeyHandler handler) override;
  void on_timer(std::string_view control, Handler handler) override;
  void on_double_click(std::string_view control, Handler handler) override;
  void on_right_button(std::string_view control, Handler handler) override;
  void on_menu_item(std::string_view menu, std::string_view item, Handler handler) override;
  void on_files_dropped(FilesHandler handler) override;
  void on_close(Handler handler) override;

  void raise_click(std::string_view control) const;
  void raise_key_down(std::string_view control, KeyEvent event) const;
  void raise_timer(std::string_view control) const;
  void raise_double_click(std::string_view control) const;
  void raise_right_button(std::string_view control) const;
  void raise_menu_item(std::string_view menu, std::string_view item) const;
  void raise_files_dropped(const std::vector<std::string>& paths) const;
  void raise_close() const;

 private:
  enum class Event { Click, Timer, DoubleClick, RightButton, MenuItem, Close };
  // The event and the control's name, or the menu's and the item's names; no name
  // for the window's own events.
  using Key = std::tuple<Event, std::string, std::string>;

  void set(Key key, Handler handler);
  void raise(const Key& key) const;
  static Key key(Event event, std::string_view control);

  std::map<Key, Handler> handlers_;
  std::map<std::string, KeyHandler, std::less<>> key_handlers_;
  FilesHandler files_handler_;
};
