#pragma once
// Reads a script as a pass would and tells, row by row, what would do nothing or not
// what it seems: no code line, an unknown keyword, an element its kind cannot read
// (a word outside its table, a key name nobody knows, a number that reads as 0). The
// kinds, their elements and their readings come from script/step_kind.h, so a kind
// added there is checked as far as its readings go.
#include <span>
#include <string>
#include <vector>

struct RowFinding {
  int line = 0;     // from 1, as an editor counts
  std::string why;  // for the user, in Chinese
  bool operator==(const RowFinding&) const = default;
};

// Findings in line order; a row with two faults gives two.
std::vector<RowFinding> check_script_rows(std::span<const std::string> rows);

// The findings for the console: each line number with its row (long rows cut short)
// and why, then a closing sentence.
std::string check_report(std::span<const std::string> rows, std::span<const RowFinding> findings);
