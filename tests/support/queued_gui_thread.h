#pragma once
// The GUI thread of native tests: posted tasks wait in a queue until the test runs
// them, on whichever thread plays the GUI.
#include <deque>
#include <mutex>

#include "platform/gui_thread.h"

class QueuedGuiThread : public GuiThread {
 public:
  void post(Task task) override {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }

  // Runs the queued tasks in order, also those they post; returns how many ran.
  int run_pending() {
    int ran = 0;
    for (;;) {
      Task task;
      {
        std::lock_guard lock(mutex_);
        if (tasks_.empty()) return ran;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
      ++ran;
    }
  }

 private:
  std::mutex mutex_;
  std::deque<Task> tasks_;
};
