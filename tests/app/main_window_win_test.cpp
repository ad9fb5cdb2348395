// The real main window against its form table, control by control.
#include <windows.h>

#include <commctrl.h>
#include <imm.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/main_window_handlers.h"
#include "app/main_window_services_win.h"
#include "platform/codepage.h"
#include "platform/control_id.h"
#include "platform/dpi_scale.h"
#include "platform/win32/window_text.h"
#include "platform/split_text.h"
#include "tests/support/menu_robot_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/test_main_window_win.h"
#include "tests/support/window_facts_win.h"

namespace {

// Casts through unsigned char so that bytes above 127 never reach std::tolower as negative values.
// Window class names match in any case, so they are compared lowered.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Several kinds share one class ("button", "static", "combobox"), and the style checks below tell
// them apart. Timer has no entry, so timers are skipped before at() is called.
const std::map<ControlKind, std::string> window_class_of_kind{
    {ControlKind::PictureBox, "static"},   {ControlKind::ComboBox, "combobox"},
    {ControlKind::DropDownList, "combobox"}, {ControlKind::Button, "button"},
    {ControlKind::ReportList, "syslistview32"}, {ControlKind::GroupBox, "button"},
    {ControlKind::Label, "static"},        {ControlKind::EditBox, "edit"},
    {ControlKind::CheckBox, "button"},     {ControlKind::RadioButton, "button"},
};

// The form's place in the window's client area: inside a group, the group's origin
// plus the control's place; scaled.
Place expected_place(const ControlLayout& c, int dpi) {
  Place p = c.place;
  // Only one level of grouping is added. A group at (10, 20) with a control at (5, 8) gives (15,
  // 28) before scaling. The parent must exist in the form, since find() is dereferenced unchecked.
  if (!c.parent.empty()) {
    Place group = main_form().find(c.parent)->place;
    p.x += group.x;
    p.y += group.y;
  }
  return scale_place(p, dpi);
}

// True only if every bit of style is set, not just some.
bool has_style(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) == style; }

bool has_input_method(HWND window) {
  // Null when the window has no input context. A context that is obtained is released at once.
  HIMC context = ImmGetContext(window);
  if (context) ImmReleaseContext(window, context);
  return context != nullptr;
}

class MainWindow : public ::testing::Test {
 protected:
  TestMainWindow main;
};

TEST_F(MainWindow, IsTheFormsWindowWithItsCaptionAndNoMenuBar) {
  EXPECT_EQ(class_name(main.handle()), "KeyReplayForm");
  EXPECT_EQ(rect_in_parent(main.handle()), scale_place(main_form().place, main.window.dpi()));
  EXPECT_EQ(window_text(main.handle()), product_title);
  EXPECT_EQ(GetMenu(main.handle()), nullptr);
  EXPECT_TRUE(IsWindowVisible(main.handle()));
}

