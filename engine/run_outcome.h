#pragma once
// How a run ended, for whoever waits for it (a run started from the command line
// turns it into the program's exit code).
#include <cstdint>

enum class RunOutcome : uint8_t {
  Finished,      // a count run did all its passes, or an interval run was stopped (its only end)
  StoppedEarly,  // a count run was stopped before its last pass had ended
  TimedOut,      // a row that waits for something gave up waiting and ended the run
};
