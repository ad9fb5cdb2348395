/*
 * Keeps the rows and the selection behind one shared mutex. Readers take it shared, and each edit
 * takes it exclusively for the change alone. The listener is told only after the lock is released,
 * so a listener that reads the list back does not block on a lock its own thread holds. Edits that
 * change rows end in notify_rows, which reports both the rows and the selection because most of
 * these edits can also move the selection index.
 */
#include "script/script_list.h"

#include <mutex>

int ScriptList::insert_row(AddMode mode, ScriptRow row, bool numbered) {
  int index;
  {
    // One lock from choosing the place to inserting, so that a concurrent edit
    // cannot move the selection in between.
    std::unique_lock lock(mutex_);
    // In InsertAtSelection mode with a selection, the row takes the selected index and pushes the
    // selected row down; otherwise it goes at the end.
    index = (mode == AddMode::InsertAtSelection && selection_ >= 0) ? selection_ : static_cast<int>(rows_.size());
    if (numbered) row.number = std::to_string(index + 1);
    rows_.insert(rows_.begin() + index, std::move(row));
    // Keeps the selection on the same row: with selection 2, an insert at 2 moves it to 3, while
    // an append (index past every row) leaves it alone.
    if (selection_ >= index) ++selection_;
  }
  notify_rows();
  ensure_visible(index);
  return index;
}

int ScriptList::add_step(std::string_view display_text, std::string_view code_line, AddMode mode) {
  return insert_row(mode, {"", std::string(display_text), std::string(code_line)}, true);
}

int ScriptList::append_code_line(std::string_view code_line) {
  return insert_row(AddMode::Append, {"", "", std::string(code_line)}, false);
}

void ScriptList::replace_with_code_lines(std::vector<std::string> code_lines) {
  // The new rows are built before locking, so the lock covers only the swap; the old rows are
  // destroyed with `rows` after the lock is released.
  std::vector<ScriptRow> rows(code_lines.size());
  for (size_t i = 0; i < rows.size(); ++i) rows[i].code_line = std::move(code_lines[i]);
  {
    std::unique_lock lock(mutex_);
    rows_.swap(rows);
    selection_ = -1;
  }
  notify_rows();
  // Does nothing when the new script is empty, since ensure_visible checks the range.
  ensure_visible(0);
}

int ScriptList::row_count() const {
  std::shared_lock lock(mutex_);
  return static_cast<int>(rows_.size());
}

int ScriptList::selection() const {
  std::shared_lock lock(mutex_);
  return selection_;
}

void ScriptList::select(int row) {
  {
    std::unique_lock lock(mutex_);
    // An out-of-range row becomes -1, and an unchanged selection returns before the listener is
    // told.
    int wanted = (row >= 0 && row < static_cast<int>(rows_.size())) ? row : -1;
    if (wanted == selection_) return;
    selection_ = wanted;
  }
  if (listener_) listener_->selection_changed();
}

ScriptRow ScriptList::row(int row) const {
  std::shared_lock lock(mutex_);
  // Out-of-range rows read as an empty row instead of failing; code_line does the same with an
  // empty string.
  if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
  return rows_[static_cast<size_t>(row)];
}

std::string ScriptList::code_line(int row) const {
  std::shared_lock lock(mutex_);
  if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
  return rows_[static_cast<size_t>(row)].code_line;
}

void ScriptList::set_code_line(int row, std::string_view text) {
  {
    std::unique_lock lock(mutex_);
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    rows_[static_cast<size_t>(row)].code_line = text;
  }
  notify_rows();
}

void ScriptList::delete_row(int row) {
  {
    std::unique_lock lock(mutex_);
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    rows_.erase(rows_.begin() + row);
    // Deleting the selected row clears the selection; deleting a row above it shifts the index
    // down, so it stays on the same row.
    if (selection_ == row) selection_ = -1;
    else if (selection_ > row) --selection_;
  }
  notify_rows();
}

void ScriptList::clear() {
  {
    std::unique_lock lock(mutex_);
    // Nothing to clear means no notification.
    if (rows_.empty()) return;
    rows_.clear();
    selection_ = -1;
  }
  notify_rows();
}

void ScriptList::ensure_visible(int row) {
  // row_count takes its own shared lock, so this is called without mutex_ held.
  if (listener_ && row >= 0 && row < row_count()) listener_->scroll_into_view(row);
}

void ScriptList::mark_running_row(int row) {
  {
    std::unique_lock lock(mutex_);
    // Any negative row is stored as -1, so -1 and -5 count as the same "none" and do not trigger a
    // second notification.
    if (row < 0) row = -1;
    if (row == running_row_) return;
    running_row_ = row;
  }
  if (listener_) listener_->running_row_changed();
}

int ScriptList::running_row() const {
  std::shared_lock lock(mutex_);
  return running_row_;
}

void ScriptList::swap_code_lines(int a, int b) {
  {
    std::unique_lock lock(mutex_);
    int n = static_cast<int>(rows_.size());
    if (a < 0 || b < 0 || a >= n || b >= n) return;
    // Only the code lines trade places; the number and display text stay at their positions.
    std::swap(rows_[static_cast<size_t>(a)].code_line, rows_[static_cast<size_t>(b)].code_line);
  }
  notify_rows();
}

void ScriptList::move_up() {
  // The selection is read and the swap is made under separate locks, and the selection index does
  // not move with the line.
  int s = selection();
  if (s > 0) swap_code_lines(s, s - 1);
}

void ScriptList::move_down() {
  int s = selection();
  // At the last row, s + 1 equals the row count, which swap_code_lines refuses.
  if (s >= 0) swap_code_lines(s, s + 1);
}

void ScriptList::notify_rows() {
  if (listener_) {
    listener_->rows_changed();
    listener_->selection_changed();
  }
}
