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

// A doubled extension collapses one pair at a time from the left: a.vorn.vorn.vorn.vorn becomes
// a.vorn.vorn, and three in a row become two. The check is case-sensitive, and .vorn anywhere in
// the path, even in a folder name or before more letters, keeps the extension from being added.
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
  // Exactly one backslash goes between folder and name; an empty name still leaves the trailing
  // backslash.
  EXPECT_EQ(join_path("C:\\prog\\data", "按键.vorn"), "C:\\prog\\data\\按键.vorn");
  EXPECT_EQ(join_path("C:\\prog", "data"), "C:\\prog\\data");
  EXPECT_EQ(join_path("C:\\prog\\data", ""), "C:\\prog\\data\\");
}

// What a script of these code lines is saved as.
std::string content_of(const Lines& lines) {
  // Builds the script through the same add_step call the form uses; the "shown" text is not part
  // of the saved bytes.
  ScriptList script;
  for (const std::string& line : lines) script.add_step("shown", line, ScriptList::AddMode::Append);
  return scheme_content(script);
}

Lines code_lines_of(const ScriptList& script) {
  Lines out;
  // Reads back only the code line of each row, the one part a scheme file holds.
  for (int i = 0; i < script.row_count(); ++i) out.push_back(script.code_line(i));
  return out;
}

// Every byte from 0x80 to 0xFF, in pairs and singles as they come.
std::string high_bytes() {
  std::string bytes;
  // The 128 bytes 0x80 to 0xFF in order; expecting them unchanged shows that saving and loading do
  // no re-encoding.
  for (int b = 0x80; b <= 0xFF; ++b) bytes += static_cast<char>(b);
  return bytes;
}

struct SaveCase {
  std::string behaviour;
  Lines code_lines;
  std::string bytes;
};

TEST(SchemeContent, EveryCodeLineIsFollowedByCrLfAndNothingElseIsStored) {
  // The saved form is each code line followed by CRLF, the last one included, with nothing before
  // or between; a line break inside a row is written raw.
  const SaveCase cases[] = {
      {"an empty script is no bytes", {}, ""},
      {"two rows", {R"(["等待时间","200","毫秒",""])", R"(["键盘按键","A","单按",""])"},
       "[\"等待时间\",\"200\",\"毫秒\",\"\"]\r\n[\"键盘按键\",\"A\",\"单按\",\"\"]\r\n"},
      {"an empty row is an empty line", {"A", "", "B"}, "A\r\n\r\nB\r\n"},
      {"a line break inside a row is written as it is", {"A\r\nB"}, "A\r\nB\r\n"},
      {"high bytes are written unchanged", {high_bytes()}, high_bytes() + "\r\n"},
  };
  // The behaviour text names the failing case.
  for (const SaveCase& c : cases) EXPECT_EQ(content_of(c.code_lines), c.bytes) << c.behaviour;
}

struct LoadCase {
  std::string behaviour;
  std::string bytes;
  Lines rows;
};

TEST(SchemeContent, AFileLoadsAsTheLinesBetweenCrLfs) {
  // Any CR, LF or CRLF ends a line, and CR LF counts as one end, so CR CR LF is one empty line
  // while LF CR is two ends. A final line end adds no row, and the text stops at the first NUL.
  // For example "A\r\rB\r" gives A, an empty row and B.
  const LoadCase cases[] = {
      {"no bytes, no rows", "", {}},
      {"two terminated lines, two rows", "A\r\nB\r\n", {"A", "B"}},
      {"no final CRLF still gives the last row", "A\r\nB", {"A", "B"}},
      {"an empty line between two is an empty row", "A\r\n\r\nB\r\n", {"A", "", "B"}},
      {"a lone CRLF is one empty row", "\r\n", {""}},
      {"a NUL byte ends the text", std::string("A\r\nB\0C\r\nD\r\n", 11), {"A", "B"}},
      {"a NUL byte first gives no rows", std::string("\0A\r\n", 4), {}},
      {"a lone LF and a lone CR end lines too", "A\nB\rC\r\n", {"A", "B", "C"}},
      {"LF-only lines", "A\n\nB\n", {"A", "", "B"}},
      {"CR-only lines", "A\r\rB\r", {"A", "", "B"}},
      {"CR CR LF is an empty line", "A\r\r\nB", {"A", "", "B"}},
      {"LF CR is two line ends", "A\n\rB", {"A", "", "B"}},
      {"Chinese rows", "[\"输入文本\",\"你好\",\"\"]\r\n", {"[\"输入文本\",\"你好\",\"\"]"}},
      {"high bytes load unchanged", high_bytes() + "\r\n" + high_bytes(), {high_bytes(), high_bytes()}},
  };
  for (const LoadCase& c : cases) EXPECT_EQ(scheme_code_lines(c.bytes), c.rows) << c.behaviour;
}

