// Rows that follow a window, in the real program: a scheme that waits for a window of
// the test by its title and clicks a point of its client area still clicks that point
// after the window has moved (or been minimised) and another window has been put in
// front of it; a title that never appears times out and names its row; a stop during
// the wait ends the run at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/run_end_notice.h"
#include "script/code_line.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/list_view_rows_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/program_data_win.h"

namespace {

using namespace std::chrono_literals;
namespace M = MainControls;

// A captioned window of the test's own (not topmost) that notes where in its client
// area it is clicked.
class TitledTarget {
 public:
  TitledTarget(const wchar_t* title, int x, int y) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &TitledTarget::proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"KeyReplayTestTitledTarget";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&wc);  // a second registration fails harmlessly
    window_ = CreateWindowExW(0, wc.lpszClassName, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, 420, 320, nullptr,
                              nullptr, wc.hInstance, this);
    pump_for(200ms);
  }
  ~TitledTarget() { DestroyWindow(window_); }
  TitledTarget(const TitledTarget&) = delete;
  TitledTarget& operator=(const TitledTarget&) = delete;

  HWND handle() const { return window_; }
  const std::vector<POINT>& clicks() const { return clicks_; }

 private:
  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE)
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
    auto* self = reinterpret_cast<TitledTarget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == WM_LBUTTONDOWN)
      self->clicks_.push_back({static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))});
    return DefWindowProcW(window, message, wparam, lparam);
  }

  HWND window_ = nullptr;
  std::vector<POINT> clicks_;
};

const std::string click_row = CodeLine::build("鼠标按键", "左键", "单击");

class WindowJourney : public ::testing::Test {
 protected:
  // Starts the program with a scheme of these rows in its list, as opening the file does.
  void start_with(const std::vector<std::string>& rows) {
    std::string file;
    for (const std::string& row : rows) file += row + "\r\n";
    data.write(L"窗口.vorn", file);
    app = std::make_unique<AppDriver>(20s, L"\"" + (data.path() / L"窗口.vorn").wstring() + L"\"");
    ASSERT_TRUE(app->wait_until([&] { return app->list_row_count() == static_cast<int>(rows.size()); }));
  }
  bool running() const { return app->text(M::StartButton) == "停止执行"; }

  MissingDataFolder data;
  std::unique_ptr<AppDriver> app;
};

TEST_F(WindowJourney, TheClickLandsOnTheSamePointOfTheWindowAfterItMovedAndWasCovered) {
  for (bool minimised : {false, true}) {
    TitledTarget target(L"跟随的窗口 甲", 700, 80);
    start_with({CodeLine::build("等待窗口", "跟随的窗口 甲", "5000"), CodeLine::build("窗口内移动", "150", "100"),
                click_row});
    SetWindowPos(target.handle(), nullptr, 760, 520, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Over the place the target has moved to: a click that missed the target lands here.
    TitledTarget cover(L"盖在上面的窗口", 740, 500);
    bring_to_front(cover.handle());
    if (minimised) ShowWindow(target.handle(), SW_MINIMIZE);
    pump_for(200ms);

    app->click(M::StartButton);
    ASSERT_TRUE(pump_until([&] { return !target.clicks().empty() || !cover.clicks().empty(); }, 10s)) << minimised;
    ASSERT_EQ(target.clicks().size(), 1u) << minimised;
    EXPECT_EQ(target.clicks()[0].x, 150) << minimised;
    EXPECT_EQ(target.clicks()[0].y, 100) << minimised;
    EXPECT_TRUE(cover.clicks().empty()) << minimised;
    EXPECT_EQ(GetForegroundWindow(), target.handle()) << minimised;
    EXPECT_FALSE(IsIconic(target.handle())) << minimised;
    ASSERT_TRUE(app->wait_until([&] { return !running(); }));
    EXPECT_TRUE(app->close());
    app.reset();
  }
}

TEST_F(WindowJourney, ATitleThatNeverAppearsTimesOutAndNamesItsRow) {
  TitledTarget target(L"跟随的窗口 甲", 700, 80);
  start_with({CodeLine::build("等待时间", "10", "毫秒"), CodeLine::build("等待窗口", "跟随的窗口 乙", "300"),
              CodeLine::build("窗口内移动", "150", "100"), click_row});
  app->click(M::StartButton);
  HWND notice = nullptr;
  ASSERT_TRUE(app->wait_until([&] { return (notice = app->dialog()) != nullptr; }));
  EXPECT_EQ(app->text_of(AppDriver::dialog_control(notice, run_end_notice_form(), RunEndNoticeControls::Text)),
            "第 2 行等待超时，已停止执行。");
  EXPECT_EQ(list_selected_row(app->control(M::ScriptList)), 1);
  EXPECT_FALSE(running());
  pump_for(300ms);
  EXPECT_TRUE(target.clicks().empty());
  EXPECT_TRUE(app->close());
}

TEST_F(WindowJourney, AStopDuringTheWaitStopsAtOnce) {
  start_with({CodeLine::build("等待窗口", "没有这样的窗口", "0"), click_row});
  app->click(M::StartButton);
  ASSERT_TRUE(app->wait_until([&] { return running(); }));
  pump_for(300ms);
  app->click(M::StartButton);
  EXPECT_TRUE(app->wait_until([&] { return !running(); })) << "a wait without a timeout ends only by the stop";
  EXPECT_TRUE(app->close());
}

}  // namespace
