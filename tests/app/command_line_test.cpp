/*
 * Checks the command-line parser against tables of argument lists. Each good list must become a
 * start kind, path, count and interval with no error. Each wrong list must give StartKind::Wrong
 * with a message naming the argument at fault. It also checks the version text, that the help
 * names every option and exit code, how the tail after the program's name is cut from a raw
 * command line, and which exit code each run outcome gets.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/exit_code.h"
#include "platform/codepage.h"

namespace {

using Args = std::vector<std::u16string>;

// In every good case that sets no option, count is 1 and interval is 0, so those are the values a
// plain open or run carries.
TEST(CommandLine, EachUseGivesItsRequest) {
  struct Case {
    Args args;
    StartKind kind;
    std::u16string path;
    int32_t count;
    int32_t interval_ms;
  };
  // This path has spaces and non-ASCII characters. It must come through whole as one argument,
  // whether it stands before or after --run.
  const std::u16string spaced = u"C:\\我的 文档\\方案 一.vorn";
  // Rules these rows pin down. "--" ends the options, so "-横线开头.vorn" and even "--run" after it
  // are paths. A lone "-" is a path. 2147483647, the top of int32_t, is still a valid count. A
  // help flag wins over a valid run, over --version and over an unknown option. --version wins
  // over a bad count value.
  const Case cases[] = {
      {{}, StartKind::Window, u"", 1, 0},
      {{spaced}, StartKind::Open, spaced, 1, 0},
      {{u"相对\\方案.vorn"}, StartKind::Open, u"相对\\方案.vorn", 1, 0},
      {{u"--run", spaced}, StartKind::Run, spaced, 1, 0},
      {{spaced, u"--run"}, StartKind::Run, spaced, 1, 0},
      {{u"--run", u"a.vorn", u"--count", u"12"}, StartKind::Run, u"a.vorn", 12, 0},
      {{u"--count", u"2147483647", u"--run", u"a.vorn"}, StartKind::Run, u"a.vorn", 2147483647, 0},
      {{u"--run", u"a.vorn", u"--interval", u"500"}, StartKind::Run, u"a.vorn", 1, 500},
      {{u"--check", spaced}, StartKind::Check, spaced, 1, 0},
      {{u"--run", u"--", u"-横线开头.vorn"}, StartKind::Run, u"-横线开头.vorn", 1, 0},
      {{u"--", u"--run"}, StartKind::Open, u"--run", 1, 0},
      {{u"-"}, StartKind::Open, u"-", 1, 0},
      {{u"--help"}, StartKind::Help, u"", 1, 0},
      {{u"--run", u"a.vorn", u"-h"}, StartKind::Help, u"", 1, 0},
      {{u"/?"}, StartKind::Help, u"", 1, 0},
      {{u"--bogus", u"-?"}, StartKind::Help, u"", 1, 0},
      {{u"--version"}, StartKind::Version, u"", 1, 0},
      {{u"--run", u"a.vorn", u"--count", u"x", u"--version"}, StartKind::Version, u"", 1, 0},
      {{u"--version", u"--help"}, StartKind::Help, u"", 1, 0},
  };
  for (const Case& c : cases) {
    const StartRequest r = parse_command_line(c.args);
    // Only the first argument labels a failure, converted from UTF-16 so the stream can print it;
    // an empty list prints as (none).
    const std::string shown = c.args.empty() ? "(none)" : codepage::from_utf16(c.args[0]);
    // The parser's error is printed beside the kind, so a wrong kind also shows why the line was
    // rejected.
    EXPECT_EQ(r.kind, c.kind) << shown << " " << r.error;
    EXPECT_EQ(r.path, c.path) << shown;
    EXPECT_EQ(r.count, c.count) << shown;
    EXPECT_EQ(r.interval_ms, c.interval_ms) << shown;
    EXPECT_TRUE(r.error.empty()) << shown;
  }
}

// Each wrong command line says what is wrong, naming the argument where there is one.
TEST(CommandLine, AWrongCommandLineSaysWhy) {
  struct Case {
    Args args;
    std::string names;  // in the message
  };
  // Counts of 0, negative, with trailing letters, written in a full-width digit, or one past
  // int32_t (2147483648) are all refused, and the value is quoted in curly quotes. Options are
  // case-sensitive, as --RUN shows. --count and --interval together blame --interval. Either of
  // them without --run blames --run.
  const Case cases[] = {
      {{u"--bogus"}, "--bogus"},
      {{u"-x", u"a.vorn"}, "-x"},
      {{u"--RUN", u"a.vorn"}, "--RUN"},
      {{u"--run"}, "--run"},
      {{u"--check"}, "--check"},
      {{u"--run", u"a.vorn", u"b.vorn"}, "b.vorn"},
      {{u"a.vorn", u"方案 二.vorn"}, "方案 二.vorn"},
      {{u""}, "空"},
      {{u"--run", u"--check", u"a.vorn"}, "--check"},
      {{u"--run", u"--run", u"a.vorn"}, "--run"},
      {{u"--run", u"a.vorn", u"--count"}, "--count"},
      {{u"--run", u"a.vorn", u"--count", u"0"}, "“0”"},
      {{u"--run", u"a.vorn", u"--count", u"-3"}, "“-3”"},
      {{u"--run", u"a.vorn", u"--count", u"3x"}, "“3x”"},
      {{u"--run", u"a.vorn", u"--count", u"３"}, "“３”"},
      {{u"--run", u"a.vorn", u"--count", u"2147483648"}, "“2147483648”"},
      {{u"--run", u"a.vorn", u"--count", u"99999999999"}, "“99999999999”"},
      {{u"--run", u"a.vorn", u"--interval", u""}, "--interval"},
      {{u"--run", u"a.vorn", u"--count", u"2", u"--count", u"3"}, "--count"},
      {{u"--run", u"a.vorn", u"--count", u"2", u"--interval", u"300"}, "--interval"},
      {{u"--check", u"a.vorn", u"--count", u"2"}, "--run"},
      {{u"a.vorn", u"--interval", u"100"}, "--run"},
  };
  for (const Case& c : cases) {
    const StartRequest r = parse_command_line(c.args);
    std::string shown;
    // Every argument is bracketed, so empty or spaced arguments stay visible in the failure
    // output.
    for (const std::u16string& a : c.args) shown += "[" + codepage::from_utf16(a) + "]";
    EXPECT_EQ(r.kind, StartKind::Wrong) << shown;
    // Only a substring is required, so the wording around the name may change freely.
    EXPECT_NE(r.error.find(c.names), std::string::npos) << shown << " -> " << r.error;
  }
}

TEST(CommandLine, TheVersionIsTheProductsNameAndTheProjectsVersion) {
  // The match is exact, including the CRLF at the end.
  EXPECT_EQ(command_line_version(), "键鼠回放助手 1.0.0\r\n");
}

TEST(CommandLine, TheHelpNamesEveryOptionAndExitCode) {
  const std::string_view help = command_line_help();
  for (std::string_view word : {"--run", "--count", "--interval", "--check", "--help", "--version", "start /wait"})
    EXPECT_NE(help.find(word), std::string_view::npos) << word;
  // Each code must appear as its number with two spaces before it and one after it. A bare digit
  // elsewhere in the text does not count.
  for (int code : {ExitCode::Done, ExitCode::StoppedOrFound, ExitCode::Unreadable, ExitCode::TimedOut,
                   ExitCode::WrongCommandLine})
    EXPECT_NE(help.find("  " + std::to_string(code) + " "), std::string_view::npos) << code;
}

TEST(CommandLine, TheTailIsWhatFollowsTheProgramsName) {
  struct Case {
    std::u16string line;
    std::u16string tail;
  };
  // A quoted name may hold spaces, and text right after its closing quote starts the tail. Spaces
  // or tabs after the name are dropped but trailing ones are kept. An unclosed quote, or a line
  // with only the name, leaves an empty tail.
  const Case cases[] = {
      {u"keyreplay --run a.vorn", u"--run a.vorn"},
      {u"\"C:\\程序 目录\\keyreplay.com\"  --check \"方案 一.vorn\"", u"--check \"方案 一.vorn\""},
      {u"\"C:\\a b\\keyreplay\"--help", u"--help"},
      {u"keyreplay\t\t--help  ", u"--help  "},
      {u"keyreplay", u""},
      {u"\"unclosed name --run", u""},
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(command_line_tail(c.line), c.tail) << codepage::from_utf16(c.line);
}

// The three outcomes map to 0, 1 and 3.
TEST(ExitCodes, EachWayARunEndsHasItsCode) {
  EXPECT_EQ(exit_code_for(RunOutcome::Finished), 0);
  EXPECT_EQ(exit_code_for(RunOutcome::StoppedEarly), 1);
  EXPECT_EQ(exit_code_for(RunOutcome::TimedOut), 3);
}

}  // namespace
