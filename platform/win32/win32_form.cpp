#include "platform/win32/win32_form.h"

#include <commctrl.h>

#include <algorithm>
#include <type_traits>

#include "platform/codepage.h"
#include "platform/control_id.h"
#include "platform/key_event.h"
#include "platform/win32/window_text.h"

namespace {
constexpr UINT_PTR subclass_id = 0x5746;  // "WF"
}

Win32Form::Win32Form(FormWindow& window)
    : window_(window), timers_(window.layout().controls.size()), caption_changed_(window.layout().controls.size()) {
  SetWindowSubclass(window_.handle(), window_proc, subclass_id, reinterpret_cast<DWORD_PTR>(this));
  for (const ControlLayout& c : window_.layout().controls)
    if (c.kind == ControlKind::EditBox) SetWindowSubclass(control(c.name), edit_proc, subclass_id, reinterpret_cast<DWORD_PTR>(this));
}

Win32Form::~Win32Form() {
  if (!window_.handle()) return;
  RemoveWindowSubclass(window_.handle(), window_proc, subclass_id);
  for (const ControlLayout& c : window_.layout().controls)
    if (c.kind == ControlKind::EditBox) RemoveWindowSubclass(control(c.name), edit_proc, subclass_id);
  for (size_t i = 0; i < timers_.size(); ++i)
    if (timers_[i].period() > 0) KillTimer(window_.handle(), static_cast<UINT_PTR>(control_id(i)));
}

template <class Work>
auto Win32Form::on_window_thread(Work work) const {
  using Result = decltype(work());
  if constexpr (std::is_void_v<Result>) {
    window_.thread().call(work);
  } else {
    Result result{};
    window_.thread().call([&] { result = work(); });
    return result;
  }
}

std::string Win32Form::text(std::string_view name) const {
  return on_window_thread([&] { return window_text(control(name)); });
}

std::u16string Win32Form::wide_text(std::string_view name) const {
  return on_window_thread([&] { return window_wide_text(control(name)); });
}

void Win32Form::set_text(std::string_view name, std::string_view text) {
  on_window_thread([&] {
    HWND c = control(name);
    int index = control_index(window_.layout(), GetDlgCtrlID(c));
    if (c && index >= 0 && window_.layout().controls[static_cast<size_t>(index)].kind == ControlKind::Button &&
        window_text(c) != text)
      caption_changed_[static_cast<size_t>(index)] = GetTickCount();
    set_window_text(c, text);
  });
}

bool Win32Form::checked(std::string_view name) const {
  return on_window_thread([&] { return SendMessageW(control(name), BM_GETCHECK, 0, 0) == BST_CHECKED; });
}

void Win32Form::set_checked(std::string_view name, bool checked) {
  on_window_thread([&] { SendMessageW(control(name), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0); });
}

bool Win32Form::enabled(std::string_view name) const {
  return on_window_thread([&] { return IsWindowEnabled(control(name)) != FALSE; });
}

void Win32Form::set_enabled(std::string_view name, bool enabled) {
  on_window_thread([&] { EnableWindow(control(name), enabled); });
}

int Win32Form::selected_index(std::string_view name) const {
  return on_window_thread([&] {
    HWND c = control(name);
    return c ? static_cast<int>(SendMessageW(c, CB_GETCURSEL, 0, 0)) : -1;
  });
}

void Win32Form::select_index(std::string_view name, int index) {
  on_window_thread([&] {
    HWND c = control(name);
    // Out of range clears the selection (Wine would keep the old one).
    if (index < 0 || index >= SendMessageW(c, CB_GETCOUNT, 0, 0)) index = -1;
    SendMessageW(c, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  });
}

std::string Win32Form::selected_text(std::string_view name) const {
  return on_window_thread([&] {
    HWND c = control(name);
    LRESULT index = c ? SendMessageW(c, CB_GETCURSEL, 0, 0) : CB_ERR;
    if (index == CB_ERR) return std::string();
    LRESULT length = SendMessageW(c, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR) return std::string();
    std::u16string item(static_cast<size_t>(length) + 1, u'\0');
    length = SendMessageW(c, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.data()));
    item.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return codepage::from_utf16(item);
  });
}

