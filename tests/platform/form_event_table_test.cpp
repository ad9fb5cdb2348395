#include "platform/form_event_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FormEventTable, EachEventReachesTheHandlerOfItsControlAndKindOnly) {
  FormEventTable table;
  std::vector<std::string> log;
  table.on_click("a", [&] { log.push_back("click a"); });
  table.on_click("b", [&] { log.push_back("click b"); });
  table.on_timer("a", [&] { log.push_back("timer a"); });
  table.on_double_click("a", [&] { log.push_back("double a"); });
  table.on_right_button("a", [&] { log.push_back("right a"); });
  table.on_menu_item("m", "a", [&] { log.push_back("menu m/a"); });
  table.on_menu_item("n", "a", [&] { log.push_back("menu n/a"); });
  table.on_close([&] { log.push_back("close"); });

  table.raise_click("b");
  table.raise_timer("a");
  table.raise_right_button("a");
  table.raise_double_click("a");
  table.raise_menu_item("n", "a");
  table.raise_click("a");
  table.raise_menu_item("m", "a");
  table.raise_close();
  EXPECT_EQ(log, (std::vector<std::string>{"click b", "timer a", "right a", "double a", "menu n/a", "click a", "menu m/a",
                                           "close"}));
}

TEST(FormEventTable, EventsNobodyRegisteredForDoNothing) {
  FormEventTable table;
  int clicks = 0;
  table.on_click("a", [&] { ++clicks; });
  table.raise_click("b");
  table.raise_timer("a");
  table.raise_double_click("a");
  table.raise_right_button("a");
  table.raise_menu_item("a", "");
  table.raise_key_down("a", {65, 0});
  table.raise_close();
  table.on_click("c", nullptr);
  table.raise_click("c");
  EXPECT_EQ(clicks, 0);
}

TEST(FormEventTable, KeyHandlersGetTheEvent) {
  FormEventTable table;
  std::vector<KeyEvent> got;
  table.on_key_down("box", [&](KeyEvent e) { got.push_back(e); });
  table.raise_key_down("box", {65, 1});
  table.raise_key_down("other", {66, 0});
  table.raise_key_down("box", {112, 6});
  EXPECT_EQ(got, (std::vector<KeyEvent>{{65, 1}, {112, 6}}));
}

TEST(FormEventTable, RegisteringAgainReplacesTheHandler) {
  FormEventTable table;
  std::string last;
  table.on_click("a", [&] { last = "first"; });
  table.on_click("a", [&] { last = "second"; });
  table.raise_click("a");
  EXPECT_EQ(last, "second");
}

TEST(FormEventTable, AHandlerMayReplaceItselfAndRaiseItsOwnEventWhileRunning) {
  FormEventTable table;
  std::vector<std::string> log;
  int depth = 0;
  table.on_click("a", [&] {
    log.push_back("old");
    if (++depth == 1) table.raise_click("a");
    table.on_click("a", [&] { log.push_back("new"); });
    log.push_back("old still alive");
  });
  table.raise_click("a");
  table.raise_click("a");
  EXPECT_EQ(log, (std::vector<std::string>{"old", "old", "old still alive", "old still alive", "new"}));
}

}  // namespace
