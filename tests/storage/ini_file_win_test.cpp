// IniFile against the system's profile functions: the same files read and written
// through GetPrivateProfileStringA / WritePrivateProfileStringA and through IniFile
// must give the same values and the same bytes. Runs only under ANSI code page 936,
// where the profile functions' texts are the program's.
#include "storage/ini_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/win32/win32_files.h"
#include "storage/text_encoding.h"
#include "tests/support/every_lead_and_trail.h"

namespace {

// The default handed to GetPrivateProfileStringA, which the system returns for a missing key.
// IniFile's empty optional is mapped to the same text with value_or, so not found compares equal
// on both sides.
constexpr char missing_mark[] = "\x01";

// One lookup, with a 10240-byte buffer unless a size is given.
struct Lookup {
  std::string section;
  std::string key;
  size_t buffer_size = 10240;
};

struct Write {
  std::string section;
  std::string key;
  std::string value;
};

struct Case {
  std::string name;
  std::optional<std::string> file;  // nothing: no file at all
  std::vector<Lookup> lookups;
  std::vector<std::vector<Write>> write_runs;  // each run starts from `file` again
};

// Converts a code page 936 text through codepage::to_utf16 into a wide string for the W file
// calls. The unit-by-unit copy matches because wchar_t is 16 bits on Windows.
std::wstring wide(const std::string& text) {
  std::u16string units = codepage::to_utf16(text);
  return std::wstring(units.begin(), units.end());
}

// Characters whose trail byte reads as "\\", "[", "]" in a byte-wise parser.
const std::string trail_backslash("\x81\x5C", 2);  // 乗
const std::string trail_open("\x81\x5B", 2);       // 乕
const std::string trail_close("\x81\x5D", 2);      // 乚

// Held as 936 text; each marked case re-encodes these same lines, so the three encodings carry one
// content.
const std::string marked_file = "[编辑框]\r\n编辑框1热键=Alt + 甲\r\n[选择框]\r\n选择框1组合热键=真\r\n";

// A file as an editor saves it in another encoding, its mark first.
std::string marked(TextEncoding encoding, const std::string& text) {
  // Decoding from 936 first gives encode_text characters to encode rather than 936 bytes.
  return encode_text(codepage::to_utf16(text), encoding);
}

// Every case runs once for its lookups and once for each write run, each time against the system's
// own results instead of fixed expectations.
std::vector<Case> cases() {
  const std::string chinese_section = "编辑框" + trail_backslash + trail_close;
  const std::string chinese_key = "编辑框1热键" + trail_open + "=";
  // One byte more than the 10239 that a 10240-byte buffer can return.
  const std::string long_ascii(10240, 'v');
  // Grown by 键, two bytes in 936, until it reaches at least 10245 bytes, which gives 5123
  // characters in 10246 bytes.
  std::string long_chinese;
  while (long_chinese.size() < 10245) long_chinese += "键";
  // Some runs write a value already stored, such as the plain case's last run, which sets k back
  // to v.
  return {
      {"missing file", std::nullopt, {{"a", "k"}}, {{{"编辑框", "编辑框1热键", "Alt + 1"}, {"选择框", "选择框1组合热键", "真"}}}},
      {"empty file", "", {{"a", "k"}}, {{{"a", "k", "v"}}}},
      {"plain", "[a]\r\nk=v\r\nj=w\r\n", {{"a", "k"}, {"a", "j"}, {"a", "x"}, {"b", "k"}},
       {{{"a", "k", "new"}}, {{"a", "x", "1"}, {"b", "y", "2"}, {"a", "z", "3"}}, {{"a", "k", "v"}}}},
      {"no final newline", "[a]\r\nk=v", {{"a", "k"}}, {{{"a", "j", "w"}}, {{"b", "j", "w"}}}},
      {"LF-only lines", "[a]\nk=v\nj=w\n", {{"a", "k"}, {"a", "j"}}, {{{"a", "k", "x"}}}},
      {"CR-only lines", "[a]\rk=v\rj=w\r", {{"a", "j"}}, {{{"a", "i", "x"}}}},
      {"duplicate keys", "[a]\r\nk=1\r\nK=2\r\n", {{"a", "k"}}, {{{"a", "k", "3"}}}},
      {"duplicate sections", "[a]\r\nk=1\r\n[b]\r\nx=1\r\n[A]\r\nk=2\r\nm=3\r\n",
       {{"a", "k"}, {"a", "m"}, {"b", "x"}}, {{{"a", "m", "4"}}, {{"a", "k", "5"}}}},
      {"blank and comment lines", "; top\r\n\r\n[a]\r\n; c1\r\n\r\nk=v\r\n; last\r\n\r\n\r\n[b]\r\n\r\n",
       {{"a", "k"}, {"a", "; c1"}, {"a", ";"}}, {{{"a", "n", "new"}}, {{"b", "n", "new"}}}},
      {"value holding =", "[a]\r\nk=x=y==\r\n", {{"a", "k"}}, {{{"a", "k", "p=q"}}}},
      {"blanks around names and values", " \t[ a \t] \t\r\n \t k \t = \t v  v \t \r\nj=\r\n",
       {{"a", "k"}, {" a ", " k\t"}, {"a", "j"}},
       {{{"a", "k", "  lead and trail  "}}, {{" b\t", " key ", "\tv"}}, {{"a", "j", ""}}}},
      {"quoted values",
       "[q]\r\nd=\"x y\"\r\ns='x'\r\nm=\"x'\r\none=\"\r\ntwo=\"\"\r\ninner=a\"b\"\r\nlead=\"abc\r\n"
       "spaced= \" x \" \r\n",
       {{"q", "d"}, {"q", "s"}, {"q", "m"}, {"q", "one"}, {"q", "two"}, {"q", "inner"}, {"q", "lead"}, {"q", "spaced"},
        {"q", "d", 3}, {"q", "d", 4}, {"q", "d", 5}},
       {{{"q", "d", "\"quoted\""}, {"q", "new", "'single'"}}}},
      {"long values", "[l]\r\nascii=" + long_ascii + "\r\nchinese=" + long_chinese + "\r\nquoted=\"" +
                          std::string(10239, 'q') + "\"\r\n",
       {{"l", "ascii"}, {"l", "chinese"}, {"l", "quoted"}, {"l", "chinese", 6}, {"l", "chinese", 7}},
       {{{"l", "ascii", long_ascii + "w"}}}},
      {"Chinese names with ASCII-looking trail bytes",
       "[" + chinese_section + "]\r\n" + chinese_key + "x=" + trail_close + "\r\n[" + trail_open + "]\r\n" +
           trail_backslash + "=1\r\n",
       {{chinese_section, chinese_key + "x"}, {trail_open, trail_backslash}, {chinese_section, chinese_key}},
       {{{chinese_section, chinese_key, trail_backslash + "\\" + trail_open}},
        {{trail_close, trail_open + trail_close, "v"}}}},
      {"every lead and trail byte in values", "[v]\r\nall=" + every_lead_and_trail() + "\r\n",
       {{"v", "all"}}, {{{"v", "new", every_lead_and_trail()}, {"v", "all", every_lead_and_trail() + "x"}}}},
      {"key line without =", "[a]\r\nlonely\r\nk=v\r\n", {{"a", "lonely"}, {"a", "k"}},
       {{{"a", "lonely", "now"}}, {{"a", "x", "1"}}}},
      {"lines before the first section", "top=1\r\nbare\r\n[a]\r\nk=v\r\n", {{"", "top"}, {"a", "k"}},
       {{{"a", "k", "2"}}, {{"", "top", "2"}}}},
      {"odd headers", "[]\r\ne=1\r\n[a\r\nx=1\r\n[b] junk\r\ny=2\r\n[c]]\r\nz=3\r\n=v\r\n=w\r\n",
       {{"", "e"}, {"a", "x"}, {"[a", "x"}, {"b", "y"}, {"c]", "z"}, {"c]", ""}},
       {{{"b", "y", "3"}}, {{"c]", "", "u"}}}},
      {"bytes that are no 936 characters", "[a]\r\nk=\x81=\xFF\x80x\r\nj=1\r\n", {{"a", "k"}, {"a", "j"}},
       {{{"a", "j", "2"}}}},
      {"case of names", "[Section]\r\nKey=v\r\n[ＡＢ]\r\nＫ=w\r\n[ΑΒ]\r\nЖ=x\r\n[Ⅹ]\r\nⅠ=y\r\n",
       {{"SECTION", "key"}, {"ａｂ", "ｋ"}, {"αβ", "ж"}, {"ⅹ", "ⅰ"}, {"Ⅹ", "Ⅰ"}}, {{{"section", "KEY", "z"}, {"ａｂ", "ｋ", "z"}, {"ⅹ", "ⅰ", "z"}}}},
      {"control characters", "[a]\r\nk=v\x1a\r\n\x1a\r\nj=\x0b\x0c w\r\n", {{"a", "k"}, {"a", "j"}},
       {{{"a", "k", "v"}}, {{"a", "m", "x"}}}},
      {"line breaks inside a written value", "[a]\r\nk=v\r\n", {{"a", "k"}}, {{{"a", "k", "one\r\ntwo"}}}},
      {"UTF-8 with a byte-order mark", marked(TextEncoding::Utf8Bom, marked_file),
       {{"编辑框", "编辑框1热键"}, {"选择框", "选择框1组合热键"}},
       {{{"编辑框", "编辑框1热键", "Ctrl + 键"}}, {{"新", "键", "值"}}}},
      {"UTF-16 LE with a byte-order mark", marked(TextEncoding::Utf16Le, marked_file),
       {{"编辑框", "编辑框1热键"}, {"选择框", "选择框1组合热键"}},
       {{{"编辑框", "编辑框1热键", "Ctrl + 键"}}, {{"新", "键", "值"}}}},
      {"UTF-16 BE with a byte-order mark", marked(TextEncoding::Utf16Be, marked_file),
       {{"编辑框", "编辑框1热键"}}, {{{"编辑框", "编辑框1热键", "Ctrl + 键"}}}},
  };
}

// Each test works in a new folder under the temp directory and deletes the files it named
// afterwards.
class IniDifferentialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The A profile functions convert through the ANSI code page, so under any other code page
    // their texts would not match IniFile's byte texts.
    if (GetACP() != 936) GTEST_SKIP() << "the profile functions use the ANSI code page, here " << GetACP();
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // Process id plus tick count makes the folder name differ between processes and between runs
    // started at different ticks.
    folder = codepage::from_utf16(reinterpret_cast<const char16_t*>(temp)) + "ini-diff-" +
             std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
    ASSERT_TRUE(CreateDirectoryW(wide(folder).c_str(), nullptr));
  }
  // Only named files are deleted, then the folder. A skipped SetUp leaves folder empty and made
  // unfilled, so nothing is removed.
  void TearDown() override {
    for (const std::string& path : made) DeleteFileW(wide(path).c_str());
    if (!folder.empty()) RemoveDirectoryW(wide(folder).c_str());
  }

  // A fresh name each time: the profile functions cache the files they read.
  std::string new_path(const std::string& role) {
    // Numbering by the count already made keeps every path in a test distinct, as in read-0.ini
    // and read-1.ini.
    made.push_back(folder + "\\" + role + "-" + std::to_string(made.size()) + ".ini");
    return made.back();
  }

  // An absent optional writes nothing, so the fresh path stays missing; a failed replace_all stops
  // the test through ASSERT_TRUE.
  void put(const std::string& path, const std::optional<std::string>& bytes) {
    if (bytes) {
      ASSERT_TRUE(files.replace_all(path, *bytes).ok);
    }
  }

  // The file's whole contents from read_all, for byte-for-byte comparison.
  std::optional<std::string> bytes_of(const std::string& path) { return files.read_all(path).bytes; }

  // The vector holds one more zero byte than the size passed, so data() ends in a zero wherever
  // the system stops writing. The result is cut at the first zero.
  std::string system_read(const std::string& path, const Lookup& l) {
    std::vector<char> buffer(l.buffer_size + 1, '\0');
    GetPrivateProfileStringA(l.section.c_str(), l.key.c_str(), missing_mark, buffer.data(),
                             static_cast<DWORD>(l.buffer_size), path.c_str());
    return buffer.data();
  }

  std::string folder;
  std::vector<std::string> made;
  Win32Files files;
};

