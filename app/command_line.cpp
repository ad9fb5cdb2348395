/*
 * Turns the program's arguments into one StartRequest, and supplies the usage and version texts.
 * parse_command_line first scans every argument for a help spelling and then for "--version", so
 * either one wins wherever it stands and whatever else is wrong. Only after that does it walk the
 * arguments once, collecting a mode, a path and a count or interval, and then check how they
 * combine. Each mistake returns at once as a Wrong request, so the user hears only the first one
 * found. command_line_tail serves a caller that holds one whole command line instead of split
 * arguments.
 */
#include "app/command_line.h"

#include <optional>

#include "app/main_form.h"
#include "app/version.h"
#include "platform/codepage.h"

namespace {

// Wraps an argument, converted from UTF-16, in full-width quotation marks for the error messages.
std::string quoted(std::u16string_view argument) { return "“" + codepage::from_utf16(argument) + "”"; }

// Decimal digits only, from 1 to the largest 32-bit value.
std::optional<int32_t> positive_number(std::u16string_view text) {
  // Ten digits keep the value below 10^10, so the 64-bit sum cannot overflow before the range
  // check; "0" and "2147483648" pass the digit loop and fail there, and a sign such as "+5" fails
  // in the loop.
  if (text.empty() || text.size() > 10) return std::nullopt;
  int64_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  if (value < 1 || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

// Each spelling must match whole and exactly, so "--HELP" is not help.
bool is_help(std::u16string_view a) { return a == u"--help" || a == u"-h" || a == u"/?" || a == u"-?"; }

// The path, count and interval keep their defaults in a Wrong request.
StartRequest wrong(std::string why) {
  StartRequest request;
  request.kind = StartKind::Wrong;
  request.error = std::move(why);
  return request;
}

}  // namespace

StartRequest parse_command_line(const std::vector<std::u16string>& arguments) {
  // Help is sought across all arguments before version, so "--version --help" gives Help.
  for (StartKind asked : {StartKind::Help, StartKind::Version})
    for (const std::u16string& a : arguments)
      if (asked == StartKind::Help ? is_help(a) : a == u"--version") {
        StartRequest request;
        request.kind = asked;
        return request;
      }

  std::optional<StartKind> mode;
  std::optional<std::u16string> path;
  std::optional<int32_t> count, interval;
  // Set by "--": from then on every argument, even "--run", counts as the path.
  bool options_ended = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::u16string& a = arguments[i];
    // A lone "-" has size 1 and counts as a path, not an option.
    const bool option = !options_ended && a.size() > 1 && a[0] == u'-';
    if (!option) {
      // A second path is refused before the empty check, so an empty argument after a path reports
      // the extra file.
      if (path) return wrong("只能给一个方案文件，多出了" + quoted(a) + "。");
      if (a.empty()) return wrong("方案文件的路径是空的。");
      path = a;
    } else if (a == u"--") {
      options_ended = true;
    } else if (a == u"--run" || a == u"--check") {
      const StartKind asked = a == u"--run" ? StartKind::Run : StartKind::Check;
      if (mode) return wrong("--run 和 --check 只能用一个，且只能用一次。");
      mode = asked;
    } else if (a == u"--count" || a == u"--interval") {
      const bool is_count = a == u"--count";
      std::optional<int32_t>& slot = is_count ? count : interval;
      if (slot) return wrong(codepage::from_utf16(a) + " 只能用一次。");
      // The value is the next argument whatever it looks like: "--count --run" fails because
      // "--run" is not digits, while "--count 5" takes 5.
      std::optional<int32_t> n = i + 1 < arguments.size() ? positive_number(arguments[i + 1]) : std::nullopt;
      if (!n) {
        const std::string what = is_count ? "次数" : "毫秒数";
        return wrong(codepage::from_utf16(a) + " 后面要跟一个正整数（" + what + "）" +
                     (i + 1 < arguments.size() ? "，而不是" + quoted(arguments[i + 1]) : "") + "。");
      }
      slot = n;
      // Skips the value just taken so it is not read again as a path.
      ++i;
    } else {
      return wrong("不认识的选项" + quoted(a) + "。");
    }
  }

  // These checks run after the walk, so "PATH --count 2 --interval 5" reports the pair before the
  // missing --run.
  if (count && interval) return wrong("--count 和 --interval 只能用一个。");
  // A missing mode also differs from Run, so "PATH --count 3" is refused.
  if ((count || interval) && mode != StartKind::Run) return wrong("--count 和 --interval 只和 --run 一起用。");
  if (mode && !path) return wrong(std::string(*mode == StartKind::Run ? "--run" : "--check") + " 后面要跟方案文件。");
  StartRequest request;
  if (!path) return request;
  // A bare path opens; --run and --check keep their kind, with count 1 and interval_ms 0 unless
  // given.
  request.kind = mode.value_or(StartKind::Open);
  request.path = *path;
  if (count) request.count = *count;
  if (interval) request.interval_ms = *interval;
  return request;
}

// For the line "C:\a b\p.exe"  --run x (name in quotes) the name ends after its closing quote and
// the tail starts at "--run"; an unclosed quote makes the whole line the name, giving an empty
// tail.
std::u16string_view command_line_tail(std::u16string_view line) {
  size_t end;
  if (!line.empty() && line[0] == u'"') {
    end = line.find(u'"', 1);
    end = end == std::u16string_view::npos ? line.size() : end + 1;
  } else {
    end = line.find_first_of(u" \t");
    if (end == std::u16string_view::npos) end = line.size();
  }
  // A line holding only the name, with or without blanks after it, yields an empty view.
  const size_t rest = line.find_first_not_of(u" \t", end);
  return rest == std::u16string_view::npos ? std::u16string_view() : line.substr(rest);
}

std::string_view command_line_help() {
  return "用法：\r\n"
         "  keyreplay.exe                       打开窗口\r\n"
         "  keyreplay.exe 方案.vorn             打开窗口，把方案载入列表\r\n"
         "  keyreplay.exe --run 方案.vorn [--count 次数 | --interval 毫秒]\r\n"
         "                                      最小化启动，执行方案（默认执行 1 次），执行结束就退出；\r\n"
         "                                      --interval 每隔这么多毫秒执行一次，直到按下开始/停止热键\r\n"
         "  keyreplay.exe --check 方案.vorn     检查方案：列出每一行不起作用或与看上去不同的代码，\r\n"
         "                                      带行号和原因；不发送任何输入\r\n"
         "  keyreplay.exe --help                显示这段说明\r\n"
         "  keyreplay.exe --version             显示版本\r\n"
         "\r\n"
         "开始/停止热键照常可以停止 --run 的执行。以 -- 结束选项，其后的参数总是文件。\r\n"
         "\r\n"
         "退出码：\r\n"
         "  0   执行完毕（--interval 的执行由热键停止也算完毕）；--check 没有发现问题\r\n"
         "  1   按次数的执行在最后一次之前被停止；--check 发现了问题\r\n"
         "  2   方案文件无法读取\r\n"
         "  3   “等待颜色”“查找图片”或“等待窗口”一行等待超时\r\n"
         "  64  命令行有误\r\n"
         "\r\n"
         "每次启动都是一个独立的程序：已经在运行的程序不会接收新的文件。\r\n"
         "在 cmd 里请用 start /wait keyreplay.exe ... 才能等到结束并得到退出码（批处理文件里也一样）。\r\n";
}

// The title, a space, the version text and a CRLF, matching the help text's line ends.
std::string command_line_version() { return std::string(product_title) + " " + KEYREPLAY_VERSION_TEXT + "\r\n"; }
