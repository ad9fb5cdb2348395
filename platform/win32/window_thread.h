#pragma once
// Runs work on the thread that owns a window and waits for it. Form calls made on
// another thread (a run started by a hotkey) reach the controls this way: call()
// sends a private message to the window, whose thread runs the work inside that
// SendMessage; on the window's own thread the work runs at once. The window's
// thread must therefore never block waiting for a thread that calls.
// Only work handed in through call() runs: a stray message from another process
// with the same number runs nothing.
#include <windows.h>

#include <functional>
#include <mutex>
#include <set>

class WindowThread {
 public:
  // On the window's thread.
  explicit WindowThread(HWND window);
  ~WindowThread();
  WindowThread(const WindowThread&) = delete;
  WindowThread& operator=(const WindowThread&) = delete;

  // Once the window has gone, work from other threads is dropped unrun.
  void call(const std::function<void()>& work);

 private:
  static LRESULT CALLBACK subclass_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                        DWORD_PTR self);
  void run(LPARAM work);

  HWND window_;
  DWORD thread_id_;
  std::mutex mutex_;
  std::set<const std::function<void()>*> calls_;
};
