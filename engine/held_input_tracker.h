#pragma once
// Passes input on to the system's sink and remembers which keys and mouse buttons it
// has pressed and not yet released, and for which run, so that a stopped run leaves
// nothing stuck and touches nothing of another run; tells the hotkeys which keys are
// the program's own. Once a run has been released it sends nothing more: whatever
// its pass was sending when the stop came cannot follow the releases. Callable from
// any thread.
#include <array>
#include <atomic>
#include <bitset>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/input_sink.h"
#include "platform/own_keys.h"

class HeldInputTracker : public InputSink, public OwnKeys {
 public:
  // While a scope lives, the input its thread sends counts as that run's. Scopes nest:
  // a pass of a new run may run inside a wait of an old one, on the same thread.
  // Input sent outside any scope counts as run 0's, which is never stopped.
  class RunScope {
   public:
    RunScope(HeldInputTracker& tracker, uint64_t run);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

   private:
    HeldInputTracker& tracker_;
    uint64_t outer_;
  };

  explicit HeldInputTracker(InputSink& system);

  std::optional<ScreenPoint> cursor_position() const override;
  void mouse_event(uint32_t flags, int32_t dx, int32_t dy) override;
  void mouse_wheel(int32_t delta) override;
  void keybd_event(uint8_t virtual_key, uint8_t scan_code, uint32_t flags) override;
  uint32_t map_virtual_key(uint32_t virtual_key) const override;
  void set_cursor_position(ScreenPoint position) override;
  bool send_keys(std::span<const KeyInput> keys) override;
  std::optional<KeyScan> key_for_char(char16_t c) const override;
  // Whichever run pressed them: the system sees them all down.
  std::bitset<256> held_keys() const override;

  // Stops `run` for good: from now on its input is dropped (typed keys refused), and
  // an up event goes out for every key and button that it pressed and that is still
  // held. What other runs hold stays held. Run 0 is released but not stopped, and
  // run numbers are never to be reused. Input that is about to be sent waits for a
  // release under way, so a pass sending piece after piece cannot hold a stop off.
  void release(uint64_t run);
  // `run` has ended by itself: what it holds stays held, but is no longer the
  // program's for the hotkeys, since a person may press and let go of it now.
  void end(uint64_t run);

  // The keys sent since the call before the previous one, and those held by runs
  // neither stopped nor ended.
  OwnKeyState take_own_keys() override;

 private:
  struct Held {
    bool down = false;
    bool extended = false;
    uint64_t run = 0;  // the run that pressed it last
  };
  void note_key(uint16_t virtual_key, uint32_t flags);
  // The run whose scope is innermost on the calling thread; 0 outside any. Under mutex_.
  uint64_t current_run() const;
  // Whether the calling thread's input is to be dropped. Under mutex_.
  bool refused() const;
  // Takes mutex_ once no release is waiting for it: a thread that sends one piece
  // after another would take it again before a waiting release got its turn.
  std::unique_lock<std::mutex> lock_after_releases() const;

  InputSink& system_;
  mutable std::mutex mutex_;
  std::atomic<int> releases_waiting_{0};
  std::array<Held, 256> keys_{};
  std::array<Held, 3> buttons_{};  // left, right, middle
  std::bitset<256> sent_;          // keys that went down or up since take_own_keys
  std::bitset<256> sent_before_;   // and in the period before
  std::map<std::thread::id, uint64_t> runs_;  // each thread's innermost scope
  // Kept for the tracker's life, a few bytes per stop: a pass of a stopped run may
  // still be under way on some thread, or nested in a wait of another.
  std::set<uint64_t> stopped_;
  std::set<uint64_t> ended_;  // likewise
};
