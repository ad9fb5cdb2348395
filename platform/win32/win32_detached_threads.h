#pragma once
// A thread per piece of work (CreateThread). The handles are kept, not closed at
// once, so that the owner can wait for the threads still running when it goes.
// start and wait_for_all are called on the owner's thread.
#include <windows.h>

#include <vector>

#include "platform/detached_threads.h"

class Win32DetachedThreads : public DetachedThreads {
 public:
  Win32DetachedThreads() = default;
  // Waits for every thread still running (see wait_for_all).
  ~Win32DetachedThreads() override;
  Win32DetachedThreads(const Win32DetachedThreads&) = delete;
  Win32DetachedThreads& operator=(const Win32DetachedThreads&) = delete;

  bool start(std::function<void()> work) override;
  // Returns once every thread started so far has ended. Messages sent to the calling
  // thread from other threads are handled meanwhile, so that a thread waiting on a
  // window of the caller's cannot hold the wait up.
  void wait_for_all();

 private:
  static DWORD WINAPI thread_main(void* work);
  // Closes the handles of the threads that have ended.
  void forget_ended();

  std::vector<HANDLE> threads_;
};
