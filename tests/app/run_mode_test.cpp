/*
 * Tests install_run_mode on an in-memory form of the main form's table. Clicking either radio
 * button enables its own box and disables the other one. The start state comes from the table
 * alone, and the clicks never change the boxes' texts.
 */
#include "app/run_mode.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "tests/support/memory_form.h"
#include "tests/support/memory_form_events.h"

namespace {

using namespace MainControls;

// Pairs both enabled states, so one comparison checks both boxes and prints both on failure.
struct Enabling {
  bool count_box;
  bool interval_box;
  bool operator==(const Enabling&) const = default;
};

Enabling enabling(const Form& form) { return {form.enabled(CountBox), form.enabled(IntervalBox)}; }

TEST(RunMode, EachRadioButtonEnablesItsOwnBoxAndDisablesTheOther) {
  struct Case {
    std::vector<std::string_view> clicks;
    Enabling after;
  };
  const Case cases[] = {
      {{IntervalRadio}, {false, true}},
      {{CountRadio}, {true, false}},
      {{IntervalRadio, CountRadio}, {true, false}},
      {{CountRadio, IntervalRadio}, {false, true}},
      {{IntervalRadio, IntervalRadio}, {false, true}},
  };
  for (const Case& c : cases) {
    // A fresh form for each case, so no earlier clicks carry over.
    MemoryForm form(main_form());
    MemoryFormEvents events;
    install_run_mode(form, events);
    for (std::string_view radio : c.clicks) events.click(radio);
    EXPECT_EQ(enabling(form), c.after) << c.clicks.size() << " clicks, last " << c.clicks.back();
  }
}

TEST(RunMode, TheStartStateMatchesTheCheckedCountButton) {
  MemoryForm form(main_form());
  // Nothing is installed here: the start state is set by the table alone.
  EXPECT_TRUE(form.checked(CountRadio));
  EXPECT_EQ(enabling(form), (Enabling{true, false}));
}

TEST(RunMode, ClicksLeaveTheBoxesTextsAlone) {
  MemoryForm form(main_form());
  MemoryFormEvents events;
  install_run_mode(form, events);
  events.click(IntervalRadio);
  events.click(CountRadio);
  // These are the boxes' texts from the table, unchanged by the clicks.
  EXPECT_EQ(form.text(CountBox), "1");
  EXPECT_EQ(form.text(IntervalBox), "2000");
}

}  // namespace
