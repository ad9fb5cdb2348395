#include "app/program_hotkeys_win.h"

#include "app/main_form.h"
#include "hotkeys/hotkey_dialog.h"
#include "hotkeys/hotkey_release_wait.h"
#include "platform/codepage.h"
#include "platform/win32/executable_directory.h"
#include "script/more_steps_controls.h"
#include "storage/form_state_escapes.h"

namespace {

// Over the dialog, which has the focus when its button is clicked.
void tell(std::string_view message) {
  const std::u16string text = codepage::to_utf16(message);
  const std::u16string caption = codepage::to_utf16(product_title);
  MessageBoxW(GetActiveWindow(), reinterpret_cast<const wchar_t*>(text.c_str()),
              reinterpret_cast<const wchar_t*>(caption.c_str()), MB_OK | MB_ICONWARNING);
}

}  // namespace

ProgramHotkeys::ProgramHotkeys(const MainWindowServices& services, MainWindowHandlers& handlers,
                               RecordingControl& recording, HINSTANCE instance, HWND main_window)
    : services_(services),
      handlers_(handlers),
      recording_(recording),
      program_directory_(executable_directory()),
      config_path_(program_directory_ + "\\config.ini"),
      user_keys_(system_keys_, handlers.held_input()),
      registry_(scan_source(), tick_, threads_),
      config_(services.files, config_path_),
      store_(services.files, program_directory_),
      setting_(
          registry_, services.form, [this](std::string_view section, std::string_view key) { return config_.read(section, key); },
          [this](HotkeyCombination hotkey) {
            if (recording_.recording()) {
              recording_.stop_soon();
              return;
            }
            // A run it starts sends nothing while the person still holds the hotkey.
            handlers_.run_control().toggle(
                [this, hotkey] { wait_for_hotkey_release(hotkey, system_keys_, services_.waiter); });
          },
          [this](intptr_t) { handlers_.step_editor().capture_cursor_position(); }),
      dialog_window_(instance, main_window) {
  services.events.on_click(hotkey_button, [this] { open_dialog(); });
}

ProgramHotkeys::~ProgramHotkeys() {
  // A toggle or a capture still under way touches the handlers, which go after this.
  threads_.wait_for_all();
  registry_.release();
}

KeyStateSource& ProgramHotkeys::scan_source() {
  // The pointer is read as the press arrives: by the dialog's next look it may be elsewhere.
  person_keys_.on_press([this](int32_t code) {
    if (code != MoreStepsControls::sample_key) return;
    if (const std::optional<ScreenPoint> at = services_.cursor.cursor_position()) services_.sample_presses.press(*at);
  });
  if (person_keys_.follow(key_hook_)) return person_keys_;
  return user_keys_;
}

void ProgramHotkeys::register_at_start_up() {
  setting_.register_pause();
  setting_.load_and_register();
}

bool ProgramHotkeys::save_dialog_fields(const Form& dialog) {
  std::string path = config_path_;
  store_.save_edit_boxes(dialog, path);
  store_.save_check_boxes(dialog, path);
  // The store keeps its failures to itself: the file holding what was saved is the proof.
  using namespace HotkeyConfig;
  const char* flag = dialog.checked(HotkeyDialogControls::CombinationBox) ? "真" : "假";
  return config_.read(EditSection, TextKey) == escape_edit_text(dialog.text(HotkeyDialogControls::HotkeyBox)) &&
         config_.read(CheckSection, CombinationKey) == flag;
}

void ProgramHotkeys::open_dialog() {
  show_hotkey_dialog({dialog_window_, services_.form, registry_, setting_,
                      [this](Form& dialog) {
                        std::string path = config_path_;
                        store_.restore_edit_boxes(dialog, path);
                        store_.restore_check_boxes(dialog, path);
                      },
                      [this](const Form& dialog) { return save_dialog_fields(dialog); },
                      [](std::string_view message) { tell(message); }});
  recording_.hotkeys_changed();
}
