// The program started from a command line, as a batch file or the task scheduler
// starts it: --run replays a scheme into the window in front and ends with an exit
// code that tells how the run ended; --check tells the rows that would do nothing;
// what it has to say goes to the standard output it was given.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "testkit/recorder_window_win.h"
#include "tests/support/injected_input_win.h"
#include "tests/support/message_pump_win.h"
#include "tests/support/program_config_win.h"
#include "tests/support/program_data_win.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A folder whose name has a space and Chinese, as a user's documents have.
class SchemeFolder {
 public:
  SchemeFolder() : path_(fs::temp_directory_path() / L"命令行 测试") { fs::create_directories(path_); }
  ~SchemeFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  SchemeFolder(const SchemeFolder&) = delete;
  SchemeFolder& operator=(const SchemeFolder&) = delete;

  // The rows in code page 936, each ending in CR LF.
  fs::path write(const std::wstring& name, const std::vector<std::string>& rows) const {
    std::string bytes;
    for (const std::string& row : rows) bytes += row + "\r\n";
    const fs::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// keyreplay.exe (or its console twin) started with a command line, its standard output and error going to
// a file, as a redirection in a batch file sends them.
class CommandLineStart {
 public:
  explicit CommandLineStart(const std::wstring& arguments, const wchar_t* program_name = L"keyreplay.exe")
      : output_path_(fs::temp_directory_path() / L"keyreplay-output.txt") {
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    output_ = CreateFileW(output_path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    const std::wstring program = (program_folder() / program_name).wstring();
    std::wstring command = L"\"" + program + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output_;
    startup.hStdError = output_;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    started_ = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                              &process_) != 0;
  }
  ~CommandLineStart() {
    if (started_ && !ended()) TerminateProcess(process_.hProcess, 99);
    if (started_) {
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    CloseHandle(output_);
    std::error_code ignored;
    fs::remove(output_path_, ignored);
  }
  CommandLineStart(const CommandLineStart&) = delete;
  CommandLineStart& operator=(const CommandLineStart&) = delete;

  bool started() const { return started_; }
  bool ended() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }
  // Handles this thread's window messages (a target window's) meanwhile.
  bool wait_for_end(std::chrono::milliseconds limit = 30s) const { return pump_until([&] { return ended(); }, limit); }
  DWORD exit_code() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }
  // What the program wrote, in the program's text: it writes a redirection in its
  // console's output code page, the ANSI one when there is no console.
  std::string output() const {
    std::ifstream in(output_path_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    UINT code_page = GetConsoleOutputCP();
    if (code_page == 0) code_page = GetACP();
    const int n = MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::u16string wide(static_cast<size_t>(n), u'\0');
    MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()),
                        reinterpret_cast<wchar_t*>(wide.data()), n);
    return codepage::from_utf16(wide);
  }

