#pragma once
// The main window's settings kept with its state (the form-state store's file in the
// data folder): the speed and variation boxes and "相对窗口". Put back at start-up,
// saved when a run starts, when "相对窗口" is clicked and when the window closes. A
// missing or unreadable file leaves the defaults.
#include <string>

#include "platform/files.h"
#include "platform/form.h"

class KeptSettings {
 public:
  KeptSettings(Form& form, Files& files, std::string data_directory);
  void restore();
  void save();

 private:
  Form& form_;
  Files& files_;
  std::string data_directory_;
};
