// keyreplay.com: the console twin of the window program. cmd finds it before
// keyreplay.exe and, unlike for a window program, waits for it: it starts
// keyreplay.exe beside it with the same arguments and standard handles, waits for it
// to end and ends with its exit code.
#include <windows.h>

#include <string>

#include "app/command_line.h"

namespace {

std::wstring window_program() {
  std::wstring self(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    if (n < self.size()) {
      self.resize(n);
      break;
    }
    self.resize(self.size() * 2);
  }
  return self.substr(0, self.find_last_of(L"\\/") + 1) + L"keyreplay.exe";
}

}  // namespace

int wmain() {
  const std::wstring program = window_program();
  const auto* line = reinterpret_cast<const char16_t*>(GetCommandLineW());
  const std::u16string_view tail = command_line_tail(line);
  std::wstring command = L"\"" + program + L"\" " + std::wstring(tail.begin(), tail.end());
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    const std::wstring message = L"无法启动 " + program + L"\r\n";
    DWORD written = 0;
    WriteConsoleW(GetStdHandle(STD_ERROR_HANDLE), message.data(), static_cast<DWORD>(message.size()), &written,
                  nullptr);
    return 2;
  }
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 2;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}
