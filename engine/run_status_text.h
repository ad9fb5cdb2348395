#pragma once
// The status line under the script list: while a run goes, its pass (of how many, in
// count mode), its row and the time since the start; afterwards how it ended. Before
// any run, nothing.
#include <string>

#include "engine/run_progress.h"

std::string run_status_text(const RunSnapshot& run);

// "m:ss", or "h:mm:ss" from an hour on; negative times count as 0.
std::string elapsed_text(int64_t ms);
