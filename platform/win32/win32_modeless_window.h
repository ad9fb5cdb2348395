#pragma once
// A modeless window built from a form with the one form builder, owned by another
// window so that it stays above it. Its messages are dispatched by the owner's
// message loop like any other window's.
#include <windows.h>

#include <memory>

#include "platform/form_layout.h"
#include "platform/modeless_window.h"
#include "platform/win32/form_window.h"
#include "platform/win32/win32_form.h"

class Win32ModelessWindow : public ModelessWindow {
 public:
  // On the GUI thread; `layout` must outlive this object.
  Win32ModelessWindow(const FormLayout& layout, HINSTANCE instance, HWND owner);
  ~Win32ModelessWindow() override;
  Win32ModelessWindow(const Win32ModelessWindow&) = delete;
  Win32ModelessWindow& operator=(const Win32ModelessWindow&) = delete;

  Form& open(const Wiring& wire) override;
  void close() override;

  // Null while closed.
  HWND handle() const;

 private:
  struct Built {
    Built(const FormLayout& layout, HINSTANCE instance, HWND owner) : window(layout, instance, owner), form(window) {}
    FormWindow window;
    Win32Form form;
  };

  const FormLayout& layout_;
  HINSTANCE instance_;
  HWND owner_;
  // Kept after the window has closed, whether by close() inside one of its handlers
  // or by the close box, and replaced by the next open.
  std::unique_ptr<Built> built_;
};
