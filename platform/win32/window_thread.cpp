/*
 * Runs work on a window's own thread. Each call registers the work's address, sends a private
 * message carrying it, and unregisters after SendMessage returns. The subclass procedure runs the
 * work only if its address is still registered.
 */
#include "platform/win32/window_thread.h"

#include <commctrl.h>

namespace {
constexpr UINT call_message = WM_APP + 0x100;
constexpr UINT_PTR subclass_id = 0x5754;  // "WT"
}  // namespace

WindowThread::WindowThread(HWND window) : window_(window), thread_id_(GetWindowThreadProcessId(window, nullptr)) {
  SetWindowSubclass(window_, subclass_proc, subclass_id, reinterpret_cast<DWORD_PTR>(this));
}

WindowThread::~WindowThread() {
  if (IsWindow(window_)) RemoveWindowSubclass(window_, subclass_proc, subclass_id);
}

void WindowThread::call(const std::function<void()>& work) {
  if (GetCurrentThreadId() == thread_id_) {
    work();
    return;
  }
  {
    std::lock_guard lock(mutex_);
    // The work is registered before the send so that run accepts it.
    calls_.insert(&work);
  }
  SendMessageW(window_, call_message, 0, reinterpret_cast<LPARAM>(&work));
  std::lock_guard lock(mutex_);
  // The entry is removed even when the window no longer exists and nothing ran, so no stale
  // address is left behind.
  calls_.erase(&work);
}

void WindowThread::run(LPARAM work) {
  auto* function = reinterpret_cast<const std::function<void()>*>(work);
  {
    std::lock_guard lock(mutex_);
    // Erasing here both rejects addresses that call never registered and leaves call's own erase
    // with nothing to remove.
    if (calls_.erase(function) == 0) return;
  }
  (*function)();
}

LRESULT CALLBACK WindowThread::subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                             DWORD_PTR self) {
  if (message == call_message) {
    reinterpret_cast<WindowThread*>(self)->run(lparam);
    return 0;
  }
  // The subclass is removed while the window is being destroyed, before the object loses its
  // window.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, subclass_proc, subclass_id);
  return DefSubclassProc(window, message, wparam, lparam);
}