TEST_F(MainWindow, EveryControlHasItsClassPlaceTextAndInitialState) {
  const FormLayout& form = main_form();
  int windows = 0;
  for (size_t i = 0; i < form.controls.size(); ++i) {
    const ControlLayout& c = form.controls[i];
    SCOPED_TRACE(std::string(c.name));
    HWND w = main.control(c.name);
    // Timers have no window, so they are left out of the window count.
    if (c.kind == ControlKind::Timer) {
      EXPECT_EQ(w, nullptr);
      continue;
    }
    ASSERT_NE(w, nullptr);
    ++windows;
    EXPECT_EQ(lower(class_name(w)), window_class_of_kind.at(c.kind));
    EXPECT_EQ(GetParent(w), main.handle());
    // Ids follow the index in the table, so reordering the table changes every later id.
    EXPECT_EQ(GetDlgCtrlID(w), control_id(i));
    EXPECT_EQ(rect_in_parent(w), expected_place(c, main.window.dpi()));
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(IsWindowEnabled(w) != FALSE, !(c.style & ControlStyle::Disabled));

    switch (c.kind) {
      case ControlKind::DropDownList: {
        // The table text lists the items joined by "|": for "a|b" the list holds {"a", "b"}, and
        // "a" is selected and shown.
        std::vector<std::string> items = split_text(c.text, "|");
        EXPECT_EQ(combo_items(w), items);
        EXPECT_EQ(SendMessageW(w, CB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(window_text(w), items.front());
        // The low two style bits hold the combo type, which the mask of 3 isolates.
        EXPECT_EQ(GetWindowLongW(w, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
        break;
      }
      case ControlKind::ComboBox:
        // An editable combo starts with no items and no selection. Its table text goes to the edit
        // field.
        EXPECT_TRUE(combo_items(w).empty());
        EXPECT_EQ(SendMessageW(w, CB_GETCURSEL, 0, 0), CB_ERR);
        EXPECT_EQ(window_text(w), c.text);
        EXPECT_EQ(GetWindowLongW(w, GWL_STYLE) & 3, CBS_DROPDOWN);
        break;
      case ControlKind::CheckBox:
      case ControlKind::RadioButton:
        EXPECT_EQ(SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED, (c.style & ControlStyle::Checked) != 0);
        EXPECT_EQ(window_text(w), c.text);
        break;
      case ControlKind::EditBox:
        EXPECT_EQ(window_text(w), c.text);
        EXPECT_EQ(has_style(w, ES_READONLY), (c.style & ControlStyle::ReadOnly) != 0);
        EXPECT_EQ(has_style(w, ES_CENTER), (c.style & ControlStyle::Centered) != 0);
        EXPECT_EQ(has_style(w, ES_MULTILINE), (c.style & ControlStyle::Multiline) != 0);
        // Boxes marked KeyCapture have no input context. Every other edit box keeps one.
        EXPECT_EQ(has_input_method(w), !(c.style & ControlStyle::KeyCapture));
        break;
      default: EXPECT_EQ(window_text(w), c.text);
    }
  }
  const auto timers = std::count_if(form.controls.begin(), form.controls.end(),
                                    [](const ControlLayout& c) { return c.kind == ControlKind::Timer; });
  EXPECT_EQ(timers, 2);  // the run mode's clock and the status line's
  EXPECT_EQ(windows, static_cast<int>(form.controls.size() - timers));  // all but the timers
}

// What the system sends when the window moves to a monitor of another scale.
TEST_F(MainWindow, ADpiChangeMovesTheWindowAndScalesItsControlsFontsAndColumns) {
  constexpr int dpi = 144;
  const Place outer = scale_place(main_form().place, dpi);
  RECT suggested{outer.x, outer.y, outer.x + outer.width, outer.y + outer.height};
  // Both halves of wParam carry the new DPI, and lParam points to the suggested rectangle the
  // window must take as given.
  SendMessageW(main.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(main.window.dpi(), dpi);
  EXPECT_EQ(rect_in_parent(main.handle()), outer);
  for (const ControlLayout& c : main_form().controls) {
    HWND w = main.control(c.name);
    if (!w) continue;
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(rect_in_parent(w), expected_place(c, dpi));
    LOGFONTW font{};
    ASSERT_TRUE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(w, WM_GETFONT, 0, 0)), sizeof(font), &font));
    // A 9-point font at 144 DPI is MulDiv(9, 144, 72) = 18 pixels. The negative sign asks for
    // character height.
    EXPECT_EQ(font.lfHeight, -MulDiv(9, dpi, 72));
  }
  // 525 is the column's 350 times 144 / 96.
  EXPECT_EQ(SendMessageW(main.control(MainControls::ScriptList), LVM_GETCOLUMNWIDTH, 3, 0), 525);
}

// An input method would turn the keys pressed there into VK_PROCESSKEY; the text box
// keeps one, for typing Chinese.
TEST_F(MainWindow, TheTwoKeyBoxesHaveNoInputMethod) {
  EXPECT_FALSE(has_input_method(main.control("编辑框1")));
  EXPECT_FALSE(has_input_method(main.control("编辑框3")));
  EXPECT_TRUE(has_input_method(main.control("编辑框输入文本")));
}

// A period of 0 means the clock timer is not running.
TEST_F(MainWindow, TheTimerStartsStopped) { EXPECT_EQ(main.form.timer_period(MainControls::Clock), 0); }

TEST_F(MainWindow, TheScriptListHasFourLeftAlignedColumnsOfTheirWidths) {
  HWND list = main.control(MainControls::ScriptList);
  struct Column {
    std::string title;
    int width;
  };
  // Columns 1 and 2 have zero width, so they take no room, yet they still hold text the list tests
  // read back.
  const Column expected[] = {{"", 8}, {"编号", 0}, {"代码内容", 0}, {"执行代码", 350}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    wchar_t title[64] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.pszText = title;
    column.cchTextMax = 64;
    ASSERT_TRUE(SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column)));
    EXPECT_EQ(codepage::from_utf16(reinterpret_cast<const char16_t*>(title)), expected[i].title);
    EXPECT_EQ(column.cx, scale_length(expected[i].width, main.window.dpi()));
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
  }
  LVCOLUMNW none{};
  none.mask = LVCF_WIDTH;
  // Column 4 must not exist, which pins the count at four.
  EXPECT_FALSE(SendMessageW(list, LVM_GETCOLUMNW, 4, reinterpret_cast<LPARAM>(&none)));
}

