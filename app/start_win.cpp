#include "app/start_win.h"

#include <optional>
#include <string>
#include <vector>

#include "app/app_win.h"
#include "app/exit_code.h"
#include "engine/scheme_check.h"
#include "platform/codepage.h"
#include "platform/win32/command_line_arguments.h"
#include "platform/win32/parent_console.h"
#include "platform/win32/win32_files.h"
#include "storage/scheme_file.h"

namespace {

// The path in the program's text, absolute; nothing when code page 936 cannot hold
// one of its characters (the file could not be reached by that name).
std::optional<std::string> program_path(const std::u16string& given) {
  const std::u16string full = full_path(given);
  std::string path = codepage::from_utf16(full);
  if (codepage::to_utf16(path) != full) return std::nullopt;
  return path;
}

// The scheme's rows, or nothing with the reason told on the console.
std::optional<std::vector<std::string>> read_rows(const std::u16string& given) {
  std::optional<std::string> path = program_path(given);
  SchemeRead read;
  if (path) read = read_scheme(Win32Files(), *path);
  else read.reason = "路径里有中文代码页（936）表示不了的字符。";
  if (read.rows) return read.rows;
  std::string message = "无法读取方案文件：" + (path ? *path : codepage::from_utf16(given)) + "\r\n";
  if (!read.reason.empty()) message += "原因：" + read.reason + "\r\n";
  ParentConsole().write(message);
  return std::nullopt;
}

int check(const std::u16string& path) {
  std::optional<std::vector<std::string>> rows = read_rows(path);
  if (!rows) return ExitCode::Unreadable;
  const std::vector<RowFinding> findings = check_script_rows(*rows);
  ParentConsole().write(check_report(*rows, findings));
  return findings.empty() ? ExitCode::Done : ExitCode::StoppedOrFound;
}

int run(HINSTANCE instance, const StartRequest& request) {
  WindowStart start;
  start.run_rows = read_rows(request.path);
  if (!start.run_rows) return ExitCode::Unreadable;
  start.count = request.count;
  start.interval_ms = request.interval_ms;
  return run_program(instance, SW_SHOWMINNOACTIVE, start);
}

// A file that cannot be read is told in the window, as the scheme box tells it.
int open(HINSTANCE instance, int show_command, const StartRequest& request) {
  WindowStart start;
  start.open_path = program_path(request.path).value_or(codepage::from_utf16(request.path));
  return run_program(instance, show_command, start);
}

}  // namespace

int start_program(HINSTANCE instance, int show_command, const StartRequest& request) {
  switch (request.kind) {
    case StartKind::Window: return run_program(instance, show_command);
    case StartKind::Open: return open(instance, show_command, request);
    case StartKind::Run: return run(instance, request);
    case StartKind::Check: return check(request.path);
    case StartKind::Help: ParentConsole().write(command_line_help()); return ExitCode::Done;
    case StartKind::Version: ParentConsole().write(command_line_version()); return ExitCode::Done;
    case StartKind::Wrong:
      ParentConsole().write(request.error + "\r\n用 --help 查看用法。\r\n");
      return ExitCode::WrongCommandLine;
  }
  return ExitCode::WrongCommandLine;
}
