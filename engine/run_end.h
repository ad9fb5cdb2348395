#pragma once
// How a run ended, for the window to tell. A step that gives up (a wait for something
// that never came) stops the run with `timed_out` and its row; the toggle stops it
// with `stopped`; a count-mode run that did all its passes `finished`.
#include <cstdint>

struct RunEnd {
  enum class Why { Finished, Stopped, TimedOut };
  Why why = Why::Finished;
  int32_t row = -1;  // the row that timed out, from 0; -1 for the other ends

  static RunEnd finished() { return {Why::Finished, -1}; }
  static RunEnd stopped() { return {Why::Stopped, -1}; }
  static RunEnd timed_out(int32_t row) { return {Why::TimedOut, row}; }
  bool operator==(const RunEnd&) const = default;
};