// The bytes of a text in UTF-8 (as the source is written) and UTF-16.
std::string utf8(std::u8string_view text) { return {reinterpret_cast<const char*>(text.data()), text.size()}; }
// Writes each UTF-16 code unit as two bytes, high byte first when big_endian. A character outside
// the basic plane stays two surrogate units, as the emoji cases need.
std::string utf16(std::u16string_view text, bool big_endian) {
  std::string bytes;
  for (char16_t unit : text) {
    char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

// Byte order marks that open a UTF-8, UTF-16 LE and UTF-16 BE file.
const std::string utf8_bom = "\xEF\xBB\xBF";
const std::string utf16le_bom = "\xFF\xFE";
const std::string utf16be_bom = "\xFE\xFF";

// Rows as a person writes them in today's editors, and the code page 936 rows (the
// source's literals) they must load as.
TEST(SchemeContent, FilesOfOtherEditorsLoadAsTheirRowsInCodePage936) {
  // The same row as a UTF-8 literal, a UTF-16 literal and a narrow literal; the narrow one is the
  // form a load must produce.
  const std::u8string row1 = u8R"(["键盘按键","A","单按",""])";
  const std::u16string row1_16 = uR"(["键盘按键","A","单按",""])";
  const std::string row1_936 = R"(["键盘按键","A","单按",""])";
  const std::string row2_936 = R"(["输入文本","你好",""])";
  // A mark-less UTF-8 or UTF-16 text is converted to code page 936, and the mark is dropped from
  // the first row. Characters 936 has, such as é, stay; others become braced code points, with at
  // least four hex digits, as in U+00FF. Ill-formed UTF-8 becomes '?'. A UTF-8 row of an unknown
  // kind is still converted. A mixed file with more 936 keywords than UTF-8 ones is taken as 936,
  // so its UTF-8 row stays raw.
  const LoadCase cases[] = {
      {"UTF-8 without a mark, as Notepad saves", utf8(row1 + u8"\r\n" + u8R"(["输入文本","你好",""])" + u8"\r\n"),
       {row1_936, row2_936}},
      {"UTF-8 without a mark, LF only", utf8(row1 + u8"\n" + u8R"(["输入文本","你好",""])"), {row1_936, row2_936}},
      {"UTF-8 with a mark keeps its first row", utf8_bom + utf8(row1 + u8"\r\n" + row1), {row1_936, row1_936}},
      {"UTF-16 LE with a mark", utf16le_bom + utf16(row1_16 + u"\r\n" + uR"(["输入文本","你好",""])", false),
       {row1_936, row2_936}},
      {"UTF-16 BE with a mark, CR only", utf16be_bom + utf16(row1_16 + u"\r" + row1_16 + u"\r", true),
       {row1_936, row1_936}},
      {"a UTF-16 file's NUL character ends its text", utf16le_bom + utf16(row1_16 + u"\r\n" + u'\0' + u"B", false),
       {row1_936}},
      {"characters code page 936 lacks become braced code points",
       utf8(u8R"(["输入文本","a😀bé",""])" + std::u8string(u8"\n")),
       {"[\"输入文本\",\"a{U+1F600}bé\",\"\"]"}},
      {"the same from UTF-16", utf16le_bom + utf16(uR"(["输入文本","😀ÿ",""])", false),
       {"[\"输入文本\",\"{U+1F600}{U+00FF}\",\"\"]"}},
      {"UTF-8 bytes that form no character read as one '?' each",
       utf8_bom + "[\"\xE4\xBD\"\xFF\xC0\xAF\xED\xA0\x80\"]", {"[\"?\"??????\"]"}},
      {"a kind this version does not know, in UTF-8", utf8(u8R"(["等待颜色","1"])"), {R"(["等待颜色","1"])"}},
      {"code page 936 stays code page 936", row1_936 + "\r\n" + row2_936, {row1_936, row2_936}},
      {"a 936 row of an unknown kind stays 936", R"(["等待颜色","1"])", {R"(["等待颜色","1"])"}},
      {"more 936 keywords than UTF-8 ones: 936", row1_936 + "\r\n" + row2_936 + "\r\n" + utf8(row1),
       {row1_936, row2_936, utf8(row1)}},
      {"ASCII-only rows load as they are", "[\"x\"]\nabc", {"[\"x\"]", "abc"}},
  };
  // The behaviour text names the failing case.
  for (const LoadCase& c : cases) EXPECT_EQ(scheme_code_lines(c.bytes), c.rows) << c.behaviour;
}

// The row limit is checked before any row is made, so a file of nothing but line ends
// cannot fill memory with empty rows.
TEST(SchemeContent, AFileOfMoreRowsThanTheLimitLoadsAsNothing) {
  struct Case {
    std::string behaviour;
    std::string bytes;
    size_t limit;
    bool loads;
  };
  // Trace: "A\r\n\r\nC" is A, an empty row and C, three rows, within a limit of 3. Adding "\r\nD"
  // makes four, and four bare LFs make four empty rows, so both are refused. "A\nB\nC\n" stays at
  // three because the last LF adds no row.
  const Case cases[] = {
      {"as many rows as the limit", "A\r\n\r\nC", 3, true},
      {"one row more", "A\r\n\r\nC\r\nD", 3, false},
      {"blank lines count as rows", std::string(4, '\n'), 3, false},
      {"a final line end adds no row", "A\nB\nC\n", 3, true},
      {"an empty file under a limit of none", "", 0, true},
  };
  // The limit is an optional second argument, and the result is empty rather than truncated when
  // it is exceeded.
  for (const Case& c : cases) EXPECT_EQ(scheme_code_lines(c.bytes, c.limit).has_value(), c.loads) << c.behaviour;
  // With the default limit, exactly scheme_max_rows LFs load as that many empty rows.
  EXPECT_EQ(scheme_code_lines(std::string(scheme_max_rows, '\n')).value().size(), scheme_max_rows);
  // One CR more than the limit is refused, since a lone CR counts as a line end like LF.
  EXPECT_FALSE(scheme_code_lines(std::string(scheme_max_rows + 1, '\r')).has_value());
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
      {"a row holding a lone LF loads as two", {"A\nB"}, {"A", "B"}},
      {"every high byte survives", {high_bytes(), "鼠标移动"}, {high_bytes(), "鼠标移动"}},
      {"a last empty row survives", {"A", ""}, {"A", ""}},
  };
  // One file in one temporary folder serves every case; replace_all overwrites it each time.
  TempDirectory dir;
  PosixFiles files;
  for (const RoundTrip& c : cases) {
    const std::string path = join_path(dir.path(), "s.vorn");
    ASSERT_TRUE(files.replace_all(path, content_of(c.saved)).ok) << c.behaviour;
    // The file on disk is exactly the saved bytes, with no mark or other bytes added.
    EXPECT_EQ(TempDirectory::read(dir / "s.vorn").size(), content_of(c.saved).size()) << c.behaviour;
    FileContent read = files.read_all(path);
    ASSERT_TRUE(read.bytes) << c.behaviour;
    ScriptList loaded;
    // value() relies on each case staying within the default row limit.
    loaded.replace_with_code_lines(scheme_code_lines(*read.bytes).value());
    // A line break saved inside a row splits it on load: "A\r\nB" then "C" reads back as three
    // rows.
    EXPECT_EQ(code_lines_of(loaded), c.loaded) << c.behaviour;
  }
}

}  // namespace
