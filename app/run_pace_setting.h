#pragma once
// The speed and variation boxes are kept with the window's state (the form-state
// store's file in the data folder): put back at start-up, saved when a run starts
// and when the window closes. A missing or unreadable file leaves the defaults.
#include <string>

#include "platform/files.h"
#include "platform/form.h"

class RunPaceSetting {
 public:
  RunPaceSetting(Form& form, Files& files, std::string data_directory);
  void restore();
  void save();

 private:
  Form& form_;
  Files& files_;
  std::string data_directory_;
};
