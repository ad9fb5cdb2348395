// Starting the program shows the main window with every control; closing it ends
// the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/main_form.h"
#include "platform/split_text.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/program_config_win.h"
#include "tests/support/program_data_win.h"

namespace {

TEST(StartAndClose, AFirstStartMakesTheDataFolderAndShowsEveryControlAsItsFormSays) {
  MissingDataFolder no_data;
  ProgramConfig first_start;
  AppDriver app;
  // The program makes the data folder itself, after launch, so the test polls for it instead of
  // checking once.
  EXPECT_TRUE(app.wait_until([&] { return std::filesystem::is_directory(no_data.path()); }));
  // With a freshly made data folder the scheme drop-down starts with no entries.
  EXPECT_TRUE(entries(app.control("组合框2方案")).empty());
  EXPECT_EQ(first_start.read(), std::nullopt) << "nothing is written at start-up";
  wchar_t caption[64] = {};
  GetWindowTextW(app.main_window(), caption, 64);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(caption)), u"键鼠回放助手");

  // Each control the form declares is checked against the live window; SCOPED_TRACE tags any
  // failure with that control's name.
  for (const ControlLayout& c : main_form().controls) {
    SCOPED_TRACE(std::string(c.name));
    // Timers are declared in the form but have no window, so app.control must find nothing for
    // them.
    if (c.kind == ControlKind::Timer) {
      EXPECT_EQ(app.control(c.name), nullptr);
      continue;
    }
    ASSERT_NE(app.control(c.name), nullptr);
    EXPECT_TRUE(app.visible(c.name));
    // A control is enabled exactly when its declared style lacks Disabled.
    EXPECT_EQ(app.enabled(c.name), !(c.style & ControlStyle::Disabled));
    if (c.kind == ControlKind::CheckBox || c.kind == ControlKind::RadioButton) {
      EXPECT_EQ(app.checked(c.name), (c.style & ControlStyle::Checked) != 0);
    }
    // A drop-down shows the first of its '|'-separated choices: a declared text "A|B|C" must show
    // "A".
    if (c.kind == ControlKind::DropDownList) {
      EXPECT_EQ(app.text(c.name), split_text(c.text, "|").front());
    } else if (c.name == "按钮热键") {
      EXPECT_EQ(app.text(c.name), "Alt + 1") << "the default hotkey, with no config.ini";
    } else if (c.kind != ControlKind::ReportList) {
      EXPECT_EQ(app.text(c.name), c.text);
    }
  }
  EXPECT_EQ(app.list_row_count(), 0);
  // Closing must succeed and the process must then end with exit code 0.
  EXPECT_TRUE(app.close());
  EXPECT_EQ(app.exit_code(), 0u);
}

TEST(StartAndClose, TheRunModeButtonsSwitchTheirBoxesInTheRunningProgram) {
  using namespace MainControls;
  AppDriver app;
  // What a click has changed once its handler has run: the checks and the enabling.
  auto state = [&] {
    return std::vector<bool>{app.checked(CountRadio), app.checked(IntervalRadio), app.enabled(CountBox),
                             app.enabled(IntervalBox)};
  };
  const std::vector<bool> count_mode{true, false, true, false}, interval_mode{false, true, false, true};
  EXPECT_EQ(state(), count_mode);
  app.click(IntervalRadio);
  // The click's handler runs in the program, so the new state is polled for rather than read right
  // after the click.
  EXPECT_TRUE(app.wait_until([&] { return state() == interval_mode; }));
  app.click(CountRadio);
  EXPECT_TRUE(app.wait_until([&] { return state() == count_mode; }));
  EXPECT_TRUE(app.close());
}

}  // namespace