void Win32Form::set_items(std::string_view name, const std::vector<std::string>& items) {
  on_window_thread([&] {
    HWND c = control(name);
    if (!c) return;
    SendMessageW(c, WM_SETREDRAW, FALSE, 0);
    SendMessageW(c, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
      std::u16string text = codepage::to_utf16(item);
      SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // An editable field keeps what was typed in it through a reset.
    SetWindowTextW(c, L"");
    SendMessageW(c, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(c, nullptr, TRUE);
  });
}

void Win32Form::focus(std::string_view name) {
  on_window_thread([&] { window_.focus(name); });
}

void Win32Form::select_all_text(std::string_view name) {
  on_window_thread([&] { SendMessageW(control(name), EM_SETSEL, 0, -1); });
}

namespace {

bool has_class(HWND window, const wchar_t* name) {
  wchar_t found[32] = {};
  return GetClassNameW(window, found, static_cast<int>(std::size(found))) > 0 && lstrcmpiW(found, name) == 0;
}

bool is_of_kind(HWND window, ControlKind kind) {
  if (kind == ControlKind::EditBox) return has_class(window, L"Edit");
  if (kind != ControlKind::CheckBox || !has_class(window, L"Button")) return false;
  LONG_PTR type = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

BOOL CALLBACK collect_child(HWND child, LPARAM children) {
  reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
  return TRUE;
}

}  // namespace

std::vector<std::string> Win32Form::controls_of_kind(ControlKind kind) const {
  return on_window_thread([&] {
    std::vector<HWND> children;
    if (window_.handle()) EnumChildWindows(window_.handle(), collect_child, reinterpret_cast<LPARAM>(&children));
    const FormLayout& layout = window_.layout();
    std::vector<int> indexes;
    for (HWND child : children) {
      int index = control_index(layout, GetDlgCtrlID(child));
      // An editable combo box's own edit field has an id too; only the form's
      // controls themselves count.
      if (index >= 0 && control(layout.controls[static_cast<size_t>(index)].name) == child && is_of_kind(child, kind))
        indexes.push_back(index);
    }
    // Windows come in their stacking order, which the form rearranges; ids follow
    // the order of creation.
    std::sort(indexes.begin(), indexes.end());
    std::vector<std::string> names;
    for (int index : indexes) names.emplace_back(layout.controls[static_cast<size_t>(index)].name);
    return names;
  });
}

TimerPeriod* Win32Form::timer(std::string_view name) {
  int index = control_index(window_.layout(), name);
  if (index < 0 || window_.layout().controls[static_cast<size_t>(index)].kind != ControlKind::Timer) return nullptr;
  return &timers_[static_cast<size_t>(index)];
}

void Win32Form::set_timer_period(std::string_view name, int32_t period_ms) {
  on_window_thread([&] {
    TimerPeriod* rule = timer(name);
    if (!rule || !window_.handle()) return;
    auto id = static_cast<UINT_PTR>(control_id(static_cast<size_t>(rule - timers_.data())));
    switch (rule->set(period_ms)) {
      case TimerPeriod::Change::None: break;
      case TimerPeriod::Change::Stop: KillTimer(window_.handle(), id); break;
      // SetTimer on an existing id starts its period anew.
      case TimerPeriod::Change::Restart: SetTimer(window_.handle(), id, static_cast<UINT>(rule->period()), nullptr); break;
    }
  });
}

int32_t Win32Form::timer_period(std::string_view name) const {
  return on_window_thread([&] {
    const TimerPeriod* rule = const_cast<Win32Form*>(this)->timer(name);
    return rule ? rule->period() : 0;
  });
}

void Win32Form::set_picture(std::string_view name, const RgbImage& picture) {
  on_window_thread([&] { window_.set_picture(name, picture); });
}

void Win32Form::on_files_dropped(FilesHandler handler) {
  FormEventTable::on_files_dropped(std::move(handler));
  on_window_thread([&] {
    HWND w = window_.handle();
    DragAcceptFiles(w, TRUE);
    // An elevated program gets no drop from Explorer unless these pass the integrity
    // level's filter (the shell hands the file list over through the last two).
    for (UINT message : {UINT{WM_DROPFILES}, UINT{WM_COPYDATA}, UINT{0x0049} /* WM_COPYGLOBALDATA */})
      ChangeWindowMessageFilterEx(w, message, MSGFLT_ALLOW, nullptr);
  });
}

// The names are read and the drop given back before the handler runs, which may
// show message boxes.
void Win32Form::on_drop(HDROP drop) {
  std::vector<std::string> paths;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::u16string path(DragQueryFileW(drop, i, nullptr, 0) + 1, u'\0');
    const UINT length = DragQueryFileW(drop, i, reinterpret_cast<wchar_t*>(path.data()), static_cast<UINT>(path.size()));
    path.resize(length);
    paths.push_back(codepage::from_utf16(path));
  }
  DragFinish(drop);
  raise_files_dropped(paths);
}

void Win32Form::popup_menu(std::string_view menu, int x, int y) {
  on_window_thread([&] {
    if (auto item = window_.menus().track(menu, window_.handle(), x, y)) raise_menu_item(menu, *item);
  });
}

const ControlLayout* Win32Form::layout_of(int id) const {
  int index = control_index(window_.layout(), id);
  return index >= 0 ? &window_.layout().controls[static_cast<size_t>(index)] : nullptr;
}

void Win32Form::on_command(WPARAM wparam, LPARAM lparam) {
  if (HIWORD(wparam) == 1 && lparam == 0) {  // an accelerator's
    on_shortcut(shortcut_index(window_.layout(), LOWORD(wparam)));
    return;
  }
  const int index = control_index(window_.layout(), LOWORD(wparam));
  if (index < 0 || HIWORD(wparam) != BN_CLICKED) return;
  const ControlLayout& c = window_.layout().controls[static_cast<size_t>(index)];
  if (c.kind == ControlKind::Button && clicked_before_caption_changed(static_cast<size_t>(index))) return;
  if (c.kind == ControlKind::Button || c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton)
    raise_click(c.name);
}

void Win32Form::on_shortcut(int index) {
  if (index < 0) return;
  const ShortcutLayout& s = window_.layout().shortcuts[static_cast<size_t>(index)];
  if (!s.item.empty()) raise_menu_item(s.control, s.item);
  else if (IsWindowEnabled(control(s.control))) raise_click(s.control);
}

// The click's time is that of the queued message it came from (the button's release,
// a key, a posted BM_CLICK). A click sent from another thread carries no time of its
// own and is taken as it comes.
bool Win32Form::clicked_before_caption_changed(size_t index) const {
  const std::optional<DWORD>& changed = caption_changed_[index];
  return changed && !InSendMessage() && static_cast<LONG>(GetMessageTime() - *changed) < 0;
}

void Win32Form::on_notify(const NMHDR& header) {
  const ControlLayout* c = layout_of(static_cast<int>(header.idFrom));
  if (!c || c->kind != ControlKind::ReportList) return;
  if (header.code == NM_DBLCLK) raise_double_click(c->name);
  // A press that moved a little before its release is reported as the start of a
  // drag, in place of the click; for the user it is the same right click.
  else if (header.code == NM_RCLICK || header.code == LVN_BEGINRDRAG) raise_right_button(c->name);
}

void Win32Form::on_timer_message(WPARAM id) {
  const ControlLayout* c = layout_of(static_cast<int>(id));
  if (c && c->kind == ControlKind::Timer) raise_timer(c->name);
}

void Win32Form::on_edit_key(HWND edit, WPARAM virtual_key) {
  const ControlLayout* c = layout_of(GetDlgCtrlID(edit));
  if (!c) return;
  raise_key_down(c->name, normalize_key_event(static_cast<int32_t>(virtual_key), GetKeyState(VK_CONTROL) < 0,
                                              GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_MENU) < 0));
}

LRESULT CALLBACK Win32Form::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                        DWORD_PTR self) {
  auto* form = reinterpret_cast<Win32Form*>(self);
  switch (message) {
    case WM_COMMAND: {
      // The window checks a clicked radio button first, so the handler sees the new state.
      LRESULT result = DefSubclassProc(window, message, wparam, lparam);
      form->on_command(wparam, lparam);
      return result;
    }
    case WM_NOTIFY: {
      LRESULT result = DefSubclassProc(window, message, wparam, lparam);
      form->on_notify(*reinterpret_cast<const NMHDR*>(lparam));
      return result;
    }
    case WM_TIMER: form->on_timer_message(wparam); break;
    case WM_DROPFILES: form->on_drop(reinterpret_cast<HDROP>(wparam)); return 0;
    case WM_CLOSE: form->raise_close(); break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, window_proc, subclass_id);
      break;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

LRESULT CALLBACK Win32Form::edit_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                      DWORD_PTR self) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: reinterpret_cast<Win32Form*>(self)->on_edit_key(edit, wparam); break;
    case WM_GETDLGCODE: {
      // A box that shows the keys pressed in it takes Tab, Enter and the rest as keys.
      const ControlLayout* c = reinterpret_cast<Win32Form*>(self)->layout_of(GetDlgCtrlID(edit));
      LRESULT code = DefSubclassProc(edit, message, wparam, lparam);
      return c && (c->style & ControlStyle::KeyCapture) ? code | DLGC_WANTALLKEYS : code;
    }
    case WM_NCDESTROY: RemoveWindowSubclass(edit, edit_proc, subclass_id); break;
  }
  return DefSubclassProc(edit, message, wparam, lparam);
}
