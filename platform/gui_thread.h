#pragma once
// Hands work to the GUI thread: tasks run there one at a time, in the order posted.
// Callable from any thread; a task posted after the GUI has gone is dropped.
#include <functional>

class GuiThread {
 public:
  using Task = std::function<void()>;
  virtual ~GuiThread() = default;
  virtual void post(Task task) = 0;
};
