/*
 * Checks ScriptList, a list of rows that each hold a number fixed when the row is added, a display
 * text and a code line, with a selection index and a running-row index kept apart. A listener set
 * with set_listener is told of row, selection and running-row changes and which row to scroll into
 * view. Two tests read the list from another thread while it changes, to show that replacements
 * are seen whole and that reads never see foreign text.
 */
#include "script/script_list.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using Mode = ScriptList::AddMode;

// "number:code" of every row, to compare whole lists at a glance.
std::vector<std::string> rows_of(const ScriptList& list) {
  // Row numbers come from the row, not its index, so the list shows when numbers and positions
  // drift apart.
  std::vector<std::string> out;
  for (int i = 0; i < list.row_count(); ++i) {
    ScriptRow r = list.row(i);
    out.push_back(r.number + ":" + r.code_line);
  }
  return out;
}

// Each test starts with rows A, B and C appended, numbered 1 to 3, and no selection.
class ScriptListOfThree : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* code : {"A", "B", "C"}) list.add_step("", code, Mode::Append);
  }
  ScriptList list;
};

TEST_F(ScriptListOfThree, AppendsWithRowNumbers) {
  // add_step returns the index of the new row, and its number is that index plus one at the moment
  // of adding.
  EXPECT_EQ(list.add_step("d", "D", Mode::Append), 3);
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{"1:A", "2:B", "3:C", "4:D"}));
  EXPECT_EQ(list.row(3).display_text, "d");
}

TEST_F(ScriptListOfThree, InsertsAboveTheSelectionWhichFollowsItsRow) {
  list.select(1);
  // X goes in at index 1 above B, and the selection moves from 1 to 2 so that it stays on B.
  EXPECT_EQ(list.add_step("", "X", Mode::InsertAtSelection), 1);
  EXPECT_EQ(list.selection(), 2);
  EXPECT_EQ(list.add_step("", "Y", Mode::InsertAtSelection), 2);
  EXPECT_EQ(list.selection(), 3);
  // Row numbers are never renumbered: two rows show "2", two show "3".
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{"1:A", "2:X", "3:Y", "2:B", "3:C"}));
}

TEST_F(ScriptListOfThree, InsertModeWithoutSelectionAppends) {
  // With no selection (-1) insert mode appends, here at index 3.
  EXPECT_EQ(list.add_step("", "X", Mode::InsertAtSelection), 3);
  EXPECT_EQ(list.selection(), -1);
}

TEST_F(ScriptListOfThree, LoadedRowsHaveOnlyACodeLine) {
  list.select(0);
  // append_code_line always appends, and the row gets an empty number and display text.
  EXPECT_EQ(list.append_code_line("L"), 3);  // whatever the selection
  EXPECT_EQ(list.row(3), (ScriptRow{"", "", "L"}));
}

TEST_F(ScriptListOfThree, OutOfRangeRowsReadEmptyAndChangeNothing) {
  // -1, 3 and 100 lie outside indexes 0 to 2 of the three rows.
  for (int bad : {-1, 3, 100}) {
    EXPECT_EQ(list.code_line(bad), "");
    list.set_code_line(bad, "Z");
    list.delete_row(bad);
  }
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{"1:A", "2:B", "3:C"}));
  // Selecting outside the rows clears the selection to -1.
  list.select(7);
  EXPECT_EQ(list.selection(), -1);
}

TEST_F(ScriptListOfThree, MovesSwapOnlyCodeLinesAndKeepTheSelectionIndex) {
  list.select(1);
  // Only code lines swap and numbers stay in place, so "1:B, 2:A" follows; the selection stays at
  // index 1, now on A, so a second move_up swaps them back.
  list.move_up();
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{"1:B", "2:A", "3:C"}));
  EXPECT_EQ(list.selection(), 1);
  list.move_up();
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{"1:A", "2:B", "3:C"}));
  list.move_down();
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{"1:A", "2:C", "3:B"}));
}

TEST_F(ScriptListOfThree, MovesAtTheEdgesChangeNothing) {
  // No selection, the first row moved up and the last moved down are each left as they are.
  list.move_down();  // no selection
  list.move_up();
  list.select(0);
  list.move_up();
  list.select(2);
  list.move_down();
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{"1:A", "2:B", "3:C"}));
}

TEST_F(ScriptListOfThree, DeleteKeepsOtherRowNumbersAndClearEmpties) {
  list.select(2);
  // Removing a row above the selection moves it from 2 to 1; removing the selected row clears it.
  list.delete_row(0);
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{"2:B", "3:C"}));
  EXPECT_EQ(list.selection(), 1);  // still on C
  list.delete_row(1);
  EXPECT_EQ(list.selection(), -1);
  list.clear();
  EXPECT_EQ(list.row_count(), 0);
}

