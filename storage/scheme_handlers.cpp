#include "storage/scheme_handlers.h"

#include "storage/directory_tree.h"
#include "storage/list_files.h"
#include "storage/scheme_file.h"

namespace {

constexpr std::string_view dialog_title = "保存文件";
constexpr std::string_view default_name = "按键.vorn";
constexpr std::string_view filter = "*.vorn";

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

void SchemeHandlers::load_scheme() {
  std::string name = form_.selected_text(SchemeControls::List);
  if (name.empty()) return;
  std::string path = join_path(data_directory_, name);
  FileContent content = files_.read_all(path);
  if (!content.bytes) {
    prompts_.report_failure(failure_message("方案没有载入，列表没有改动。", path, content.reason));
    return;
  }
  script_.replace_with_code_lines(scheme_code_lines(*content.bytes));
}

void SchemeHandlers::delete_scheme() {
  std::string name = form_.selected_text(SchemeControls::List);
  if (!name.empty()) files_.delete_file(join_path(data_directory_, name));
  refresh_scheme_list();
}

void SchemeHandlers::refresh_scheme_list() {
  // Listed before the box is touched: the listing handles window messages, and a
  // click handled there must not find the box half filled.
  std::vector<std::string> names = list_files(files_, waiter_, data_directory_, filter);
  form_.set_items(SchemeControls::List, names);
  if (!names.empty()) form_.select_index(SchemeControls::List, 0);
}