 private:
  fs::path output_path_;
  HANDLE output_ = INVALID_HANDLE_VALUE;
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

std::wstring quoted(const fs::path& path) { return L"\"" + path.wstring() + L"\""; }

std::string tap(const char* key) { return std::string(R"(["键盘按键","单按",")") + key + R"(",""])"; }

// "down A", "up B", ... of what the window received.
std::vector<std::string> keys_heard(const RecorderWindow& target) {
  std::vector<std::string> heard;
  for (const ReceivedMessage& m : target.of({WM_KEYDOWN, WM_KEYUP}))
    heard.push_back((m.message == WM_KEYDOWN ? "down " : "up ") + std::string(1, static_cast<char>(m.wparam)));
  return heard;
}

size_t occurrences(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

class CommandLineJourney : public ::testing::Test {
 protected:
  void TearDown() override {
    for (int key : {VK_MENU, int{'1'}}) keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
  }
  ProgramConfig first_start;  // the start/stop hotkey is Alt + 1
  MissingDataFolder data;
  SchemeFolder folder;
};

TEST_F(CommandLineJourney, ARunDeliversTheSchemeToTheWindowInFrontAndExitsZero) {
  const fs::path scheme = folder.write(L"方案 一.vorn", {tap("A"), tap("B"), R"(["等待时间","50","毫秒",""])"});
  RecorderWindow target;
  bring_to_front(target.handle());
  target.clear();
  CommandLineStart run(L"--run " + quoted(scheme) + L" --count 2");
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.wait_for_end()) << "the program ends with its run";
  EXPECT_EQ(run.exit_code(), 0u);
  EXPECT_EQ(keys_heard(target),
            (std::vector<std::string>{"down A", "up A", "down B", "up B", "down A", "up A", "down B", "up B"}))
      << "two passes, into the window that stayed in front";
  EXPECT_EQ(GetForegroundWindow(), target.handle());
}

TEST_F(CommandLineJourney, ARunStoppedByTheHotkeyExitsOne) {
  const fs::path scheme = folder.write(L"长.vorn", {tap("A"), R"(["等待时间","200","毫秒",""])"});
  RecorderWindow target;
  bring_to_front(target.handle());
  target.clear();
  CommandLineStart run(L"--run " + quoted(scheme) + L" --count 1000");
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(pump_until([&] { return keys_heard(target).size() >= 2; }, 20s)) << "the run has begun";
  hold_keys({VK_MENU, '1'}, 250);
  ASSERT_TRUE(run.wait_for_end(10s)) << "the hotkey stops the run, and the program ends";
  EXPECT_EQ(run.exit_code(), 1u);
  EXPECT_LT(keys_heard(target).size(), 2u * 1000) << "stopped before its last pass";
}

// A run that waits for a window by its title: the window is brought to the front
// before the keys that follow; a title that never appears ends with the timeout's
// code, and the hotkey stops a wait without one.
TEST_F(CommandLineJourney, ARunWaitsForAWindowByItsTitleAndBringsItToTheFront) {
  RecorderWindow target(200, 150);
  SetWindowTextW(target.handle(), L"命令行 目标窗口");
  RecorderWindow other(300, 250);
  bring_to_front(other.handle());
  target.clear();
  other.clear();
  const fs::path found = folder.write(L"窗口.vorn", {R"(["等待窗口","目标窗口","5000",""])", tap("A")});
  CommandLineStart run(L"--run " + quoted(found));
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.wait_for_end());
  EXPECT_EQ(run.exit_code(), 0u);
  EXPECT_EQ(keys_heard(target), (std::vector<std::string>{"down A", "up A"}));
  EXPECT_TRUE(keys_heard(other).empty());

  const fs::path never = folder.write(L"没有窗口.vorn", {R"(["等待窗口","没有这样的窗口","300",""])", tap("A")});
  CommandLineStart timed_out(L"--run " + quoted(never));
  ASSERT_TRUE(timed_out.started());
  ASSERT_TRUE(timed_out.wait_for_end());
  EXPECT_EQ(timed_out.exit_code(), 3u);

  target.clear();
  const fs::path endless =
      folder.write(L"一直等.vorn", {tap("B"), R"(["等待窗口","没有这样的窗口","0",""])", tap("A")});
  CommandLineStart stopped(L"--run " + quoted(endless));
  ASSERT_TRUE(stopped.started());
  ASSERT_TRUE(pump_until([&] { return keys_heard(target).size() >= 2; }, 20s)) << "the run has begun";
  pump_for(500ms);
  ASSERT_FALSE(stopped.ended()) << "the wait lasts";
  hold_keys({VK_MENU, '1'}, 250);
  ASSERT_TRUE(stopped.wait_for_end(10s)) << "the hotkey stops the wait, and the program ends";
  EXPECT_EQ(stopped.exit_code(), 1u);
  const std::vector<std::string> heard = keys_heard(target);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "down A"), 0) << "nothing of the row after the wait";
  EXPECT_TRUE(keys_heard(other).empty());
}

