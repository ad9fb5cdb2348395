/*
 * Binds a virtual list-view control to a ScriptList. The constructor adds the columns, subclasses
 * the parent window to receive the list's notifications, becomes the model's listener and shows
 * the current rows and selection. Model notifications are run on the window's thread. The control
 * asks for text as it paints, custom draw marks the running row, and user selections go back to
 * the model unless the view made them.
 */
#include "app/script_list_view_win.h"

#include <commctrl.h>

#include <array>

#include "platform/codepage.h"
#include "platform/dpi_scale.h"

namespace {

// Identifies this subclass on the parent, so that removal names the same procedure and id.
constexpr UINT_PTR subclass_id = 0x534C;  // "SL"

struct Column {
  std::u16string_view title;
  int width;
};
// Widths before DPI scaling; a width of 0 hides a column until the user widens it.
constexpr std::array<Column, 4> columns{{{u"", 8}, {u"编号", 0}, {u"代码内容", 0}, {u"执行代码", 350}}};

// Sets `updating` for the scope of the view's own changes to the list.
class Updating {
 public:
  // The old value is kept and put back, so nested scopes leave the flag set until the outermost
  // one ends.
  explicit Updating(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Updating() { flag_ = was_; }
  Updating(const Updating&) = delete;
  Updating& operator=(const Updating&) = delete;

 private:
  bool& flag_;
  bool was_;
};

}  // namespace

ScriptListView::ScriptListView(FormWindow& window, std::string_view control, ScriptList& model)
    : window_(window), list_(window.control(control)), model_(model) {
  add_columns();
  // The list's notifications go to its parent, so the parent is subclassed, with `this` passed as
  // the reference data.
  SetWindowSubclass(window_.handle(), window_proc, subclass_id, reinterpret_cast<DWORD_PTR>(this));
  model_.set_listener(this);
  rows_changed();
  selection_changed();
}

ScriptListView::~ScriptListView() {
  // The listener is cleared first, so no notification reaches a dying view. The subclass is
  // removed here only while the window has a handle; window_proc also removes it on WM_NCDESTROY.
  model_.set_listener(nullptr);
  if (window_.handle()) RemoveWindowSubclass(window_.handle(), window_proc, subclass_id);
}

void ScriptListView::add_columns() {
  for (size_t i = 0; i < columns.size(); ++i) {
    std::u16string title(columns[i].title);
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = column_width(i);
    column.pszText = reinterpret_cast<wchar_t*>(title.data());
    column.iSubItem = static_cast<int>(i);
    SendMessageW(list_, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
}

int ScriptListView::column_width(size_t column) const { return scale_length(columns[column].width, window_.dpi()); }

void ScriptListView::fit_columns_to_dpi() {
  for (size_t i = 0; i < columns.size(); ++i) SendMessageW(list_, LVM_SETCOLUMNWIDTH, i, column_width(i));
}

void ScriptListView::rows_changed() {
  window_.thread().call([this] {
    Updating updating(updating_);
    // LVSICF_NOSCROLL keeps the scroll position. Invalidating the whole list makes every visible
    // row fetch its text again.
    SendMessageW(list_, LVM_SETITEMCOUNT, static_cast<WPARAM>(model_.row_count()), LVSICF_NOSCROLL);
    InvalidateRect(list_, nullptr, FALSE);
  });
}

void ScriptListView::selection_changed() {
  window_.thread().call([this] { show_model_selection(); });
}

void ScriptListView::scroll_into_view(int row) {
  window_.thread().call([this, row] { SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE); });
}

void ScriptListView::running_row_changed() {
  window_.thread().call([this] { show_running_row(); });
}

void ScriptListView::show_running_row() {
  int row = model_.running_row();
  // Only the old and new rows are redrawn: going from 3 to 7 repaints rows 3 and 7, and a -1 on
  // either side is skipped.
  if (row == shown_running_row_) return;
  for (int changed : {shown_running_row_, row})
    if (changed >= 0) SendMessageW(list_, LVM_REDRAWITEMS, static_cast<WPARAM>(changed), changed);
  shown_running_row_ = row;
  if (row >= 0) SendMessageW(list_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

LRESULT ScriptListView::custom_draw(NMLVCUSTOMDRAW& draw) const {
  // Per-item notifications are asked for only while a row is marked, so an unmarked list paints
  // without them.
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return shown_running_row_ >= 0 ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
  if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT || static_cast<int>(draw.nmcd.dwItemSpec) != shown_running_row_)
    return CDRF_DODEFAULT;
  // Painted as not selected, so that the marker's colour shows on a selected row too.
  draw.nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_FOCUS);
  draw.clrText = RGB(0, 0, 0);
  draw.clrTextBk = running_row_colour;
  return CDRF_NEWFONT;
}

int ScriptListView::shown_selection() const {
  // Starting from -1 finds the first selected row, or returns -1 when none is selected.
  return static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void ScriptListView::show_model_selection() {
  int row = model_.selection();
  if (row == shown_selection()) return;
  Updating updating(updating_);
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  // Item -1 applies the state to every row. With state 0 this clears selection and focus
  // everywhere; then the model's row gets both.
  SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
  if (row < 0) return;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
}

void ScriptListView::fill_item(LVITEMW& item) {
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
  ScriptRow row = model_.row(item.iItem);
  const std::string* texts[] = {nullptr, &row.number, &row.display_text, &row.code_line};
  std::u16string text;
  if (item.iSubItem > 0 && item.iSubItem < static_cast<int>(std::size(texts))) text = codepage::to_utf16(*texts[item.iSubItem]);
  // The copy stops one short of cchTextMax to leave room for the NUL, so a long code line is cut.
  size_t n = text.copy(reinterpret_cast<char16_t*>(item.pszText), static_cast<size_t>(item.cchTextMax) - 1);
  item.pszText[n] = L'\0';
}

std::optional<LRESULT> ScriptListView::on_notify(const NMHDR& header) {
  if (header.hwndFrom != list_) return std::nullopt;
  if (header.code == NM_CUSTOMDRAW) {
    return custom_draw(*reinterpret_cast<NMLVCUSTOMDRAW*>(const_cast<NMHDR*>(&header)));
  } else if (header.code == LVN_GETDISPINFOW) {
    fill_item(reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header))->item);
  } else if (header.code == LVN_ITEMCHANGED && !updating_) {
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    // Only a change to the selected bit counts. The model is given the first selected row, not
    // necessarily the row that changed.
    if ((change.uChanged & LVIF_STATE) && ((change.uOldState ^ change.uNewState) & LVIS_SELECTED))
      model_.select(shown_selection());
  }
  return std::nullopt;
}

LRESULT CALLBACK ScriptListView::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                             DWORD_PTR self) {
  auto* view = reinterpret_cast<ScriptListView*>(self);
  if (message == WM_NOTIFY) {
    if (std::optional<LRESULT> result = view->on_notify(*reinterpret_cast<const NMHDR*>(lparam))) return *result;
  } else if (message == WM_DPICHANGED) {
    // The window first takes its new DPI.
    LRESULT result = DefSubclassProc(window, message, wparam, lparam);
    view->fit_columns_to_dpi();
    return result;
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, window_proc, subclass_id);
  }
  return DefSubclassProc(window, message, wparam, lparam);
}
