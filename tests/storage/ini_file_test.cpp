// IniFile's reads and writes, with the results the Win32 profile functions give for the
// same files (checked against them under Wine by ini_file_win_test.cpp).
#include "storage/ini_file.h"

#include <gtest/gtest.h>

#include "platform/native/posix_files.h"
#include "storage/ini_text.h"
#include "tests/support/every_lead_and_trail.h"
#include "tests/support/memory_files.h"
#include "tests/support/temp_directory.h"

namespace {

// Every case uses this one Windows-style path inside an in-memory file system, so nothing touches
// the disk.
const std::string path = "C:\\程序\\config.ini";

// One lookup: the file's bytes, the names asked for, and the buffer size in bytes, one of which
// the terminator takes. An empty optional means the key is not found.
struct ReadCase {
  std::string name;
  std::string file;
  std::string section;
  std::string key;
  size_t buffer_size;
  std::optional<std::string> expected;
};

// Concatenates piece the given number of times; zero gives the empty string.
std::string repeat(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// Characters whose trail byte reads as "\\", "[", "]" in a byte-wise parser.
const std::string trail_backslash("\x81\x5C", 2);
const std::string trail_open("\x81\x5B", 2);
const std::string trail_close("\x81\x5D", 2);

// The first of duplicate keys or sections wins, and only ASCII letters ignore case. Blanks and ^Z
// around names and values are trimmed, and one matching pair of double or single quotes around a
// value is removed.
TEST(IniFileRead, FindsValuesAsTheProfileFunctionsDo) {
  // One file holds all the quoted values; spaced shows that blanks outside the quotes are trimmed
  // while those inside stay.
  const std::string quoted = "[q]\r\nd=\"x y\"\r\ns='x'\r\nm=\"x'\r\none=\"\r\ntwo=\"\"\r\ninner=a\"b\"\r\nspaced= \" x \" \r\n";
  // Headers with no name, no ], text after ] or a doubled ]. Lookups of the empty section never
  // reach the section [] starts, and of the =v and =w lines the first value counts for the empty
  // name.
  const std::string odd = "[]\r\ne=1\r\n[a\r\nx=1\r\n[b] junk\r\ny=2\r\n[c]]\r\nz=3\r\n=v\r\n=w\r\n";
  // A buffer of n bytes keeps n-1, so 10240 v's read as 10239. Quoted "x y" gives x and a blank
  // for buffers 3 and 4 and all of it only from 5, and 10239 quoted q's read as 10238. Double-byte
  // characters are never split: with 键 two bytes each, buffers 6 and 7 keep 2 and 3 characters and
  // 10240 keeps 5119.
  const ReadCase cases[] = {
      {"plain", "[a]\r\nk=v\r\n", "a", "k", 10240, "v"},
      {"missing key", "[a]\r\nk=v\r\n", "a", "x", 10240, std::nullopt},
      {"missing section", "[a]\r\nk=v\r\n", "b", "k", 10240, std::nullopt},
      {"empty file", "", "a", "k", 10240, std::nullopt},
      {"no final newline", "[a]\r\nk=v", "a", "k", 10240, "v"},
      {"LF-only lines", "[a]\nk=v\nj=w\n", "a", "j", 10240, "w"},
      {"CR-only lines", "[a]\rk=v\rj=w\r", "a", "j", 10240, "w"},
      {"duplicate keys: the first", "[a]\r\nk=1\r\nK=2\r\n", "a", "k", 10240, "1"},
      {"duplicate sections: only the first is searched", "[a]\r\nk=1\r\n[A]\r\nm=3\r\n", "a", "m", 10240, std::nullopt},
      {"comment lines are no keys to find by value", "[a]\r\n; c=1\r\nk=v\r\n", "a", "k", 10240, "v"},
      {"value holding =", "[a]\r\nk=x=y==\r\n", "a", "k", 10240, "x=y=="},
      {"blanks around names and values go", " \t[ a \t] \t\r\n \t k \t = \t v  v \t \r\n", "a", "k", 10240, "v  v"},
      {"blanks around the asked names go", "[a]\r\nk=v\r\n", " a\t", "\tk ", 10240, "v"},
      {"empty value", "[a]\r\nj=\r\n", "a", "j", 10240, ""},
      {"ASCII case is ignored", "[Section]\r\nKey=v\r\n", "SECTION", "key", 10240, "v"},
      {"full-width case is not", "[ＡＢ]\r\nＫ=w\r\n", "ａｂ", "ｋ", 10240, std::nullopt},
      {"Greek and Cyrillic case is not", "[ΑΒ]\r\nЖ=x\r\n", "αβ", "ж", 10240, std::nullopt},
      {"double quotes removed", quoted, "q", "d", 10240, "x y"},
      {"single quotes removed", quoted, "q", "s", 10240, "x"},
      {"mismatched quotes stay", quoted, "q", "m", 10240, "\"x'"},
      {"a lone quote stays", quoted, "q", "one", 10240, "\""},
      {"two quotes give the empty text", quoted, "q", "two", 10240, ""},
      {"inner quotes stay", quoted, "q", "inner", 10240, "a\"b\""},
      {"blanks inside quotes stay", quoted, "q", "spaced", 10240, " x "},
      {"a short buffer cuts the quoted text", quoted, "q", "d", 3, "x "},
      {"cut just before the closing quote loses one more", quoted, "q", "d", 4, "x "},
      {"a buffer that holds it all", quoted, "q", "d", 5, "x y"},
      {"10240 bytes read as 10239", "[l]\r\nk=" + std::string(10240, 'v') + "\r\n", "l", "k", 10240,
       std::string(10239, 'v')},
      {"a double-byte character is not split", "[l]\r\nk=" + repeat("键", 5123) + "\r\n", "l", "k", 10240,
       repeat("键", 5119)},
      {"six bytes hold two characters", "[l]\r\nk=键键键键\r\n", "l", "k", 6, "键键"},
      {"seven bytes hold three", "[l]\r\nk=键键键键\r\n", "l", "k", 7, "键键键"},
      {"a long quoted value cut before its quote", "[l]\r\nk=\"" + std::string(10239, 'q') + "\"\r\n", "l", "k",
       10240, std::string(10238, 'q')},
      {"Chinese names with ASCII-looking trail bytes",
       "[编辑框" + trail_backslash + trail_close + "]\r\n键" + trail_open + "=x=" + trail_close + "\r\n",
       "编辑框" + trail_backslash + trail_close, "键" + trail_open, 10240, "x=" + trail_close},
      {"a section named by a trail byte", "[" + trail_open + "]\r\n" + trail_backslash + "=1\r\n", trail_open,
       trail_backslash, 10240, "1"},
      {"a key line without = has no value", "[a]\r\nlonely\r\nk=v\r\n", "a", "lonely", 10240, std::nullopt},
      {"lines before the first section", "top=1\r\n[a]\r\nk=v\r\n", "", "top", 10240, "1"},
      {"[] is a second unnamed section, never searched", odd, "", "e", 10240, std::nullopt},
      {"a header without ] is a key line", odd, "a", "x", 10240, std::nullopt},
      {"text after ] is dropped", odd, "b", "y", 10240, "2"},
      {"the last ] closes the name", odd, "c]", "z", 10240, "3"},
      {"a line = value has the empty name", odd, "c]", "", 10240, "v"},
      {"^Z is a blank", "[a]\r\nk=v\x1a\r\n", "a", "k", 10240, "v"},
  };
  // A fresh in-memory file system per case keeps one case's file from reaching the next.
  for (const ReadCase& c : cases) {
    MemoryFiles files;
    files.files[path] = c.file;
    EXPECT_EQ(IniFile(files, path).read(c.section, c.key, c.buffer_size), c.expected) << c.name;
  }
}

// Without a file a read finds nothing, not an empty value.
TEST(IniFileRead, AMissingFileGivesNothing) {
  MemoryFiles files;
  EXPECT_EQ(IniFile(files, path).read("编辑框", "编辑框1热键"), std::nullopt);
}

// The file holds the value exactly as given between = and CR LF, and reading it returns every byte
// every_lead_and_trail gives, unchanged.
TEST(IniFileRead, EveryLeadAndTrailByteComesBackUnchanged) {
  const std::string all = every_lead_and_trail();
  MemoryFiles files;
  IniFile ini(files, path);
  ASSERT_TRUE(ini.write("v", "all", all).ok);
  EXPECT_EQ(files.files[path], "[v]\r\nall=" + all + "\r\n");
  EXPECT_EQ(ini.read("v", "all"), all);
}

// One value for a key in a section, applied in the listed order.
struct Write {
  std::string section;
  std::string key;
  std::string value;
};

// An empty file means none exists before the writes; expected is the file's whole content after
// all of them.
struct WriteCase {
  std::string name;
  std::optional<std::string> file;
  std::vector<Write> writes;
  std::string expected;
};

// Each rewrite ends lines with CR LF, drops blank lines, and keeps comments and the original
// spelling of matched names. A present key is updated in place, a new key goes after the last line
// of its section, comments included, and a new section goes at the end.
TEST(IniFileWrite, RewritesTheFileAsTheProfileFunctionsDo) {
  // New names and values lose leading blanks but keep trailing ones, so ' key ' is written as 'key
  // '. Rewriting the odd headers drops the [] line and the =w line. A value's own CR LF spreads it
  // over two lines of the file.
  const WriteCase cases[] = {
      {"a missing file is created", std::nullopt, {{"编辑框", "编辑框1热键", "Alt + 1"}, {"选择框", "选择框1组合热键", "真"}},
       "[编辑框]\r\n编辑框1热键=Alt + 1\r\n[选择框]\r\n选择框1组合热键=真\r\n"},
      {"an empty file is like a missing one", "", {{"a", "k", "v"}}, "[a]\r\nk=v\r\n"},
      {"a present key keeps its place", "[a]\r\nk=v\r\nj=w\r\n", {{"a", "k", "new"}}, "[a]\r\nk=new\r\nj=w\r\n"},
      {"new keys at the end of their section, new sections at the end", "[a]\r\nk=v\r\nj=w\r\n",
       {{"a", "x", "1"}, {"b", "y", "2"}, {"a", "z", "3"}}, "[a]\r\nk=v\r\nj=w\r\nx=1\r\nz=3\r\n[b]\r\ny=2\r\n"},
      {"a missing final newline is added", "[a]\r\nk=v", {{"a", "j", "w"}}, "[a]\r\nk=v\r\nj=w\r\n"},
      {"LF-only lines become CRLF", "[a]\nk=v\nj=w\n", {{"a", "k", "x"}}, "[a]\r\nk=x\r\nj=w\r\n"},
      {"CR-only lines become CRLF", "[a]\rk=v\r", {{"a", "i", "x"}}, "[a]\r\nk=v\r\ni=x\r\n"},
      {"the first of duplicate keys changes", "[a]\r\nk=1\r\nK=2\r\n", {{"a", "k", "3"}}, "[a]\r\nk=3\r\nK=2\r\n"},
      {"a new key goes to the first of duplicate sections", "[a]\r\nk=1\r\n[b]\r\nx=1\r\n[A]\r\nk=2\r\nm=3\r\n",
       {{"a", "m", "4"}}, "[a]\r\nk=1\r\nm=4\r\n[b]\r\nx=1\r\n[A]\r\nk=2\r\nm=3\r\n"},
      {"blank lines go, comments stay, a new key follows a trailing comment",
       "; top\r\n\r\n[a]\r\n; c1\r\n\r\nk=v\r\n; last\r\n\r\n\r\n[b]\r\n\r\n", {{"a", "n", "new"}},
       "; top\r\n[a]\r\n; c1\r\nk=v\r\n; last\r\nn=new\r\n[b]\r\n"},
      {"blanks around names and values go; a new name keeps its trailing blanks",
       " \t[ a \t] \t\r\n \t k \t = \t v  v \t \r\nj=\r\n", {{" b\t", " key ", "\tv "}},
       "[a]\r\nk=v  v\r\nj=\r\n[b\t]\r\nkey =v \r\n"},
      {"a value holding = and quotes is written as given", "[a]\r\nk=x\r\n", {{"a", "k", "\"p=q\""}},
       "[a]\r\nk=\"p=q\"\r\n"},
      {"a key line without = gets its value", "[a]\r\nlonely\r\nk=v\r\n", {{"a", "lonely", "now"}},
       "[a]\r\nlonely=now\r\nk=v\r\n"},
      {"lines before the first section stay first", "top=1\r\nbare\r\n[a]\r\nk=v\r\n", {{"a", "k", "2"}},
       "top=1\r\nbare\r\n[a]\r\nk=2\r\n"},
      {"odd headers are rewritten as read", "[]\r\ne=1\r\n[a\r\nx=1\r\n[b] junk\r\ny=2\r\n[c]]\r\nz=3\r\n=v\r\n=w\r\n",
       {{"b", "y", "3"}}, "e=1\r\n[a\r\nx=1\r\n[b]\r\ny=3\r\n[c]]\r\nz=3\r\n=v\r\n"},
      {"section and key keep their spelling when matched in another case", "[Section]\r\nKey=v\r\n",
       {{"SECTION", "key", "z"}}, "[Section]\r\nKey=z\r\n"},
      {"full-width capitals name another section", "[ＡＢ]\r\nＫ=w\r\n", {{"ａｂ", "ｋ", "z"}},
       "[ＡＢ]\r\nＫ=w\r\n[ａｂ]\r\nｋ=z\r\n"},
      {"Chinese names with ASCII-looking trail bytes", std::nullopt,
       {{"编辑框" + trail_close, "键" + trail_open + "=", trail_backslash + "\\" + trail_open}},
       "[编辑框" + trail_close + "]\r\n键" + trail_open + "==" + trail_backslash + "\\" + trail_open + "\r\n"},
      {"line breaks inside a value are written as they are", "[a]\r\nk=v\r\n", {{"a", "k", "one\r\ntwo"}},
       "[a]\r\nk=one\r\ntwo\r\n"},
      {"an empty value", "[a]\r\nk=v\r\n", {{"a", "k", ""}}, "[a]\r\nk=\r\n"},
  };
  // Each case starts from its own file, and every write must report ok, showing its reason
  // otherwise. Only the final bytes are compared.
  for (const WriteCase& c : cases) {
    MemoryFiles files;
    if (c.file) files.files[path] = *c.file;
    IniFile ini(files, path);
    for (const Write& w : c.writes) {
      FileStatus status = ini.write(w.section, w.key, w.value);
      EXPECT_TRUE(status.ok) << c.name << ": " << status.reason;
    }
    EXPECT_EQ(files.files[path], c.expected) << c.name;
  }
}

// A value matching the stored one after trimming, here v and a blank-led v for key K matched to k,
// leaves the call log empty. So the LF lines, blanks and blank line all survive.
TEST(IniFileWrite, TheSameValueAgainLeavesTheFileUntouched) {
  const std::string messy = "[a]\n  k = v\n\n; note\n";
  MemoryFiles files;
  files.files[path] = messy;
  IniFile ini(files, path);
  for (const std::string& same : {std::string("v"), std::string("  v")}) {
    EXPECT_TRUE(ini.write("a", "K", same).ok);
    EXPECT_EQ(files.files[path], messy);
  }
  EXPECT_TRUE(files.calls.empty());
}

// The failure comes with a non-empty reason after exactly one replace attempt, and the file keeps
// its old bytes.
TEST(IniFileWrite, AFailedWriteReportsItAndLeavesTheOldFile) {
  const std::string old_bytes = "[编辑框]\r\n编辑框1热键=Alt + 1\r\n";
  MemoryFiles files;
  files.files[path] = old_bytes;
  files.fail_writes = true;
  FileStatus status = IniFile(files, path).write("编辑框", "编辑框1热键", "F4");
  EXPECT_FALSE(status.ok);
  EXPECT_FALSE(status.reason.empty());
  EXPECT_EQ(files.files[path], old_bytes);
  // Only the replacement is logged; the read before it leaves no entry.
  EXPECT_EQ(files.calls, std::vector<std::string>{"replace:" + path});
}

// With a folder at the path, the write fails before any logged call.
TEST(IniFileWrite, AFolderInTheFilesPlaceIsNeverWrittenOver) {
  MemoryFiles files;
  files.folders.insert(path);
  EXPECT_FALSE(IniFile(files, path).write("a", "k", "v").ok);
  EXPECT_TRUE(files.calls.empty());
}

// PosixFiles works on a real temporary folder. A success rewrites the LF file in CR LF form, and a
// write under a missing folder fails, leaving only config.ini in the temporary folder.
TEST(IniFileWrite, OnARealFileAFailedReplacementLeavesTheOldBytes) {
  TempDirectory dir;
  PosixFiles files;
  const std::string old_bytes = "[a]\nk = v\n";
  TempDirectory::write(dir / "config.ini", old_bytes);
  IniFile ini(files, dir / "config.ini");
  ASSERT_TRUE(ini.write("a", "j", "w").ok);
  EXPECT_EQ(TempDirectory::read(dir / "config.ini"), "[a]\r\nk=v\r\nj=w\r\n");
  // A file in a missing folder: nothing can be created there.
  EXPECT_FALSE(IniFile(files, dir / "missing/config.ini").write("a", "k", "v").ok);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"config.ini"});
}

