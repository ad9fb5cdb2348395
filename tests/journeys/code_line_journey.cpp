// A line break typed into a text in the code-line dialog: the row stays one row in
// the list, in the scheme file and after loading it, and the run presses Enter there.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/code_edit_form.h"
#include "app/main_form.h"
#include "testkit/recorder_window_win.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/program_config_win.h"
#include "tests/support/program_data_win.h"
#include "tests/support/script_composer_win.h"

namespace {

using namespace std::chrono_literals;

// The JSON escape \n is kept as two characters, the form the list cell and the scheme file must
// both hold so that the break stays inside one row.
const std::string two_lines = R"(["输入文本","a\nb",""])";

TEST(CodeLineJourney, ALineBreakTypedInTheDialogSurvivesSaveAndLoadAndTypesEnter) {
  ProgramConfig first_start;  // Alt + 1 starts the run
  MissingDataFolder data;
  AppDriver app;
  app.to_front();
  ScriptComposer compose(app);
  compose.add_text("ab", 1);

  double_click_at(app.list_row_point(0));
  HWND dialog = nullptr;
  ASSERT_TRUE(app.wait_until([&] { return (dialog = app.dialog()) != nullptr; }));
  HWND box = AppDriver::dialog_control(dialog, code_edit_form(), "编辑框1");
  click_at(centre_of(box));
  Sleep(100);
  // Selecting the whole text makes the typing replace the row's code instead of adding to it; the
  // timeout keeps a hung dialog from blocking the test.
  SendMessageTimeoutW(box, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, 5000, nullptr);
  type_text(R"(["输入文本","a)");
  // Enter between the two typed parts puts a real CR LF into the box, which the next check expects
  // as "a\r\nb".
  press_keys({VK_RETURN});
  type_text(R"(b",""])");
  ASSERT_TRUE(app.wait_until([&] { return app.text_of(box) == "[\"输入文本\",\"a\r\nb\",\"\"]"; })) << app.text_of(box);
  click_at(centre_of(AppDriver::dialog_control(dialog, code_edit_form(), "按钮1")));
  // After OK, the cell holds the escaped form, so the real break was turned back into \n.
  ASSERT_TRUE(app.wait_until([&] { return app.list_cell(0, 3) == two_lines; })) << app.list_cell(0, 3);

  ASSERT_NE(open_save_dialog(app), nullptr);
  press_keys({VK_RETURN});  // the proposed name
  // Listed once saved whole.
  ASSERT_TRUE(app.wait_until([&] { return entries(app.control("组合框2方案")).size() == 1; }));
  ASSERT_EQ(names_in(data.path()).size(), 1u);
  // The file holds exactly one line, two_lines plus its CR LF ending, so the break did not split
  // the row.
  EXPECT_EQ(data.read(names_in(data.path()).front()), two_lines + "\r\n");

  // A second row makes the load visible: loading the scheme replaces the list, so the count drops
  // back to 1.
  compose.add_row("按钮_加入延迟", 2);
  app.click("按钮使用方案");
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 1; }));
  EXPECT_EQ(app.list_cell(0, 3), two_lines);

  RecorderWindow target;
  bring_to_front(target.handle());
  target.clear();
  hold_keys({VK_MENU, '1'}, 250);
  // The '1' of the hotkey can reach the recorder window, so it is dropped before comparing.
  const auto typed = [&] {
    std::u16string chars;
    for (char16_t c : target.chars())
      if (c != u'1') chars += c;  // the hotkey's own
    return chars;
  };
  // Enter reaches the window as a carriage return character, so "a", Enter, "b" reads as "a\rb".
  EXPECT_TRUE(pump_until([&] { return typed() == u"a\rb"; }, 10s)) << target.chars().size();
  std::vector<WPARAM> keys;
  for (const ReceivedMessage& m : target.of({WM_KEYDOWN}))
    if (m.wparam == VK_RETURN) keys.push_back(m.wparam);
  EXPECT_EQ(keys.size(), 1u) << "one line break, one Enter";
  // The wait lets the run end before closing, and its result is not checked.
  pump_until([&] { return app.text(MainControls::StartButton) == "开始执行"; }, 5s);
  EXPECT_TRUE(app.close());
}

}  // namespace
