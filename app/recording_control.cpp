#include "app/recording_control.h"

#include "engine/run_control_controls.h"
#include "script/step_editor_controls.h"

using namespace RecordingControls;

namespace {
constexpr std::string_view idle_start_caption = "开始执行";
}

RecordingControl::RecordingControl(Form& form, ScriptList& list, InputHook& hook, const DesktopWindows& windows,
                                   GuiThread& gui, const std::atomic<bool>& run_active, Rules rules,
                                   TellFailure tell_hook_failure)
    : form_(form),
      list_(list),
      hook_(hook),
      windows_(windows),
      gui_(gui),
      run_active_(run_active),
      rules_(std::move(rules)),
      tell_hook_failure_(std::move(tell_hook_failure)) {}

RecordingControl::~RecordingControl() { hook_.stop(); }

void RecordingControl::install(FormEvents& events) {
  events.on_click(RecordButton, [this] { toggle(); });
}

void RecordingControl::toggle() {
  if (recording_) stop(Recorder::Ending::ByButton);
  else start();
}

void RecordingControl::stop_soon() {
  gui_.post([this] {
    if (recording_) stop(Recorder::Ending::ByHotkey);
  });
}

void RecordingControl::hotkeys_changed() {
  if (!recording_) return;
  std::vector<RecordedHotkey> hotkeys = rules_().hotkeys;
  std::lock_guard lock(mutex_);
  if (recorder_) recorder_->set_hotkeys(std::move(hotkeys));
}

bool RecordingControl::take_rows(std::span<const Step> rows) {
  if (!recording_) return false;
  std::lock_guard lock(mutex_);
  if (!recorder_) return false;
  recorder_->add_rows(rows);
  return true;
}

void RecordingControl::start() {
  if (run_active_) return;
  RecordingRules rules = rules_();
  rules.follow_windows = form_.checked(StepEditorControls::RelativeBox);
  const bool follow = rules.follow_windows;
  {
    std::lock_guard lock(mutex_);
    recorder_ = std::make_unique<Recorder>(std::move(rules));
  }
  bool started = hook_.start([this, follow](const HookedInput& event) {
    std::optional<DesktopWindow> target = follow ? target_of(event) : std::nullopt;
    std::lock_guard lock(mutex_);
    if (recorder_) recorder_->add(event, std::move(target));
  });
  if (!started) {
    tell_hook_failure_();
    return;
  }
  recording_ = true;
  form_.set_text(RecordButton, StopCaption);
  form_.set_enabled(RunControlControls::StartButton, false);
}

void RecordingControl::stop(Recorder::Ending ending) {
  hook_.stop();
  std::vector<Step> rows;
  {
    std::lock_guard lock(mutex_);
    if (recorder_) rows = recorder_->finish(ending);
    recorder_.reset();
  }
  recording_ = false;
  auto mode = form_.checked(StepEditorControls::InsertBox) ? ScriptList::AddMode::InsertAtSelection
                                                           : ScriptList::AddMode::Append;
  for (const Step& row : rows) list_.add_step(row.display_text, row.code_line, mode);
  form_.set_text(RecordButton, RecordCaption);
  form_.set_enabled(RunControlControls::StartButton, true);
}

// Hook thread. Mouse input goes to the window under the pointer, keys to the one in
// front; the program's own windows are none the recording follows.
std::optional<DesktopWindow> RecordingControl::target_of(const HookedInput& event) const {
  if (event.own_injection || event.over_own_window) return std::nullopt;
  switch (event.kind) {
    case HookedInput::Kind::MouseDown:
    case HookedInput::Kind::Wheel: return windows_.at(event.point);
    case HookedInput::Kind::KeyDown: return windows_.in_front();
    default: return std::nullopt;
  }
}

void RecordButtonFollowsRun::set_text(std::string_view control, std::string_view text) {
  form_.set_text(control, text);
  if (control == RunControlControls::StartButton) form_.set_enabled(RecordButton, text == idle_start_caption);
}