// The bytes of a text in UTF-8 (as the source is written) and UTF-16.
std::string utf8(std::u8string_view text) { return {reinterpret_cast<const char*>(text.data()), text.size()}; }
// Writes each 16-bit unit as two bytes, high first for big endian and low first otherwise, with no
// mark; u"A" gives 00 41 or 41 00.
std::string utf16(std::u16string_view text, bool big_endian) {
  std::string bytes;
  for (char16_t unit : text) {
    char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? high : low;
    bytes += big_endian ? low : high;
  }
  return bytes;
}

// A pair of whole files: as the editor left it and as one write must leave it.
struct MarkedFile {
  std::string name;
  std::string before;  // a file an editor saved with a byte-order mark
  std::string after;   // the same file once 编辑框1热键 is set to "Ctrl + 键"
};

// An editor's UTF-8 or UTF-16 file is read as the profile functions read it, and a
// write keeps its encoding and its mark instead of turning it into code page 936.
TEST(IniFileEncodings, FilesWithAByteOrderMarkAreReadAndWrittenInTheirEncoding) {
  // The same lines as UTF-16 text, encoded after each case's mark; the UTF-8 case spells them
  // again as u8 literals.
  const std::u16string before = u"[编辑框]\r\n编辑框1热键=Alt + 甲\r\n[选择框]\r\n选择框1组合热键=真\r\n";
  const std::u16string after = u"[编辑框]\r\n编辑框1热键=Ctrl + 键\r\n[选择框]\r\n选择框1组合热键=真\r\n";
  const MarkedFile cases[] = {
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8(u8"[编辑框]\r\n编辑框1热键=Alt + 甲\r\n[选择框]\r\n选择框1组合热键=真\r\n"),
       "\xEF\xBB\xBF" + utf8(u8"[编辑框]\r\n编辑框1热键=Ctrl + 键\r\n[选择框]\r\n选择框1组合热键=真\r\n")},
      {"UTF-16 LE with a mark", "\xFF\xFE" + utf16(before, false), "\xFF\xFE" + utf16(after, false)},
      {"UTF-16 BE with a mark", "\xFE\xFF" + utf16(before, true), "\xFE\xFF" + utf16(after, true)},
  };
  // Each encoding must read both values, write the new hot key, and end with exactly the after
  // bytes, mark and encoding kept. It then reads its own write back.
  for (const MarkedFile& c : cases) {
    MemoryFiles files;
    files.files[path] = c.before;
    IniFile ini(files, path);
    EXPECT_EQ(ini.read("编辑框", "编辑框1热键"), "Alt + 甲") << c.name;
    EXPECT_EQ(ini.read("选择框", "选择框1组合热键"), "真") << c.name;
    ASSERT_TRUE(ini.write("编辑框", "编辑框1热键", "Ctrl + 键").ok) << c.name;
    EXPECT_EQ(files.files[path], c.after) << c.name;
    EXPECT_EQ(ini.read("编辑框", "编辑框1热键"), "Ctrl + 键") << c.name;
  }
}

