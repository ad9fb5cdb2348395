#pragma once
// Runs posted tasks on the thread that created this object, from its message loop.
#include <windows.h>

#include <deque>
#include <mutex>

#include "platform/gui_thread.h"

class Win32GuiThread : public GuiThread {
 public:
  // On the GUI thread.
  Win32GuiThread();
  ~Win32GuiThread() override;
  Win32GuiThread(const Win32GuiThread&) = delete;
  Win32GuiThread& operator=(const Win32GuiThread&) = delete;

  void post(Task task) override;

 private:
  static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void run_pending();

  HWND window_ = nullptr;
  std::mutex mutex_;
  std::deque<Task> tasks_;
  bool closed_ = false;
  bool running_ = false;  // GUI thread only: a task that pumps messages does not nest another
};