// Counts every notification and records each scrolled row, so tests can check how many changes the
// list reports.
class RecordingListener : public ScriptListListener {
 public:
  void rows_changed() override { ++rows; }
  void selection_changed() override { ++selections; }
  void scroll_into_view(int row) override { scrolled.push_back(row); }
  void running_row_changed() override { ++running; }
  int rows = 0, selections = 0, running = 0;
  std::vector<int> scrolled;
};

TEST_F(ScriptListOfThree, TellsItsViewAndScrollsNewRowsIntoView) {
  RecordingListener view;
  list.set_listener(&view);
  list.select(1);
  list.add_step("", "X", Mode::InsertAtSelection);
  list.append_code_line("Y");
  // X went in at index 1; Y was appended at index 4 because the list then held five rows.
  EXPECT_EQ(view.scrolled, (std::vector<int>{1, 4}));
  EXPECT_EQ(view.rows, 2);
  list.clear();
  list.clear();  // an empty list changes nothing
  // Two adds and one clear give three; the second clear, on an empty list, reports nothing.
  EXPECT_EQ(view.rows, 3);
}

TEST_F(ScriptListOfThree, TheRunningRowIsMarkedApartFromTheSelection) {
  RecordingListener view;
  list.set_listener(&view);
  list.select(2);
  EXPECT_EQ(list.running_row(), -1);
  // Marking the running row leaves the selection alone; the repeated 1 gives no notification and
  // -7 becomes -1, so two changes are reported.
  list.mark_running_row(1);
  list.mark_running_row(1);  // no change, no news
  EXPECT_EQ(list.running_row(), 1);
  EXPECT_EQ(list.selection(), 2);
  list.mark_running_row(-7);
  EXPECT_EQ(list.running_row(), -1);
  EXPECT_EQ(view.running, 2);
  EXPECT_EQ(view.selections, 1);
}

TEST_F(ScriptListOfThree, ReplacingWithCodeLinesIsOneChangeShownFromTheTop) {
  RecordingListener view;
  list.set_listener(&view);
  list.select(2);
  // Replaced rows have empty numbers and display texts, the selection is cleared, and the whole
  // change is one rows_changed and one scroll to row 0.
  list.replace_with_code_lines({"X", "", "Y"});
  EXPECT_EQ(rows_of(list), (std::vector<std::string>{":X", ":", ":Y"}));
  EXPECT_EQ(list.row(0), (ScriptRow{"", "", "X"}));
  EXPECT_EQ(list.selection(), -1);
  EXPECT_EQ(view.rows, 1);
  EXPECT_EQ(view.scrolled, (std::vector<int>{0}));
  // Even an empty replacement reports a change, but there is no row to scroll to.
  list.replace_with_code_lines({});
  EXPECT_EQ(list.row_count(), 0);
  EXPECT_EQ(view.rows, 2);
  EXPECT_EQ(view.scrolled, (std::vector<int>{0}));  // nothing to show
}

TEST_F(ScriptListOfThree, VisitingCodeLinesSeesEveryRowInOrder) {
  // visit_code_lines passes empty code lines too, in row order.
  list.set_code_line(1, "");
  std::vector<std::string> seen;
  list.visit_code_lines([&](std::string_view line) { seen.emplace_back(line); });
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "", "C"}));
}

// A run thread reading while a scheme is loaded sees the old rows or the new ones,
// never an empty list or a part of the new one.
TEST(ScriptList, AReaderSeesAReplacementWholeOrNotAtAll) {
  ScriptList list;
  list.replace_with_code_lines(std::vector<std::string>(300, "old"));
  std::atomic<bool> done{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!done) {
      // Any count other than the old 300 or the new 500 would mean the reader saw the list partly
      // replaced.
      int n = list.row_count();
      if (n != 300 && n != 500) ++torn;
    }
  });
  for (int round = 0; round < 200; ++round) {
    list.replace_with_code_lines(std::vector<std::string>(500, "new"));
    list.replace_with_code_lines(std::vector<std::string>(300, "old"));
  }
  done = true;
  reader.join();
  EXPECT_EQ(torn, 0);
}

TEST(ScriptList, ReadsFromAnotherThreadWhileRowsChange) {
  ScriptList list;
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done) {
      // A row can be deleted between row_count and code_line; out-of-range reads give "", which
      // the check allows.
      int n = list.row_count();
      for (int i = 0; i < n; ++i) {
        std::string code = list.code_line(i);
        ASSERT_TRUE(code.empty() || code == "row") << code;
      }
    }
  });
  for (int round = 0; round < 200; ++round) {
    for (int i = 0; i < 20; ++i) list.add_step("", "row", Mode::Append);
    while (list.row_count() > 5) list.delete_row(0);
  }
  done = true;
  reader.join();
  // Each round adds 20 rows and trims back to 5, so 5 remain.
  EXPECT_EQ(list.row_count(), 5);
}

}  // namespace
