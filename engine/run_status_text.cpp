/*
 * Builds the status line from a RunSnapshot. Before the first run it is empty; once a run has
 * ended it gives the reason with the whole time. While a run goes it gives the pass, the row when
 * one is under way, and the time so far.
 */
#include "engine/run_status_text.h"

#include <cstdio>

namespace {

std::string number(int64_t n) { return std::to_string(n); }

std::string pass_text(const RunSnapshot& run) {
  std::string text = "第 " + number(run.pass);
  if (run.passes > 0) text += " / " + number(run.passes);
  return text + " 遍";
}

std::string row_text(const RunSnapshot& run) {
  // The snapshot counts rows from 0; the line shows them from 1.
  return "第 " + number(run.row + 1) + " / " + number(run.rows) + " 行";
}

std::string end_text(const RunEnd& end) {
  switch (end.why) {
    case RunEnd::Why::Finished: return "执行完毕";
    case RunEnd::Why::Stopped: return "已停止";
    case RunEnd::Why::TimedOut: return "第 " + number(end.row + 1) + " 行等待超时，已停止";
  }
  return {};
}

}  // namespace

std::string elapsed_text(int64_t ms) {
  int64_t seconds = ms > 0 ? ms / 1000 : 0;
  // 3725000 ms is 3725 s: h 1, m 2, s 5, shown as "1:02:05"; 65000 ms gives "1:05".
  int64_t h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  char text[32];
  if (h > 0) std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(h), static_cast<long long>(m), static_cast<long long>(s));
  else std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(m), static_cast<long long>(s));
  return text;
}

std::string run_status_text(const RunSnapshot& run) {
  // A run counter of 0 means no run has started yet.
  if (run.run == 0) return {};
  if (!run.running) return end_text(run.end) + "，用时 " + elapsed_text(run.elapsed_ms);
  // An interval run waits for its first tick; a pass between two rows shows the pass.
  std::string text = run.pass > 0 ? pass_text(run) : std::string("等待第 1 遍");
  if (run.pass > 0 && run.row >= 0) text += "　" + row_text(run);
  return text + "　已用 " + elapsed_text(run.elapsed_ms);
}
