// What the largest schemes a load takes on cost a 32-bit process: for each file at
// the limits (a million blank lines; a million rows filling 64 MB; 64 MB of UTF-16),
// the file is read and loaded into a script list as "使用方案" does, and the process's
// peak private bytes above what it held before, and the time, are printed. Prints
// figures only.
#include <windows.h>

#include <psapi.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/win32_files.h"
#include "script/script_list.h"
#include "storage/scheme_file.h"
#include "storage/text_encoding.h"
#include "testkit/qpc_clock_win.h"

namespace {

size_t private_bytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  return counters.PagefileUsage;
}

// User and kernel time of this process so far, in ms: on a shared machine the wall
// time is mostly other programs'.
double cpu_ms() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto ms = [](FILETIME t) { return static_cast<double>(static_cast<uint64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 1e4; };
  return ms(kernel) + ms(user);
}

size_t peak_bytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakPagefileUsage;
}

std::string filled_rows() {
  const std::string row = R"(["输入文本","自动化测试文本 with some ASCII words, 数字 12345",""])";
  std::string bytes;
  bytes.reserve(scheme_max_bytes);
  for (size_t i = 0; i < scheme_max_rows; ++i) bytes.append(row).append("\r\n");
  bytes.resize(scheme_max_bytes, ' ');
  return bytes;
}

std::string utf16_file() {
  std::u16string text;
  const std::u16string row = uR"(["输入文本","自动化测试文本 😀 with some ASCII words, 12345",""])" u"\r\n";
  while ((text.size() + row.size()) * 2 + 2 <= scheme_max_bytes) text += row;
  return encode_text(text, TextEncoding::Utf16Le);
}

// Loads the file in this fresh process and prints what it cost.
int measure(const char* name, const std::string& path) {
  Win32Files files;
  ScriptList script;
  const size_t before = private_bytes();
  const double start = now_ms();
  const double cpu_start = cpu_ms();
  FileContent content = files.read_up_to(path, scheme_max_bytes);
  if (!content.bytes) {
    std::printf("%s: not read (%s)\n", name, content.too_large ? "too large" : content.reason.c_str());
    return 1;
  }
  std::optional<std::vector<std::string>> rows = scheme_code_lines(*content.bytes);
  content.bytes.reset();
  if (!rows) {
    std::printf("%s: too many rows\n", name);
    return 1;
  }
  script.replace_with_code_lines(std::move(*rows));
  const double took = now_ms() - start;
  const double cpu = cpu_ms() - cpu_start;
  std::printf("%-30s %8d rows  held %6.1f MB  peak %6.1f MB  %7.1f ms (CPU %7.1f ms)\n", name, script.row_count(),
              static_cast<double>(private_bytes() - before) / 1048576.0,
              static_cast<double>(peak_bytes() - before) / 1048576.0, took, cpu);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  struct Case {
    const char* name;
    std::string (*make)();
  };
  const Case cases[] = {
      {"a million blank lines (2 MB)", [] { return std::string(scheme_max_rows, '\n'); }},
      {"a million rows filling 64 MB", filled_rows},
      {"64 MB of UTF-16 with a mark", utf16_file},
  };
  const std::string path = "C:\\users\\Public\\scheme-limits.vorn";
  if (argc == 2) return measure(cases[std::atoi(argv[1])].name, path);

  Win32Files files;
  for (size_t i = 0; i < std::size(cases); ++i) {
    FileStatus written = files.replace_all(path, cases[i].make());
    if (!written.ok) std::printf("%s: not written (%s)\n", cases[i].name, written.reason.c_str());
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring command = L"\"" + std::wstring(self) + L"\" " + std::to_wstring(i);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
      return 1;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  files.delete_file(path);
  return 0;
}
