#include "platform/win32/win32_detached_threads.h"

#include <memory>

// The thread owns its work and touches nothing of this object, which may be gone by
// the time the work's last destructor has run.
DWORD WINAPI Win32DetachedThreads::thread_main(void* work) {
  std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(work));
  (*owned)();
  return 0;
}

bool Win32DetachedThreads::start(std::function<void()> work) {
  auto owned = std::make_unique<std::function<void()>>(std::move(work));
  forget_ended();
  HANDLE thread = CreateThread(nullptr, 0, thread_main, owned.get(), 0, nullptr);
  if (!thread) return false;
  owned.release();
  threads_.push_back(thread);
  return true;
}

void Win32DetachedThreads::forget_ended() {
  std::erase_if(threads_, [](HANDLE thread) {
    if (WaitForSingleObject(thread, 0) != WAIT_OBJECT_0) return false;
    CloseHandle(thread);
    return true;
  });
}

void Win32DetachedThreads::wait_for_all() {
  for (;;) {
    forget_ended();
    if (threads_.empty()) return;
    HANDLE thread = threads_.front();
    if (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
      MSG message;
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
  }
}

Win32DetachedThreads::~Win32DetachedThreads() {
  wait_for_all();
}