// Each case's file goes to a new path, so the system's cache cannot answer from an earlier file.
// Every lookup compares IniFile's value, not found mapped to missing_mark, with the system's.
TEST_F(IniDifferentialTest, ReadsGiveTheProfileFunctionsValues) {
  for (const Case& c : cases()) {
    const std::string path = new_path("read");
    put(path, c.file);
    IniFile ours(files, path);
    for (const Lookup& l : c.lookups) {
      std::optional<std::string> value = ours.read(l.section, l.key, l.buffer_size);
      EXPECT_EQ(value.value_or(missing_mark), system_read(path, l))
          << c.name << ": [" << l.section << "] " << l.key << " buffer " << l.buffer_size;
    }
  }
}

// Each run copies the case's file to two new paths, one per side, and compares the bytes after
// every single write. A mismatch therefore names the write that caused it.
TEST_F(IniDifferentialTest, WritesLeaveTheBytesTheProfileFunctionsLeave) {
  for (const Case& c : cases()) {
    for (const std::vector<Write>& run : c.write_runs) {
      const std::string system_path = new_path("system");
      const std::string our_path = new_path("ours");
      put(system_path, c.file);
      put(our_path, c.file);
      IniFile ours(files, our_path);
      for (const Write& w : run) {
        EXPECT_TRUE(WritePrivateProfileStringA(w.section.c_str(), w.key.c_str(), w.value.c_str(), system_path.c_str()));
        FileStatus status = ours.write(w.section, w.key, w.value);
        EXPECT_TRUE(status.ok) << status.reason;
        EXPECT_EQ(bytes_of(our_path), bytes_of(system_path))
            << c.name << ": [" << w.section << "] " << w.key << "=" << w.value;
      }
    }
  }
}

