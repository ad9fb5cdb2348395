#pragma once
// Low-level mouse and keyboard hooks on a thread of their own with its own message
// loop. The hook procedures only queue the event and return: the system drops a
// hook that is slow to answer. The queue is handed on from that thread's loop.
#include <windows.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "platform/input_hook.h"

class Win32InputHook : public InputHook {
 public:
  struct Options {
    bool mouse = true;
    // Each event's cost kept for procedure_costs_us(): for a recording, not for a
    // hook that stays installed for the program's life.
    bool note_costs = true;
    // Installs the hooks afresh this often (0: never), the new ones before the old
    // go: Windows removes a hook without a word when its procedure once answers too
    // late, as a thread starved on a loaded machine can. An event seen twice meanwhile
    // is harmless to a key state.
    int32_t renew_ms = 0;
  };

  Win32InputHook() = default;
  explicit Win32InputHook(Options options) : options_(options) {}
  ~Win32InputHook() override { stop(); }

  bool start(OnInput on_input) override;
  void stop() override;

  // Microseconds spent in the hook procedures, one figure per event, of the last
  // recording (for the benchmark); read after stop().
  const std::vector<double>& procedure_costs_us() const { return costs_us_; }

 private:
  void run(OnInput on_input, HANDLE ready, bool* installed);

  Options options_;
  std::thread thread_;
  DWORD thread_id_ = 0;
  std::vector<double> costs_us_;
};
