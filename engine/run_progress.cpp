/*
 * The run's thread calls begin_run, then begin_pass, at_row and end_pass for each pass, then
 * end_run, while snapshot reads the same atomics from another thread. end_run's exchange on
 * running_ lets only the first end record its reason and time and tell the listener.
 */
#include "engine/run_progress.h"

void RunProgress::begin_run(int32_t passes) {
  pass_ = 0;
  passes_ = passes;
  row_ = -1;
  rows_ = 0;
  started_ms_ = clock_();
  ++run_;
  running_ = true;
  if (listener_) listener_(true);
}

void RunProgress::begin_pass(int32_t rows) {
  rows_.store(rows, std::memory_order_relaxed);
  row_.store(-1, std::memory_order_relaxed);
  // begin_run zeroed pass_, so the first pass reads as 1.
  pass_.fetch_add(1, std::memory_order_relaxed);
}

void RunProgress::end_run(RunEnd end) {
  if (!running_.exchange(false)) return;
  end_why_ = static_cast<int32_t>(end.why);
  end_row_ = end.row;
  ended_ms_ = clock_();
  row_ = -1;
  if (listener_) listener_(false);
}

RunSnapshot RunProgress::snapshot() const {
  RunSnapshot s;
  s.running = running_;
  s.run = run_;
  s.pass = pass_.load(std::memory_order_relaxed);
  s.passes = passes_;
  s.row = row_.load(std::memory_order_relaxed);
  s.rows = rows_.load(std::memory_order_relaxed);
  s.elapsed_ms = (s.running ? clock_() : ended_ms_.load()) - started_ms_;
  s.end = {static_cast<RunEnd::Why>(end_why_.load()), end_row_.load()};
  return s;
}