// What cannot be done is said on the standard output, with its own exit code.
TEST_F(CommandLineJourney, WhatCannotBeDoneIsToldWithItsExitCode) {
  struct Case {
    std::wstring arguments;
    DWORD code;
    std::vector<std::string> told;
  };
  const fs::path missing = folder.path() / L"没有 这个.vorn";
  const Case cases[] = {
      {L"--run " + quoted(missing), 2, {"无法读取方案文件", "没有 这个.vorn", "原因："}},
      {L"--check " + quoted(missing), 2, {"无法读取方案文件", "没有 这个.vorn"}},
      {L"--run " + quoted(missing) + L" --count 0", 64, {"--count", "“0”", "--help"}},
      {L"--bogus", 64, {"不认识的选项“--bogus”"}},
      {L"--help", 0, {"用法", "--run", "--check", "start /wait"}},
      {L"--version", 0, {"键鼠回放助手 1.0.0\r\n"}},
  };
  for (const Case& c : cases) {
    const std::string shown = codepage::from_utf16(std::u16string(c.arguments.begin(), c.arguments.end()));
    CommandLineStart start(c.arguments);
    ASSERT_TRUE(start.started()) << shown;
    ASSERT_TRUE(start.wait_for_end(20s)) << shown;
    EXPECT_EQ(start.exit_code(), c.code) << shown;
    const std::string output = start.output();
    for (const std::string& piece : c.told) EXPECT_NE(output.find(piece), std::string::npos) << shown << ":\n" << output;
  }
}

TEST_F(CommandLineJourney, ACheckTellsEachFaultOnceWithItsLineAndSendsNothing) {
  const fs::path scheme = folder.write(L"检查 我.vorn", {
                                                           tap("A"),                          // 1: fine
                                                           "鼠标移动 400 300",                // 2: no JSON
                                                           R"(["跳舞","1",""])",              // 3: unknown keyword
                                                           tap("Enterr"),                     // 4: unknown key name
                                                           R"(["鼠标按键","左","单击",""])",  // 5: outside the table
                                                           R"(["等待时间","两百","毫秒",""])",  // 6: reads as 0
                                                           "",                                // 7: empty
                                                           R"(["鼠标按键","左键","单击",""])",  // 8: fine
                                                       });
  RecorderWindow target;
  bring_to_front(target.handle());
  target.clear();
  CommandLineStart check(L"--check " + quoted(scheme));
  ASSERT_TRUE(check.started());
  ASSERT_TRUE(check.wait_for_end(20s));
  EXPECT_EQ(check.exit_code(), 1u);
  const std::string output = check.output();
  for (int line = 2; line <= 7; ++line)
    EXPECT_EQ(occurrences(output, "第 " + std::to_string(line) + " 行："), 1u) << line << ":\n" << output;
  for (int line : {1, 8}) EXPECT_EQ(occurrences(output, "第 " + std::to_string(line) + " 行："), 0u) << output;
  for (const char* why : {"不是 JSON", "不认识的关键字“跳舞”", "键名“Enterr”", "按钮“左”", "毫秒数“两百”", "空行"})
    EXPECT_EQ(occurrences(output, why), 1u) << why << ":\n" << output;
  EXPECT_NE(output.find("共 6 处问题"), std::string::npos) << output;
  pump_for(200ms);
  EXPECT_TRUE(target.received().empty()) << "a check sends no input";
}

// keyreplay.com, which cmd prefers and waits for, hands on the window program's
// output and exit code.
TEST_F(CommandLineJourney, TheConsoleTwinHandsOnTheOutputAndTheExitCode) {
  const fs::path scheme = folder.write(L"双 生.vorn", {tap("A"), R"(["跳舞"])"});
  CommandLineStart check(L"--check " + quoted(scheme), L"keyreplay.com");
  ASSERT_TRUE(check.started());
  ASSERT_TRUE(check.wait_for_end(20s));
  EXPECT_EQ(check.exit_code(), 1u);
  EXPECT_NE(check.output().find("第 2 行"), std::string::npos) << check.output();
  CommandLineStart wrong(L"--count x", L"keyreplay.com");
  ASSERT_TRUE(wrong.wait_for_end(20s));
  EXPECT_EQ(wrong.exit_code(), 64u);
  CommandLineStart version(L"--version", L"keyreplay.com");
  ASSERT_TRUE(version.wait_for_end(20s));
  EXPECT_EQ(version.exit_code(), 0u);
  EXPECT_EQ(version.output(), "键鼠回放助手 1.0.0\r\n");
}

}  // namespace
