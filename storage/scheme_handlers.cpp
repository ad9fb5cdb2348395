#include "storage/scheme_handlers.h"

#include <algorithm>
#include <optional>

#include "platform/codepage.h"
#include "storage/directory_tree.h"
#include "storage/list_files.h"
#include "storage/scheme_file.h"

namespace {

constexpr std::string_view dialog_title = "保存文件";
constexpr std::string_view default_name = "按键.vorn";
constexpr std::string_view filter = "*.vorn";
constexpr std::string_view not_loaded = "方案没有载入，列表没有改动。";

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// File names as the file system compares them: ASCII letters without regard to case.
// A double-byte character is compared whole, so its trail byte is never folded.
bool same_file_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (codepage::is_lead_byte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (ascii_lower(a[i]) != ascii_lower(b[i])) {
      return false;
    }
  }
  return true;
}

// The name of `path` when it lies directly in `folder`, else nothing.
std::optional<std::string_view> name_in(std::string_view path, std::string_view folder) {
  if (path.size() <= folder.size() + 1 || path[folder.size()] != '\\') return std::nullopt;
  if (!same_file_name(path.substr(0, folder.size()), folder)) return std::nullopt;
  std::string_view name = path.substr(folder.size() + 1);
  // A backslash byte inside the rest must be a folder's: a trail byte of a name's
  // character is never taken for one.
  for (size_t i = 0; i < name.size(); ++i) {
    if (codepage::is_lead_byte(static_cast<unsigned char>(name[i]))) ++i;
    else if (name[i] == '\\' || name[i] == '/') return std::nullopt;
  }
  return name;
}

std::string failure_message(std::string_view what, std::string_view path, std::string_view reason) {
  std::string message(what);
  message.append("\r\n\r\n文件：").append(path);
  if (!reason.empty()) message.append("\r\n原因：").append(reason);
  return message;
}

}  // namespace

SchemeHandlers::SchemeHandlers(Form& form, ScriptList& script, Files& files, Waiter& waiter, SchemePrompts& prompts,
                               std::string data_directory)
    : form_(form),
      script_(script),
      files_(files),
      waiter_(waiter),
      prompts_(prompts),
      data_directory_(std::move(data_directory)) {}

void SchemeHandlers::install(FormEvents& events) {
  events.on_click(SchemeControls::SaveButton, [this] { save_scheme(); });
  events.on_click(SchemeControls::LoadButton, [this] { load_scheme(); });
  events.on_click(SchemeControls::DeleteButton, [this] { delete_scheme(); });
  events.on_files_dropped([this](const std::vector<std::string>& paths) { open_dropped(paths); });
}

void SchemeHandlers::ensure_data_directory() {
  if (!directory_exists(files_, data_directory_)) create_directory_tree(files_, data_directory_);
}

void SchemeHandlers::prepare_data_directory() {
  ensure_data_directory();
  refresh_scheme_list();
}

void SchemeHandlers::save_scheme() {
  std::string path = prompts_.ask_save_path(dialog_title, data_directory_, default_name, filter);
  if (path.empty()) {
    // The folder may have gone since start-up; a dated save still has to land.
    ensure_data_directory();
    path = join_path(data_directory_, prompts_.timestamp_name() + std::string(scheme_extension));
  }
  path = with_scheme_extension(path);
  FileStatus written = files_.replace_all(path, scheme_content(script_));
  refresh_scheme_list();
  if (!written.ok) prompts_.report_failure(failure_message("方案没有保存，原有的文件没有改动。", path, written.reason));
}

std::optional<std::string> SchemeHandlers::chosen_scheme() {
  // Choosing an entry puts its name in the box, and typing there unchooses it.
  std::string typed = form_.text(SchemeControls::List);
  if (typed.empty()) typed = form_.selected_text(SchemeControls::List);
  if (typed.empty()) return std::nullopt;
  for (const std::string& listed : listed_) {
    if (same_file_name(listed, typed) || same_file_name(listed, typed + std::string(scheme_extension)))
      return listed;
  }
  prompts_.report_failure("没有名为“" + typed + "”的方案。\r\n\r\n请在方案列表里选一个，或输入列表里有的名字。");
  return std::nullopt;
}

void SchemeHandlers::load_scheme() {
  std::optional<std::string> name = chosen_scheme();
  if (!name) return;
  read_into_script(join_path(data_directory_, *name));
}

bool SchemeHandlers::read_into_script(std::string_view path) {
  SchemeRead read = read_scheme(files_, path);
  if (!read.rows) {
    prompts_.report_failure(failure_message(not_loaded, path, read.reason));
    return false;
  }
  script_.replace_with_code_lines(std::move(*read.rows));
  return true;
}

void SchemeHandlers::open_scheme(std::string_view path) {
  if (!read_into_script(path)) return;
  // The file may have come into the folder since the box was filled.
  refresh_scheme_list();
  int chosen = -1;
  if (std::optional<std::string_view> name = name_in(path, data_directory_)) {
    for (size_t i = 0; i < listed_.size() && chosen < 0; ++i)
      if (same_file_name(listed_[i], *name)) chosen = static_cast<int>(i);
  }
  form_.select_index(SchemeControls::List, chosen);
}

void SchemeHandlers::open_dropped(const std::vector<std::string>& paths) {
  if (paths.size() != 1) {
    prompts_.report_failure(std::string(not_loaded) + "\r\n\r\n原因：一次只能拖入一个方案文件，这次拖入了 " +
                            std::to_string(paths.size()) + " 个。");
    return;
  }
  const std::string& path = paths.front();
  // The extension's dot is never a trail byte, so the last bytes are whole characters.
  if (path.size() <= scheme_extension.size() ||
      !same_file_name(std::string_view(path).substr(path.size() - scheme_extension.size()), scheme_extension)) {
    prompts_.report_failure(failure_message(not_loaded, path, "这不是方案文件，方案文件的扩展名是 .vorn。"));
    return;
  }
  open_scheme(path);
}

void SchemeHandlers::delete_scheme() {
  std::optional<std::string> name = chosen_scheme();
  if (name) {
    std::string path = join_path(data_directory_, *name);
    FileStatus deleted = files_.delete_file(path);
    if (!deleted.ok) prompts_.report_failure(failure_message("方案没有删除，文件没有改动。", path, deleted.reason));
  }
  refresh_scheme_list();
}

void SchemeHandlers::refresh_scheme_list() {
  // Listed before the box is touched: the listing handles window messages, and a
  // click handled there must not find the box half filled.
  std::vector<std::string> names = list_files(files_, waiter_, data_directory_, filter);
  form_.set_items(SchemeControls::List, names);
  if (!names.empty()) form_.select_index(SchemeControls::List, 0);
  listed_ = std::move(names);
}
