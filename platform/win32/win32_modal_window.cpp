#include "platform/win32/win32_modal_window.h"

#include "platform/win32/form_window.h"
#include "platform/win32/message_loop.h"
#include "platform/win32/win32_form.h"

void Win32ModalWindow::run(const FormLayout& layout, const Wiring& wire) {
  FormWindow window(layout, instance_, owner_);
  if (!window.handle()) return;
  Win32Form form(window);
  // The owner takes input again before the window goes, so that the system gives it
  // the activation back rather than to another program.
  auto give_back = [this] {
    if (owner_) EnableWindow(owner_, TRUE);
  };
  form.on_close(give_back);
  wire(form, form, [&window, give_back] {
    give_back();
    if (HWND handle = window.handle()) DestroyWindow(handle);
  });
  if (owner_) EnableWindow(owner_, FALSE);
  window.show(SW_SHOWNORMAL);
  SetForegroundWindow(window.handle());
  dispatch_until_closed(window);
  give_back();
}
