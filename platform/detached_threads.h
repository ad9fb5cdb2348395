#pragma once
// Work handed to a new thread of its own that nobody waits for while the program
// runs; the owner of the threads waits for those still running only when it goes,
// so that none outlives what it touches.
#include <functional>

class DetachedThreads {
 public:
  virtual ~DetachedThreads() = default;
  // False when no thread could be started; the work then never runs.
  virtual bool start(std::function<void()> work) = 0;
};
