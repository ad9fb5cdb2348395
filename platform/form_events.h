#pragma once
// The events of a form's controls, by control name. The Win32 layer raises them on
// the GUI thread; native tests raise them by hand.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_event.h"

class FormEvents {
 public:
  using Handler = std::function<void()>;
  using KeyHandler = std::function<void(KeyEvent)>;
  using FilesHandler = std::function<void(const std::vector<std::string>& paths)>;

  virtual ~FormEvents() = default;

  // Buttons, check boxes and radio buttons.
  virtual void on_click(std::string_view control, Handler handler) = 0;
  // Edit boxes: a key (also with Alt) went down; the key then goes on to the box.
  virtual void on_key_down(std::string_view control, KeyHandler handler) = 0;
  // Timer controls: one tick.
  virtual void on_timer(std::string_view control, Handler handler) = 0;
  // Report lists.
  virtual void on_double_click(std::string_view control, Handler handler) = 0;
  virtual void on_right_button(std::string_view control, Handler handler) = 0;
  // Items of a pop-up menu of the form, by the item's text.
  virtual void on_menu_item(std::string_view menu, std::string_view item, Handler handler) = 0;
  // The window: files were dropped on it (from Explorer), their full paths in the
  // program's text in the order given. A window takes dropped files once this is set.
  virtual void on_files_dropped(FilesHandler handler) = 0;
  // The window itself is being closed (close box, Alt+F4); it goes once the handler
  // has run.
  virtual void on_close(Handler handler) = 0;
};
