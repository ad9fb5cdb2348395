/*
 * Restores and saves only the speed and variation boxes. Each call wraps the main form in a subset
 * holding those two boxes, and uses setsoft.ini in the data folder given at construction.
 */
#include "app/run_pace_setting.h"

#include <array>

#include "app/form_subset.h"
#include "app/main_form.h"
#include "storage/form_state_store.h"

namespace {

constexpr std::array<std::string_view, 2> kept{MainControls::SpeedBox, MainControls::VariationBox};

}  // namespace

RunPaceSetting::RunPaceSetting(Form& form, Files& files, std::string data_directory)
    : form_(form), files_(files), data_directory_(std::move(data_directory)) {}

void RunPaceSetting::restore() {
  FormSubset boxes(form_, kept);
  std::string path = data_directory_ + "\\setsoft.ini";
  // A store is built for each call, so nothing carries over between restore and save.
  FormStateStore(files_, {}).restore_edit_boxes(boxes, path);
}

void RunPaceSetting::save() {
  FormSubset boxes(form_, kept);
  std::string path = data_directory_ + "\\setsoft.ini";
  FormStateStore(files_, {}).save_edit_boxes(boxes, path);
}
