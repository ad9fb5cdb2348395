#include "app/program_hotkeys_win.h"

#include "hotkeys/hotkey_dialog.h"
#include "hotkeys/hotkey_release_wait.h"
#include "platform/win32/executable_directory.h"

ProgramHotkeys::ProgramHotkeys(const MainWindowServices& services, MainWindowHandlers& handlers,
                               RecordingControl& recording, HINSTANCE instance, HWND main_window)
    : services_(services),
      handlers_(handlers),
      recording_(recording),
      program_directory_(executable_directory()),
      config_path_(program_directory_ + "\\config.ini"),
      user_keys_(system_keys_, handlers.held_input()),
      registry_(user_keys_, tick_, threads_),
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

void ProgramHotkeys::register_at_start_up() {
  setting_.register_pause();
  setting_.load_and_register();
}

void ProgramHotkeys::open_dialog() {
  show_hotkey_dialog({dialog_window_, services_.form, registry_, setting_,
                      [this](Form& dialog) {
                        std::string path = config_path_;
                        store_.restore_edit_boxes(dialog, path);
                        store_.restore_check_boxes(dialog, path);
                      },
                      [this](const Form& dialog) {
                        std::string path = config_path_;
                        store_.save_edit_boxes(dialog, path);
                        store_.save_check_boxes(dialog, path);
                      }});
  recording_.hotkeys_changed();
}
