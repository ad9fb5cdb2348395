/*
 * Checks the run status line and the RunProgress that feeds it. RunProgress reads time from a
 * given clock function, follows begin_run, begin_pass, at_row, end_pass and end_run, and yields a
 * RunSnapshot that run_status_text turns into text.
 */
#include "engine/run_status_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
  const char* behaviour;
  RunSnapshot run;
  std::string text;
};

// Fields run in order: running, run number, pass, passes, row, rows, elapsed ms and end; a row of
// -1 means between rows, and zero passes means an interval run.
RunSnapshot running(int32_t pass, int32_t passes, int32_t row, int32_t rows, int64_t ms) {
  return {true, 1, pass, passes, row, rows, ms, {}};
}
RunSnapshot ended(RunEnd end, int64_t ms) { return {false, 1, 3, 10, -1, 42, ms, end}; }

TEST(RunStatusText, TellsThePassTheRowAndTheTimeWhileRunningAndHowTheRunEnded) {
  // Rows are zero-based in the snapshot but one-based in the text, so row 6 shows as 7; 83,400 ms
  // shows as 1:23.
  const std::vector<Case> cases = {
      {"nothing before the first run", RunSnapshot{}, ""},
      {"count mode: pass of passes, row of rows", running(3, 10, 6, 42, 83'400), "第 3 / 10 遍　第 7 / 42 行　已用 1:23"},
      {"interval mode: the pass alone", running(3, 0, 6, 42, 5'000), "第 3 遍　第 7 / 42 行　已用 0:05"},
      {"between two rows: the pass", running(2, 10, -1, 42, 999), "第 2 / 10 遍　已用 0:00"},
      {"an interval run before its first tick", running(0, 0, -1, 0, 1'500), "等待第 1 遍　已用 0:01"},
      {"finished", ended(RunEnd::finished(), 61'000), "执行完毕，用时 1:01"},
      {"stopped", ended(RunEnd::stopped(), 3'723'000), "已停止，用时 1:02:03"},
      {"stopped at a row by a timeout", ended(RunEnd::timed_out(6), 12'000), "第 7 行等待超时，已停止，用时 0:12"},
  };
  for (const Case& c : cases) EXPECT_EQ(run_status_text(c.run), c.text) << c.behaviour;
}

TEST(RunStatusText, ElapsedTimeHasMinutesAndSecondsAndHoursFromAnHourOn) {
  // Seconds are truncated, so 59,999 ms shows as 0:59, and a negative time shows as 0:00.
  EXPECT_EQ(elapsed_text(-5), "0:00");
  EXPECT_EQ(elapsed_text(59'999), "0:59");
  EXPECT_EQ(elapsed_text(600'000), "10:00");
  EXPECT_EQ(elapsed_text(3'599'999), "59:59");
  EXPECT_EQ(elapsed_text(3'600'000), "1:00:00");
  EXPECT_EQ(elapsed_text(int64_t{100} * 3'600'000 + 61'000), "100:01:01");
}

TEST(RunProgress, FollowsARunAndKeepsItsEnd) {
  int64_t now = 1'000;
  std::vector<bool> told;
  RunProgress progress([&] { return now; });
  progress.set_listener([&](bool running) { told.push_back(running); });
  EXPECT_EQ(progress.snapshot().run, 0u);

  progress.begin_run(2);
  progress.begin_pass(5);
  progress.at_row(3);
  now += 2'000;
  // Pass 1 of 2, row 3 of 5, and 2,000 ms from begin_run at 1,000 to now at 3,000.
  EXPECT_EQ(progress.snapshot(), running(1, 2, 3, 5, 2'000));
  progress.end_pass();
  progress.begin_pass(4);
  progress.at_row(0);
  EXPECT_EQ(progress.snapshot(), running(2, 2, 0, 4, 2'000));

  progress.end_run(RunEnd::timed_out(0));
  progress.end_run(RunEnd::stopped());  // a second end changes nothing
  now += 5'000;
  RunSnapshot after = progress.snapshot();
  EXPECT_FALSE(after.running);
  EXPECT_EQ(after.elapsed_ms, 2'000) << "the run's own time, not the time since";
  EXPECT_EQ(after.end, RunEnd::timed_out(0));
  EXPECT_EQ(told, (std::vector<bool>{true, false}));

  // A new run gets the next run number and fresh counters, but its snapshot still carries the last
  // run's end.
  progress.begin_run(0);
  EXPECT_EQ(progress.snapshot(), (RunSnapshot{true, 2, 0, 0, -1, 0, 0, RunEnd::timed_out(0)}));
}

}  // namespace
