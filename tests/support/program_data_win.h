#pragma once
// The program's data folder (beside keyreplay.exe, which is beside the test program)
// and its scheme box, as a journey sets them up and reads them.
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/app_driver_win.h"

std::filesystem::path program_folder();

// The data folder beside the program, missing for the journey; a folder that was
// there (a developer's saved schemes) is set aside and put back afterwards.
class MissingDataFolder {
 public:
  MissingDataFolder();
  ~MissingDataFolder();
  MissingDataFolder(const MissingDataFolder&) = delete;
  MissingDataFolder& operator=(const MissingDataFolder&) = delete;

  const std::filesystem::path& path() const { return data_; }
  // Makes the folder and writes a file into it.
  void write(const std::wstring& name, const std::string& bytes) const;
  std::string read(const std::wstring& name) const;

 private:
  std::filesystem::path data_, aside_;
};

std::vector<std::wstring> names_in(const std::filesystem::path& folder);
// Clicks "保存本方案" and returns the save dialog once keys typed go to it; null when
// it does not come.
HWND open_save_dialog(AppDriver& app);

// The entries of a combo box of another process.
std::vector<std::wstring> entries(HWND box);
