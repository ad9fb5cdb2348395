#include "platform/form_event_table.h"

FormEventTable::Key FormEventTable::key(Event event, std::string_view control) {
  return {event, std::string(control), {}};
}

void FormEventTable::set(Key key, Handler handler) { handlers_[std::move(key)] = std::move(handler); }

// A copy runs, so that a handler may replace itself, or raise its own event again,
// while it runs.
void FormEventTable::raise(const Key& key) const {
  auto it = handlers_.find(key);
  if (it == handlers_.end()) return;
  Handler handler = it->second;
  if (handler) handler();
}

void FormEventTable::on_click(std::string_view control, Handler handler) { set(key(Event::Click, control), std::move(handler)); }
void FormEventTable::on_timer(std::string_view control, Handler handler) { set(key(Event::Timer, control), std::move(handler)); }
void FormEventTable::on_double_click(std::string_view control, Handler handler) {
  set(key(Event::DoubleClick, control), std::move(handler));
}
void FormEventTable::on_right_button(std::string_view control, Handler handler) {
  set(key(Event::RightButton, control), std::move(handler));
}
void FormEventTable::on_menu_item(std::string_view menu, std::string_view item, Handler handler) {
  set({Event::MenuItem, std::string(menu), std::string(item)}, std::move(handler));
}
void FormEventTable::on_files_dropped(FilesHandler handler) { files_handler_ = std::move(handler); }
void FormEventTable::on_close(Handler handler) { set(key(Event::Close, {}), std::move(handler)); }
void FormEventTable::on_key_down(std::string_view control, KeyHandler handler) {
  key_handlers_[std::string(control)] = std::move(handler);
}

void FormEventTable::raise_click(std::string_view control) const { raise(key(Event::Click, control)); }
void FormEventTable::raise_timer(std::string_view control) const { raise(key(Event::Timer, control)); }
void FormEventTable::raise_double_click(std::string_view control) const { raise(key(Event::DoubleClick, control)); }
void FormEventTable::raise_right_button(std::string_view control) const { raise(key(Event::RightButton, control)); }
void FormEventTable::raise_menu_item(std::string_view menu, std::string_view item) const {
  raise({Event::MenuItem, std::string(menu), std::string(item)});
}
void FormEventTable::raise_close() const { raise(key(Event::Close, {})); }
void FormEventTable::raise_key_down(std::string_view control, KeyEvent event) const {
  auto it = key_handlers_.find(control);
  if (it == key_handlers_.end()) return;
  KeyHandler handler = it->second;
  if (handler) handler(event);
}
void FormEventTable::raise_files_dropped(const std::vector<std::string>& paths) const {
  FilesHandler handler = files_handler_;
  if (handler) handler(paths);
}
