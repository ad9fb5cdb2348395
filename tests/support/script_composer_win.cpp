/*
 * Drives the program's step editor through real input: each add method puts a value into a box by
 * clicking it, waiting for focus and injecting keys, asserts that the box shows what was expected,
 * then clicks an add button and waits for the list to reach the given row count. A failed
 * assertion returns from the method it is in.
 */
#include "tests/support/script_composer_win.h"

#include <gtest/gtest.h>

#include "tests/support/injected_input_win.h"

namespace {
// The items of the key action list, in order.
constexpr std::string_view key_actions[] = {"单按", "按住", "松开"};
}  // namespace

void ScriptComposer::click(std::string_view control) { click_at(centre_of(app_.control(control))); }

void ScriptComposer::add_row(std::string_view button, int rows) {
  click(button);
  ASSERT_TRUE(app_.wait_until([&] { return app_.list_row_count() == rows; })) << button;
}

void ScriptComposer::add_key(WORD key, const std::string& name, const std::string& action, int rows) {
  click("编辑框1");
  ASSERT_TRUE(app_.wait_for_focus("编辑框1"));
  press_keys({key});
  ASSERT_TRUE(app_.wait_until([&] { return app_.text("编辑框1") == name; })) << app_.text("编辑框1");
  // Up to three attempts, since a drop-down that misses its keys leaves the box unchanged; the
  // assertion after the loop reports the last state.
  for (int tries = 0; app_.text("组合框1") != action && tries < 3; ++tries) {
    // The list drops down on the click; the arrows walk its items, Enter picks.
    click("组合框1");
    Sleep(200);
    // Home goes to the first item, then one Down for each item ahead of the target: for "松开" the
    // loop presses Down twice, for "单按" not at all.
    press_keys({VK_HOME});
    for (std::string_view item : key_actions) {
      if (item == action) break;
      press_keys({VK_DOWN});
    }
    press_keys({VK_RETURN});
    app_.wait_until([&] { return app_.text("组合框1") == action; });
  }
  ASSERT_EQ(app_.text("组合框1"), action);
  add_row("按钮_加入按键", rows);
}

void ScriptComposer::add_wait(const std::string& digits, int rows) {
  click("按钮_删除延迟");
  // The box must read "0" before typing, since the digits are appended to it: digits "250" make
  // "0250".
  ASSERT_TRUE(app_.wait_until([&] { return app_.text("编辑框2") == "0"; }));
  click("编辑框2");
  ASSERT_TRUE(app_.wait_for_focus("编辑框2"));
  // End puts the caret after the 0 so the digits follow it.
  press_keys({VK_END});
  type_text(digits);
  ASSERT_TRUE(app_.wait_until([&] { return app_.text("编辑框2") == "0" + digits; })) << app_.text("编辑框2");
  add_row("按钮_加入延迟", rows);
}

void ScriptComposer::press_into(std::string_view box, const std::vector<WORD>& keys, const std::string& shown) {
  click(box);
  ASSERT_TRUE(app_.wait_for_focus(box)) << box;  // the keys go where the focus is
  press_keys(keys);
  ASSERT_TRUE(app_.wait_until([&] { return app_.text(box) == shown; })) << box << ": " << app_.text(box);
}

void ScriptComposer::add_combination(const std::vector<WORD>& keys, const std::string& shown, int rows) {
  press_into("编辑框3", keys, shown);
  add_row("按钮_加入组合", rows);
}

void ScriptComposer::add_text(const std::string& text, int rows) {
  retype("编辑框输入文本", text);
  add_row("按钮_输入文本加入", rows);
}

void ScriptComposer::retype(std::string_view box, const std::string& text) {
  click(box);
  ASSERT_TRUE(app_.wait_for_focus(box)) << box;
  // Selects the whole text so that the typed text replaces it instead of being inserted.
  SendMessageTimeoutW(app_.control(box), EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, 5000, nullptr);
  type_text(text);
  ASSERT_TRUE(app_.wait_until([&] { return app_.text(box) == text; })) << box << ": " << app_.text(box);
}
