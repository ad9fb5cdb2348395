/*
 * Sets up and inspects the program's data folder and scheme box from a test: MissingDataFolder
 * moves an existing data folder aside when built and puts it back when destroyed, ignoring
 * filesystem errors throughout, while the free functions find the program folder, list names, open
 * the save dialog and read combo entries from another process.
 */
#include "tests/support/program_data_win.h"

#include <fstream>
#include <iterator>

#include "tests/support/dialog_hand_win.h"

namespace fs = std::filesystem;

fs::path program_folder() {
  std::vector<wchar_t> path(MAX_PATH * 4);
  DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  return fs::path(std::wstring(path.data(), n)).parent_path();
}

MissingDataFolder::MissingDataFolder()
    : data_(program_folder() / L"data"), aside_(program_folder() / L"data.kept-by-journey") {
  std::error_code ignored;
  // Data is moved only when no earlier copy is already aside, so a copy left by an interrupted run
  // is not overwritten; remove_all then clears any data that remains.
  if (fs::exists(data_) && !fs::exists(aside_)) fs::rename(data_, aside_, ignored);
  fs::remove_all(data_, ignored);
}

MissingDataFolder::~MissingDataFolder() {
  std::error_code ignored;
  // Adds owner write to each entry first, so files a test made read-only can still be removed with
  // the folder.
  for (const auto& e : fs::directory_iterator(data_, ignored))
    fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add, ignored);
  fs::remove_all(data_, ignored);
  if (fs::exists(aside_)) fs::rename(aside_, data_, ignored);
}

void MissingDataFolder::write(const std::wstring& name, const std::string& bytes) const {
  fs::create_directories(data_);
  std::ofstream out(data_ / name, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string MissingDataFolder::read(const std::wstring& name) const {
  std::ifstream in(data_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::wstring> names_in(const fs::path& folder) {
  std::vector<std::wstring> names;
  std::error_code error;
  for (const auto& e : fs::directory_iterator(folder, error)) names.push_back(e.path().filename().wstring());
  return names;
}

HWND open_save_dialog(AppDriver& app) {
  app.click("按钮5保存本方案");
  HWND dialog = wait_for_dialog(app.process_id(), u"保存文件");
  // Null when the dialog never appears or never becomes the place typed keys go.
  return dialog && wait_until_typing_reaches(dialog) ? dialog : nullptr;
}

std::vector<std::wstring> entries(HWND box) {
  std::vector<std::wstring> out;
  DWORD_PTR n = 0;
  SendMessageTimeoutW(box, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &n);
  for (DWORD_PTR i = 0; i < n; ++i) {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(box, CB_GETLBTEXTLEN, i, 0, SMTO_ABORTIFHUNG, 5000, &length);
    // The extra element holds the terminating null; c_str() then cuts at the first null, so a
    // failed or shorter copy gives a shorter or empty entry.
    std::wstring item(length + 1, L'\0');
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()), SMTO_ABORTIFHUNG, 5000, &ignored);
    out.emplace_back(item.c_str());
  }
  return out;
}
