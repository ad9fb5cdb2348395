// Files the program did not write, or cannot write: a damaged scheme loads without
// harm while the window keeps answering, a garbage config.ini gives the defaults, and
// a save that cannot be written says so and leaves the old file as it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "testkit/recorder_window_win.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/dialog_hand_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/program_config_win.h"
#include "tests/support/program_data_win.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace M = MainControls;

const std::string wait_line = R"(["等待时间","1","毫秒",""])";

// The longest time the window took to answer a message while `busy` was true
// (`busy` asks the window too, and its answer counts).
std::chrono::milliseconds longest_silence(HWND window, const std::function<bool()>& busy) {
  std::chrono::milliseconds longest{0};
  auto measure = [&](auto&& ask) {
    const auto sent = Clock::now();
    const bool result = ask();
    longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent));
    return result;
  };
  while (measure(busy)) {
    measure([&] {
      DWORD_PTR ignored = 0;
      return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &ignored) != 0;
    });
    Sleep(10);
  }
  return longest;
}

TEST(BadFilesJourney, ADamagedSchemeLoadsWithoutHarmAndTheWindowKeepsAnswering) {
  MissingDataFolder data;
  ProgramConfig first_start;
  // Bytes that are no code page 936 text, a 10 MB line, a NUL byte and no final
  // line break: what comes after the NUL is not the script's.
  const std::string invalid = "\x81\x20\xff\xfe\x80[\"";
  const std::string long_line(10 * 1024 * 1024, 'x');
  data.write(L"坏.vorn", invalid + "\r\n" + long_line + "\r\n" + wait_line + std::string(1, '\0') + "after\r\nthe NUL");
  AppDriver app;
  ASSERT_EQ(entries(app.control("组合框2方案")), std::vector<std::wstring>{L"坏.vorn"});

  app.click("按钮使用方案");
  const auto silence = longest_silence(app.main_window(), [&] { return app.list_row_count() != 3; });
  EXPECT_EQ(app.list_row_count(), 3);
  EXPECT_EQ(app.list_cell(2, 3), wait_line);
  EXPECT_LT(silence, 5000ms) << "the window answered all along";
  std::printf("longest silence while loading the damaged scheme: %lld ms\n", static_cast<long long>(silence.count()));

  // Running it: the rows that are no code line do nothing, the wait waits.
  app.click(M::StartButton);
  EXPECT_TRUE(app.wait_until([&] { return app.text(M::StartButton) == "开始执行"; }, 20s));
  EXPECT_TRUE(app.running());
  EXPECT_TRUE(app.close());
  EXPECT_EQ(app.exit_code(), 0u);
}

TEST(BadFilesJourney, AGarbageConfigFileGivesTheDefaultHotkey) {
  ProgramConfig config;
  config.write(std::string("\xff\xfe\0[[=]\x81\x5c\r\n=\x01\x02\n[编辑框\n编辑框1热键\n", 40));
  AppDriver app;
  EXPECT_EQ(app.text("按钮热键"), "Alt + 1");
  click_at(centre_of(app.control(M::IntervalRadio)));
  ASSERT_TRUE(app.wait_until([&] { return app.checked(M::IntervalRadio); }));
  RecorderWindow elsewhere;
  pump_until([&] { return GetForegroundWindow() == elsewhere.handle(); });
  pump_for(500ms);  // Wine resets injected key state when the X focus moves, a little later
  hold_keys({VK_MENU, '1'}, 250);
  EXPECT_TRUE(pump_until([&] { return app.text(M::StartButton) == "停止执行"; }, 5s)) << "Alt + 1 works";
  pump_for(200ms);
  hold_keys({VK_MENU, '1'}, 250);
  EXPECT_TRUE(pump_until([&] { return app.text(M::StartButton) == "开始执行"; }, 5s));
  EXPECT_TRUE(app.close());
}

TEST(BadFilesJourney, ASaveThatCannotBeWrittenSaysSoAndLeavesTheOldFile) {
  MissingDataFolder data;
  ProgramConfig first_start;
  const std::string old = wait_line + "\r\n";
  data.write(L"旧.vorn", old);
  SetFileAttributesW((data.path() / L"旧.vorn").c_str(), FILE_ATTRIBUTE_READONLY);
  AppDriver app;
  app.click("按钮_加入延迟");
  app.click("按钮_加入延迟");
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == 2; }));

  HWND dialog = open_save_dialog(app);
  ASSERT_NE(dialog, nullptr);
  type_text("旧");
  press_keys({VK_RETURN});
  HWND told = wait_for_dialog(app.process_id(), u"键鼠回放助手");
  ASSERT_NE(told, nullptr) << "the failure is shown";
  EXPECT_NE(message_box_text(told).find(u"旧.vorn"), std::u16string::npos) << "naming the file";
  press_keys({VK_RETURN});
  EXPECT_TRUE(wait_until_closed(told));
  EXPECT_EQ(data.read(L"旧.vorn"), old) << "the old file as it was";
  EXPECT_EQ(app.list_row_count(), 2) << "and the script too";
  EXPECT_TRUE(app.close());
}

}  // namespace