// Both sides start with no file and get the same writes, including marked text, quotes inside
// blanks and an empty value. Each file is then read by both readers.
TEST_F(IniDifferentialTest, ValuesWrittenByEitherReadBackTheSame) {
  const Write writes[] = {
      {"编辑框", "编辑框1热键", "Ctrl + Shift + A"},
      {"编辑框", "编辑框2", "第一行><br><第二行#引号"},
      {"选择框", "选择框1组合热键", "假"},
      {"s", "k", "  'quoted'  "},
      {"s", "e", ""},
  };
  const std::string system_path = new_path("system");
  const std::string our_path = new_path("ours");
  IniFile ours(files, our_path);
  for (const Write& w : writes) {
    ASSERT_TRUE(WritePrivateProfileStringA(w.section.c_str(), w.key.c_str(), w.value.c_str(), system_path.c_str()));
    ASSERT_TRUE(ours.write(w.section, w.key, w.value).ok);
  }
  for (const Write& w : writes) {
    Lookup l{w.section, w.key};
    // IniFile reading the system's file must match the system reading it, and the system reading
    // IniFile's file must match IniFile.
    EXPECT_EQ(IniFile(files, system_path).read(w.section, w.key).value_or(missing_mark), system_read(system_path, l));
    EXPECT_EQ(ours.read(w.section, w.key).value_or(missing_mark), system_read(our_path, l)) << w.key;
  }
}

}  // namespace
