/*
 * Loads and stores three main-window boxes through a form-state store that sees them only via a
 * FormSubset, so no other control's value reaches the file. Both methods build the same subset and
 * the same path, so restore reads back exactly what save wrote.
 */
#include "app/kept_settings.h"

#include <array>

#include "app/form_subset.h"
#include "app/main_form.h"
#include "script/step_editor_controls.h"
#include "storage/form_state_store.h"

namespace {

constexpr std::array<std::string_view, 3> kept{MainControls::SpeedBox, MainControls::VariationBox,
                                               StepEditorControls::RelativeBox};

}  // namespace

KeptSettings::KeptSettings(Form& form, Files& files, std::string data_directory)
    : form_(form), files_(files), data_directory_(std::move(data_directory)) {}

void KeptSettings::restore() {
  FormSubset controls(form_, kept);
  // The same file name appears in save; changing only one would lose the kept values.
  std::string path = data_directory_ + "\\setsoft.ini";
  FormStateStore store(files_, {});
  store.restore_edit_boxes(controls, path);
  store.restore_check_boxes(controls, path);
}

void KeptSettings::save() {
  FormSubset controls(form_, kept);
  std::string path = data_directory_ + "\\setsoft.ini";
  FormStateStore store(files_, {});
  store.save_edit_boxes(controls, path);
  store.save_check_boxes(controls, path);
}
