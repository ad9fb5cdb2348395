#pragma once
// The "录制" button: records what the person does in other windows and, when the
// recording stops (the button again, or the start/stop hotkey), adds the rows to
// the script as the step editor would, appended or in insert mode above the
// selection. A recording and a run exclude each other.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "app/recording_controls.h"
#include "platform/desktop_windows.h"
#include "platform/form.h"
#include "platform/form_events.h"
#include "platform/gui_thread.h"
#include "platform/input_hook.h"
#include "script/recorder.h"
#include "script/script_list.h"

class RecordingControl {
 public:
  // The rules are taken afresh at each start (the system's settings and the hotkey
  // may have changed meanwhile), and their hotkeys again at hotkeys_changed().
  using Rules = std::function<RecordingRules()>;
  using TellFailure = std::function<void()>;

  // `windows`: where the person's input goes, when "相对窗口" is checked at the start.
  RecordingControl(Form& form, ScriptList& list, InputHook& hook, const DesktopWindows& windows, GuiThread& gui,
                   const std::atomic<bool>& run_active, Rules rules, TellFailure tell_hook_failure);
  // Ends a recording under way (the window is closing); its rows are dropped.
  ~RecordingControl();
  RecordingControl(const RecordingControl&) = delete;
  RecordingControl& operator=(const RecordingControl&) = delete;

  void install(FormEvents& events);

  // GUI thread.
  void toggle();
  // GUI thread: the hotkeys in force are others from now on.
  void hotkeys_changed();
  // GUI thread: rows the program adds while recording go into the recording, in its
  // order; false when no recording takes them.
  bool take_rows(std::span<const Step> rows);
  // Any thread.
  bool recording() const { return recording_; }
  // Any thread: the stop goes to the GUI thread (the start/stop hotkey). The
  // recording ends at the hotkey's press: what came after it is left out.
  void stop_soon();

 private:
  void start();
  void stop(Recorder::Ending ending);
  std::optional<DesktopWindow> target_of(const HookedInput& event) const;

  Form& form_;
  ScriptList& list_;
  InputHook& hook_;
  const DesktopWindows& windows_;
  GuiThread& gui_;
  const std::atomic<bool>& run_active_;
  Rules rules_;
  TellFailure tell_hook_failure_;
  std::atomic<bool> recording_{false};
  std::mutex mutex_;  // the recorder, fed on the hook's thread
  std::unique_ptr<Recorder> recorder_;
};

// The form of the main window's handlers, which keeps the record button disabled
// while the start button shows a run: its caption is the one sign of a run that
// every way of starting and ending one goes through.
class RecordButtonFollowsRun : public Form {
 public:
  explicit RecordButtonFollowsRun(Form& form) : form_(form) {}

  std::string text(std::string_view control) const override { return form_.text(control); }
  std::u16string wide_text(std::string_view control) const override { return form_.wide_text(control); }
  void set_text(std::string_view control, std::string_view text) override;
  bool checked(std::string_view control) const override { return form_.checked(control); }
  void set_checked(std::string_view control, bool checked) override { form_.set_checked(control, checked); }
  bool enabled(std::string_view control) const override { return form_.enabled(control); }
  void set_enabled(std::string_view control, bool enabled) override { form_.set_enabled(control, enabled); }
  int selected_index(std::string_view control) const override { return form_.selected_index(control); }
  void select_index(std::string_view control, int index) override { form_.select_index(control, index); }
  std::string selected_text(std::string_view control) const override { return form_.selected_text(control); }
  void set_items(std::string_view control, const std::vector<std::string>& items) override {
    form_.set_items(control, items);
  }
  void focus(std::string_view control) override { form_.focus(control); }
  void select_all_text(std::string_view control) override { form_.select_all_text(control); }
  std::vector<std::string> controls_of_kind(ControlKind kind) const override { return form_.controls_of_kind(kind); }
  void set_timer_period(std::string_view control, int32_t period_ms) override {
    form_.set_timer_period(control, period_ms);
  }
  int32_t timer_period(std::string_view control) const override { return form_.timer_period(control); }
  void set_picture(std::string_view control, const RgbImage& picture) override { form_.set_picture(control, picture); }

 private:
  Form& form_;
};
