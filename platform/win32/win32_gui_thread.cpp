#include "platform/win32/win32_gui_thread.h"

namespace {

constexpr wchar_t class_name[] = L"KeyReplayGuiTasks";
constexpr UINT wake_message = WM_APP + 1;

}  // namespace

Win32GuiThread::Win32GuiThread() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = window_proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = class_name;
  RegisterClassExW(&wc);  // fails harmlessly when a second instance registers again
  window_ = CreateWindowExW(0, class_name, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, this);
}

Win32GuiThread::~Win32GuiThread() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    tasks_.clear();
  }
  if (window_) DestroyWindow(window_);
}

void Win32GuiThread::post(Task task) {
  bool wake;
  {
    std::lock_guard lock(mutex_);
    if (closed_ || !window_) return;
    tasks_.push_back(std::move(task));
    wake = tasks_.size() == 1;
  }
  // One wake-up per batch: the GUI thread drains the whole queue on it.
  if (wake) PostMessageW(window_, wake_message, 0, 0);
}

void Win32GuiThread::run_pending() {
  if (running_) return;
  running_ = true;
  for (;;) {
    Task task;
    {
      std::lock_guard lock(mutex_);
      if (tasks_.empty()) break;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
  running_ = false;
}

LRESULT CALLBACK Win32GuiThread::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  } else if (message == wake_message) {
    if (auto* self = reinterpret_cast<Win32GuiThread*>(GetWindowLongPtrW(window, GWLP_USERDATA))) self->run_pending();
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}
