#pragma once
// Where a run has got to: written by the thread that runs it, read by whoever shows it
// (the GUI thread, a few times a second). A row costs the run one relaxed store;
// nothing here touches a window or waits.
#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/run_end.h"

struct RunSnapshot {
  bool running = false;
  uint32_t run = 0;     // counts the runs started; 0 before the first
  int32_t pass = 0;     // from 1; 0 before the first pass starts
  int32_t passes = 0;   // count mode's number of passes; 0 in interval mode
  int32_t row = -1;     // the row under way, from 0; -1 between passes
  int32_t rows = 0;     // the rows of the pass under way
  int64_t elapsed_ms = 0;  // since the start; once ended, the run's whole time
  RunEnd end;           // how the last run ended, while none runs
  bool operator==(const RunSnapshot&) const = default;
};

class RunProgress {
 public:
  // Milliseconds from any fixed origin.
  using Clock = std::function<int64_t()>;
  // Told of a run's start (true) and end (false), on the run's thread.
  using Listener = std::function<void(bool running)>;

  explicit RunProgress(Clock clock) : clock_(std::move(clock)) {}

  // Before the run's thread starts any run.
  void set_listener(Listener listener) { listener_ = std::move(listener); }

  // `passes` 0: an interval run, which has no number of passes.
  void begin_run(int32_t passes);
  void begin_pass(int32_t rows);
  void at_row(int32_t row) { row_.store(row, std::memory_order_relaxed); }
  void end_pass() { row_.store(-1, std::memory_order_relaxed); }
  // A run that has already ended keeps its first end.
  void end_run(RunEnd end);

  RunSnapshot snapshot() const;

 private:
  Clock clock_;
  Listener listener_;
  std::atomic<bool> running_{false};
  std::atomic<uint32_t> run_{0};
  std::atomic<int32_t> pass_{0};
  std::atomic<int32_t> passes_{0};
  std::atomic<int32_t> row_{-1};
  std::atomic<int32_t> rows_{0};
  std::atomic<int64_t> started_ms_{0};
  std::atomic<int64_t> ended_ms_{0};
  std::atomic<int32_t> end_why_{0};
  std::atomic<int32_t> end_row_{-1};
};