// A character 936 lacks becomes ?, and an odd last byte of a UTF-16 file adds a ? to the value. A
// file holding only the UTF-8 mark has no keys, and a file without a mark is taken as code page
// 936.
TEST(IniFileEncodings, OddMarkedFilesReadAsTheProfileFunctionsDo) {
  const ReadCase cases[] = {
      {"a UTF-16 character code page 936 lacks reads as '?'", "\xFF\xFE" + utf16(u"[a]\r\nk=x\u00FFy\r\n", false), "a",
       "k", 10240, "x?y"},
      {"an odd last byte of UTF-16", "\xFF\xFE" + utf16(u"[a]\r\nk=v", false) + "\x41", "a", "k", 10240, "v?"},
      {"a lone mark holds nothing", "\xEF\xBB\xBF", "a", "k", 10240, std::nullopt},
      {"a mark-less file is code page 936", "[编辑框]\r\nk=键\r\n", "编辑框", "k", 10240, "键"},
  };
  for (const ReadCase& c : cases) {
    MemoryFiles files;
    files.files[path] = c.file;
    EXPECT_EQ(IniFile(files, path).read(c.section, c.key, c.buffer_size), c.expected) << c.name;
  }
  // A write to a file holding only the UTF-8 mark keeps the mark first and writes the new section
  // after it.
  MemoryFiles files;
  files.files[path] = "\xEF\xBB\xBF";
  ASSERT_TRUE(IniFile(files, path).write("a", "k", "v").ok);
  EXPECT_EQ(files.files[path], "\xEF\xBB\xBF[a]\r\nk=v\r\n");
}

