#include "platform/win32/win32_modeless_window.h"

Win32ModelessWindow::Win32ModelessWindow(const FormLayout& layout, HINSTANCE instance, HWND owner)
    : layout_(layout), instance_(instance), owner_(owner) {}

Win32ModelessWindow::~Win32ModelessWindow() = default;

HWND Win32ModelessWindow::handle() const { return built_ ? built_->window.handle() : nullptr; }

Form& Win32ModelessWindow::open(const Wiring& wire) {
  if (!handle()) {
    built_.reset();
    built_ = std::make_unique<Built>(layout_, instance_, owner_);
    wire(built_->form, built_->form);
  }
  built_->window.show(SW_SHOWNORMAL);
  SetForegroundWindow(built_->window.handle());
  return built_->form;
}

// The form and its handlers outlive the window until the next open, so a handler
// that closes the window returns into live objects.
void Win32ModelessWindow::close() {
  if (HWND window = handle()) DestroyWindow(window);
}
