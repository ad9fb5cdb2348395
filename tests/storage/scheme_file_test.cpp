// The scheme file: its name rules, the bytes a script is saved as and the rows a file
// loads as, also through the real file system in a temporary folder.
#include "storage/scheme_file.h"

#include <gtest/gtest.h>

#include "platform/native/posix_files.h"
#include "tests/support/temp_directory.h"

namespace {

using Lines = std::vector<std::string>;

struct NameCase {
  std::string behaviour;
  std::string chosen;
  std::string saved;
};

TEST(SchemeName, TheExtensionIsAddedOnceAndDoubledOnesCollapse) {
  const NameCase cases[] = {
      {"a bare name gains the extension", "C:\\d\\test", "C:\\d\\test.vorn"},
      {"a name with the extension keeps it", "C:\\d\\test.vorn", "C:\\d\\test.vorn"},
      {"a doubled extension collapses", "C:\\d\\test.vorn.vorn", "C:\\d\\test.vorn"},
      {"each doubled pair collapses once, left to right", "C:\\d\\a.vorn.vorn.vorn.vorn", "C:\\d\\a.vorn.vorn"},
      {"three in a row leave two", "C:\\d\\a.vorn.vorn.vorn", "C:\\d\\a.vorn.vorn"},
      {"the test is case-sensitive", "C:\\d\\TEST.VORN", "C:\\d\\TEST.VORN.vorn"},
      {"a folder holding .vorn counts as the extension", "C:\\x.vorn\\test", "C:\\x.vorn\\test"},
      {"another extension is kept before it", "C:\\d\\list.txt", "C:\\d\\list.txt.vorn"},
      {"a Chinese name", "C:\\数据\\方案一", "C:\\数据\\方案一.vorn"},
      {".vorn in the middle of a name counts", "C:\\d\\a.vornish", "C:\\d\\a.vornish"},
  };
  for (const NameCase& c : cases) EXPECT_EQ(with_scheme_extension(c.chosen), c.saved) << c.behaviour;
}

TEST(SchemeName, PathsJoinWithOneBackslash) {
  EXPECT_EQ(join_path("C:\\prog\\data", "按键.vorn"), "C:\\prog\\data\\按键.vorn");
  EXPECT_EQ(join_path("C:\\prog", "data"), "C:\\prog\\data");
  EXPECT_EQ(join_path("C:\\prog\\data", ""), "C:\\prog\\data\\");
}

// What a script of these code lines is saved as.
std::string content_of(const Lines& lines) {
  ScriptList script;
  for (const std::string& line : lines) script.add_step("shown", line, ScriptList::AddMode::Append);
  return scheme_content(script);
}

Lines code_lines_of(const ScriptList& script) {
  Lines out;
  for (int i = 0; i < script.row_count(); ++i) out.push_back(script.code_line(i));
  return out;
}

// Every byte from 0x80 to 0xFF, in pairs and singles as they come.
std::string high_bytes() {
  std::string bytes;
  for (int b = 0x80; b <= 0xFF; ++b) bytes += static_cast<char>(b);
  return bytes;
}

struct SaveCase {
  std::string behaviour;
  Lines code_lines;
  std::string bytes;
};

TEST(SchemeContent, EveryCodeLineIsFollowedByCrLfAndNothingElseIsStored) {
  const SaveCase cases[] = {
      {"an empty script is no bytes", {}, ""},
      {"two rows", {R"(["等待时间","200","毫秒",""])", R"(["键盘按键","A","单按",""])"},
       "[\"等待时间\",\"200\",\"毫秒\",\"\"]\r\n[\"键盘按键\",\"A\",\"单按\",\"\"]\r\n"},
      {"an empty row is an empty line", {"A", "", "B"}, "A\r\n\r\nB\r\n"},
      {"a line break inside a row is written as it is", {"A\r\nB"}, "A\r\nB\r\n"},
      {"high bytes are written unchanged", {high_bytes()}, high_bytes() + "\r\n"},
  };
  for (const SaveCase& c : cases) EXPECT_EQ(content_of(c.code_lines), c.bytes) << c.behaviour;
}

struct LoadCase {
  std::string behaviour;
  std::string bytes;
  Lines rows;
};

TEST(SchemeContent, AFileLoadsAsTheLinesBetweenCrLfs) {
  const LoadCase cases[] = {
      {"no bytes, no rows", "", {}},
      {"two terminated lines, two rows", "A\r\nB\r\n", {"A", "B"}},
      {"no final CRLF still gives the last row", "A\r\nB", {"A", "B"}},
      {"an empty line between two is an empty row", "A\r\n\r\nB\r\n", {"A", "", "B"}},
      {"a lone CRLF is one empty row", "\r\n", {""}},
      {"a NUL byte ends the text", std::string("A\r\nB\0C\r\nD\r\n", 11), {"A", "B"}},
      {"a NUL byte first gives no rows", std::string("\0A\r\n", 4), {}},
      {"a bare LF or CR stays inside a row", "A\nB\rC\r\n", {"A\nB\rC"}},
      {"Chinese rows", "[\"输入文本\",\"你好\",\"\"]\r\n", {"[\"输入文本\",\"你好\",\"\"]"}},
      {"high bytes load unchanged", high_bytes() + "\r\n" + high_bytes(), {high_bytes(), high_bytes()}},
  };
  for (const LoadCase& c : cases) EXPECT_EQ(scheme_code_lines(c.bytes), c.rows) << c.behaviour;
}

struct RoundTrip {
  std::string behaviour;
  Lines saved;
  Lines loaded;
};

// Through a real file: what a save writes is what a load reads back.
TEST(SchemeContent, SavedRowsLoadBackFromADisk) {
  const RoundTrip cases[] = {
      {"an empty script makes a zero-byte file and loads as none", {}, {}},
      {"rows with empty ones between", {"A", "", "", "B"}, {"A", "", "", "B"}},
      {"a row holding a line break loads as two", {"A\r\nB", "C"}, {"A", "B", "C"}},
      {"every high byte survives", {high_bytes(), "鼠标移动"}, {high_bytes(), "鼠标移动"}},
      {"a last empty row survives", {"A", ""}, {"A", ""}},
  };
  TempDirectory dir;
  PosixFiles files;
  for (const RoundTrip& c : cases) {
    const std::string path = join_path(dir.path(), "s.vorn");
    ASSERT_TRUE(files.replace_all(path, content_of(c.saved)).ok) << c.behaviour;
    EXPECT_EQ(TempDirectory::read(dir / "s.vorn").size(), content_of(c.saved).size()) << c.behaviour;
    FileContent read = files.read_all(path);
    ASSERT_TRUE(read.bytes) << c.behaviour;
    ScriptList loaded;
    loaded.replace_with_code_lines(scheme_code_lines(*read.bytes));
    EXPECT_EQ(code_lines_of(loaded), c.loaded) << c.behaviour;
  }
}

}  // namespace
