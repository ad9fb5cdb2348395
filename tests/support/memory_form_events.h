/*
 * Stores each handler in a map keyed by control name, or by menu and item joined with '/'. A later
 * registration replaces the earlier one for the same key. The raising methods look a key up and
 * call its handler at once, on the test's own thread. Files-dropped and close each keep a single
 * handler.
 */
#pragma once
// Records the handlers registered on a form so that native tests can raise events.
#include <map>
#include <string>

#include "platform/form_events.h"

class MemoryFormEvents : public FormEvents {
 public:
  void on_click(std::string_view control, Handler handler) override { clicks_[std::string(control)] = std::move(handler); }
  void on_key_down(std::string_view control, KeyHandler handler) override {
    keys_[std::string(control)] = std::move(handler);
  }
  void on_timer(std::string_view control, Handler handler) override { timers_[std::string(control)] = std::move(handler); }
  void on_double_click(std::string_view control, Handler handler) override {
    double_clicks_[std::string(control)] = std::move(handler);
  }
  void on_right_button(std::string_view control, Handler handler) override {
    right_buttons_[std::string(control)] = std::move(handler);
  }
  void on_menu_item(std::string_view menu, std::string_view item, Handler handler) override {
    // on_menu_item("File", "Save") stores under "File/Save", the key that choose("File", "Save")
    // builds.
    menu_items_[std::string(menu) + "/" + std::string(item)] = std::move(handler);
  }
  void on_files_dropped(FilesHandler handler) override { files_dropped_ = std::move(handler); }
  void on_close(Handler handler) override { close_ = std::move(handler); }

  // Raising an event nobody registered for throws, so a test cannot pass by accident.
  void click(std::string_view control) { raise(clicks_, std::string(control)); }
  // map::at throws for a control without a key handler, as raise does for the others.
  void key_down(std::string_view control, KeyEvent event) { keys_.at(std::string(control))(event); }
  void tick(std::string_view control) { raise(timers_, std::string(control)); }
  void double_click(std::string_view control) { raise(double_clicks_, std::string(control)); }
  void right_button(std::string_view control) { raise(right_buttons_, std::string(control)); }
  void choose(std::string_view menu, std::string_view item) {
    raise(menu_items_, std::string(menu) + "/" + std::string(item));
  }
  // The user drops files on the window.
  void drop(const std::vector<std::string>& paths) { files_dropped_(paths); }
  // The user closes the window.
  void close() { close_(); }

 private:
  // map::at throws std::out_of_range for a key that was never registered.
  static void raise(const std::map<std::string, Handler>& handlers, const std::string& key) { handlers.at(key)(); }

  std::map<std::string, Handler> clicks_, timers_, double_clicks_, right_buttons_, menu_items_;
  std::map<std::string, KeyHandler> keys_;
  // An empty std::function throws std::bad_function_call when called, so drop and close also fail
  // when nothing was registered.
  FilesHandler files_dropped_;
  Handler close_;
};
