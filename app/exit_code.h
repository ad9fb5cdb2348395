#pragma once
// The program's exit codes, as a batch file or the task scheduler reads them.
#include "engine/run_outcome.h"

namespace ExitCode {
inline constexpr int Done = 0;              // the run finished; a check found nothing
inline constexpr int StoppedOrFound = 1;    // a count run stopped early; a check found rows
inline constexpr int Unreadable = 2;        // the scheme file could not be read
inline constexpr int TimedOut = 3;          // a waiting row timed out
inline constexpr int WrongCommandLine = 64;
}  // namespace ExitCode

constexpr int exit_code_for(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Finished: return ExitCode::Done;
    case RunOutcome::StoppedEarly: return ExitCode::StoppedOrFound;
    case RunOutcome::TimedOut: return ExitCode::TimedOut;
  }
  return ExitCode::StoppedOrFound;
}