// A code page 936 file whose first line, once its blanks go, starts with the bytes of
// UTF-8's mark would be read back as UTF-8 and lose what was written.
TEST(IniFileEncodings, A936FileThatWouldStartWithAMarkIsWrittenAsUtf8) {
  MemoryFiles files;
  files.files[path] = " \xEF\xBB\xBF\x5B=1\r\n";  // 锘 and 縖
  IniFile ini(files, path);
  ASSERT_TRUE(ini.write("a", "k", "v").ok);
  // The leading blank is dropped, and the old line is stored again as its two characters in UTF-8
  // behind a mark, followed by the new section.
  EXPECT_EQ(files.files[path], "\xEF\xBB\xBF" + utf8(u8"锘縖=1\r\n[a]\r\nk=v\r\n"));
  EXPECT_EQ(ini.read("a", "k"), "v");
  // The old line lies before any header, so it is a key of the unnamed section.
  EXPECT_EQ(ini.read("", "锘縖"), "1");
}

// Parsing what format_ini produces must give an equal document for CR, LF and CR LF lines,
// header-less lines, quotes and each marked encoding. Only the documents are compared, not the
// bytes.
TEST(IniText, ParsingWhatWasFormattedGivesTheSameDocument) {
  const std::string files[] = {
      "[a]\r\nk=v\r\n", " x \n[ b ]\n=1\n=2\n;c\n", "[编辑框" + trail_close + "]\r\n键=\"v\"\r\n",
      "\xEF\xBB\xBF[a]\nk=\xE9\x94\xAE\n", "\xFF\xFE" + utf16(u"[a]\nk=键\n", false), "\xFE\xFF" + utf16(u"[a]\r", true),
  };
  for (const std::string& file : files) {
    IniDocument once = parse_ini(file);
    EXPECT_EQ(parse_ini(format_ini(once)), once) << file;
  }
}

}  // namespace