TEST_F(MainWindow, TheScriptListIsAVirtualReportWithFullRowSingleSelectionAndNoSorting) {
  HWND list = main.control(MainControls::ScriptList);
  LONG style = GetWindowLongW(list, GWL_STYLE);
  EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
  // Owner data means the list keeps no rows of its own and asks for each cell. With an empty
  // script the count is 0.
  EXPECT_TRUE(style & LVS_OWNERDATA);
  EXPECT_TRUE(style & LVS_SINGLESEL);
  EXPECT_TRUE(style & LVS_NOSORTHEADER);
  EXPECT_FALSE(style & (LVS_SORTASCENDING | LVS_SORTDESCENDING));
  EXPECT_TRUE(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT);
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
}

TEST_F(MainWindow, TheListMenuShowsItsItemsInOrder) {
  std::vector<std::string> shown;
  {
    // Runs while the popup is open. It reads the items, then presses Escape so that popup_menu
    // returns. The inner block ends the robot before shown is checked.
    MenuRobot robot([&](HWND menu) {
      shown = MenuRobot::items(menu);
      MenuRobot::press(menu, {VK_ESCAPE});
    });
    RECT r;
    GetWindowRect(main.control(MainControls::ScriptList), &r);
    main.form.popup_menu(MainControls::ListMenu, r.left + 20, r.top + 40);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"编辑代码", "删除代码", "上移", "下移", "全部删除", "从此行执行"}));
}

TEST_F(MainWindow, TheRadioButtonsFormOneGroupAndSwitchTheRunModeBoxes) {
  ProcessState process;
  Win32MainWindowServices services(process, main.script, main.window, main.form, GetModuleHandleW(nullptr));
  MainWindowHandlers handlers(services.services());
  using namespace MainControls;
  struct Step {
    std::string_view click;
    bool count_checked, interval_checked, count_enabled, interval_enabled;
  };
  // The repeated first click must change nothing. After that, each click switches both boxes.
  const Step steps[] = {
      {IntervalRadio, false, true, false, true},
      {IntervalRadio, false, true, false, true},
      {CountRadio, true, false, true, false},
      {IntervalRadio, false, true, false, true},
  };
  for (const Step& s : steps) {
    // Sent, not posted, so the click is handled before the checks.
    SendMessageW(main.control(s.click), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(main.control(CountRadio), BM_GETCHECK, 0, 0) == BST_CHECKED, s.count_checked);
    EXPECT_EQ(SendMessageW(main.control(IntervalRadio), BM_GETCHECK, 0, 0) == BST_CHECKED, s.interval_checked);
    EXPECT_EQ(IsWindowEnabled(main.control(CountBox)) != FALSE, s.count_enabled);
    EXPECT_EQ(IsWindowEnabled(main.control(IntervalBox)) != FALSE, s.interval_enabled);
  }
}

}  // namespace
