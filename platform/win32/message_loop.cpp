#include "platform/win32/message_loop.h"

#include "platform/win32/dialog_keys.h"

// The window is destroyed inside the dispatch of one of its messages, so checking
// before each wait never waits for a message that cannot come.
void dispatch_until_closed(const FormWindow& window) {
  MSG message;
  while (window.handle() && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (handle_dialog_key(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}
