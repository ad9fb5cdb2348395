#pragma once
// The script: ordered rows of (row number, display text, code line) and the current
// selection. Edited on the GUI thread; safe to read from a run thread meanwhile.
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

struct ScriptRow {
  std::string number;
  std::string display_text;
  std::string code_line;
  bool operator==(const ScriptRow&) const = default;
};

// What a view of the list is told after each change, on the thread that made it.
class ScriptListListener {
 public:
  virtual ~ScriptListListener() = default;
  virtual void rows_changed() = 0;
  virtual void selection_changed() = 0;
  virtual void scroll_into_view(int row) = 0;
  virtual void running_row_changed() = 0;
};

class ScriptList {
 public:
  enum class AddMode { Append, InsertAtSelection };

  void set_listener(ScriptListListener* listener) { listener_ = listener; }

  // Inserts above the selection in InsertAtSelection mode when a row is selected,
  // else appends; the selection stays on the same row. Returns the new row's index.
  int add_step(std::string_view display_text, std::string_view code_line, AddMode mode);
  int append_code_line(std::string_view code_line);
  // Rows of these code lines (no number, no display text) in place of every row, in
  // one change, so that a view redraws once and a run never reads half of them. The
  // selection goes and the first row is brought into view.
  void replace_with_code_lines(std::vector<std::string> code_lines);

  int row_count() const;
  int selection() const;
  // Called by the view when the user selects; -1 (or out of range) for none.
  void select(int row);

  ScriptRow row(int row) const;
  std::string code_line(int row) const;
  // Calls `visit` with every row's code line in order, under one lock and without
  // copies: a whole script read at once (a save) sees no edit half made.
  template <class Visit>
  void visit_code_lines(Visit visit) const {
    std::shared_lock lock(mutex_);
    for (const ScriptRow& r : rows_) visit(std::string_view(r.code_line));
  }
  void set_code_line(int row, std::string_view text);
  void delete_row(int row);
  void clear();
  void ensure_visible(int row);

  // The row a run is at, shown apart from the selection (which it leaves alone) and
  // brought into view; -1 for none. Only the view reads it: rows edited meanwhile
  // do not move it.
  void mark_running_row(int row);
  int running_row() const;

  // Swap the selected row's code line with its neighbour's; no change at the edges.
  void move_up();
  void move_down();

 private:
  int insert_row(AddMode mode, ScriptRow row, bool numbered);
  void swap_code_lines(int a, int b);
  void notify_rows();

  mutable std::shared_mutex mutex_;
  std::vector<ScriptRow> rows_;
  int selection_ = -1;
  int running_row_ = -1;
  ScriptListListener* listener_ = nullptr;
};
