#pragma once
// The report list that shows a ScriptList: a virtual list (LVS_OWNERDATA) that reads
// its rows from the model when it paints, so that even huge scripts show at once.
// Four left-aligned columns: untitled (8 px, empty), "编号" and "代码内容" (0 px, the
// row number and display text, hidden until the user widens them) and "执行代码"
// (350 px, the code line). The user's selection goes to ScriptList::select; the
// model's selection, which moves when rows are inserted above it, is shown. The row a
// run is at is painted in a colour of its own (the selection keeps its look) and
// brought into view. The column widths follow the window's DPI.
#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/form_window.h"
#include "script/script_list.h"

class ScriptListView : public ScriptListListener {
 public:
  // On the window's thread; `window` and `model` must outlive the view. The model's
  // notifications may come from any thread: they are handled on the window's.
  ScriptListView(FormWindow& window, std::string_view control, ScriptList& model);
  ~ScriptListView() override;
  ScriptListView(const ScriptListView&) = delete;
  ScriptListView& operator=(const ScriptListView&) = delete;

  void rows_changed() override;
  void selection_changed() override;
  void scroll_into_view(int row) override;
  void running_row_changed() override;

  // The background of the row a run is at.
  static constexpr COLORREF running_row_colour = RGB(255, 230, 140);

 private:
  static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                      DWORD_PTR self);
  void add_columns();
  int column_width(size_t column) const;
  void fit_columns_to_dpi();
  // A result for the list's parent to return, when the notification wants one.
  std::optional<LRESULT> on_notify(const NMHDR& header);
  LRESULT custom_draw(NMLVCUSTOMDRAW& draw) const;
  void show_running_row();
  void fill_item(LVITEMW& item);
  int shown_selection() const;
  void show_model_selection();

  FormWindow& window_;
  HWND list_;
  ScriptList& model_;
  int shown_running_row_ = -1;
  bool updating_ = false;  // the view is changing the list: its notifications are its own
};
