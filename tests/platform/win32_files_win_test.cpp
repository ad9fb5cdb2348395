// Win32Files on the real file system: Chinese names through the wide API, whole-file
// replacement that never leaves a half-written file or a temporary one behind.
#include "platform/win32/win32_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/codepage.h"

namespace {

using Names = std::vector<std::string>;

// Converts through codepage::to_utf16 and copies each 16-bit unit into a wchar_t, so paths held as
// code page strings can go to the wide API.
std::wstring wide(const std::string& text) {
  std::u16string units = codepage::to_utf16(text);
  return std::wstring(units.begin(), units.end());
}

// A folder of its own under the temporary folder, with a "data" folder in it as the
// program keeps one beside itself; removed with its files afterwards.
class Win32FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::u16string units(reinterpret_cast<const char16_t*>(temp));
    // The process id and tick count keep concurrent or back-to-back runs in different folders.
    root = codepage::from_utf16(units) + "keyreplay-files-" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(GetTickCount());
    ASSERT_TRUE(CreateDirectoryW(wide(root).c_str(), nullptr));
    data = root + "\\data";
    ASSERT_TRUE(CreateDirectoryW(wide(data).c_str(), nullptr));
  }
  void TearDown() override { remove_tree(root); }

  // Works depth first. Each entry is made writable before it is removed, because the read-only
  // tests leave read-only files that DeleteFileW would refuse. Subfolders are emptied before
  // RemoveDirectoryW, which removes only empty folders.
  static void remove_tree(const std::string& folder) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(wide(folder + "\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        std::string name = codepage::from_utf16(reinterpret_cast<const char16_t*>(found.cFileName));
        if (name == "." || name == "..") continue;
        std::string path = folder + "\\" + name;
        SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) remove_tree(path);
        else DeleteFileW(wide(path).c_str());
      } while (FindNextFileW(find, &found));
      FindClose(find);
    }
    SetFileAttributesW(wide(folder).c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(wide(folder).c_str());
  }

  // Every entry of a folder, directories included, sorted.
  static Names entries(const std::string& folder) {
    Names names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(wide(folder + "\\*").c_str(), &found);
    // A folder that cannot be listed gives an empty list rather than a failure.
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
      std::string name = codepage::from_utf16(reinterpret_cast<const char16_t*>(found.cFileName));
      if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileW(find, &found));
    FindClose(find);
    std::sort(names.begin(), names.end());
    return names;
  }

  // Takes its argument by value and sorts it, so the order find_files returns in does not matter.
  static Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
  }

  // Both paths are code page strings; data lies inside root.
  std::string root, data;
  Win32Files files;
};

// 0x81 0x5C is one character whose trail byte is a backslash.
const std::string trail_backslash("\x81\x5C", 2);

TEST_F(Win32FilesTest, AChineseFileUnderTheDataFolderRoundTripsAndHasItsUtf16Name) {
  // The name holds a character whose trail byte is a backslash, so splitting on backslash bytes
  // would cut the name in two.
  const std::string path = data + "\\方案一" + trail_backslash + ".vorn";
  // The content mixes CRLF, a double-byte character and a lone 0xFF, so any text conversion on the
  // way would change the bytes read back.
  const std::string bytes = "[\"鼠标移动\",\"1\",\"2\",\"\"]\r\n\x81\x5C\xFF";
  FileStatus status = files.replace_all(path, bytes);
  ASSERT_TRUE(status.ok) << status.reason;
  FileContent got = files.read_all(path);
  ASSERT_TRUE(got.bytes.has_value()) << got.reason;
  EXPECT_EQ(*got.bytes, bytes);
  // The file system holds the UTF-16 name, not the 936 bytes read as another code page.
  EXPECT_NE(GetFileAttributesW((wide(data) + L"\\\u65B9\u6848\u4E00\u4E57.vorn").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(entries(data), Names{"方案一" + trail_backslash + ".vorn"});
}

TEST_F(Win32FilesTest, ReadAllOfAMissingFileOrAFolderGivesNoBytesAndAReason) {
  // Covers a missing file, a folder, and a file under a missing folder; each must give no bytes
  // and a reason.
  for (const std::string& path : {data + "\\missing.ini", data, root + "\\no\\such.ini"}) {
    FileContent got = files.read_all(path);
    EXPECT_FALSE(got.bytes.has_value()) << path;
    EXPECT_FALSE(got.reason.empty()) << path;
  }
}

TEST_F(Win32FilesTest, ReplaceAllReplacesWholeFilesAndLeavesNoTemporary) {
  const std::string path = root + "\\config.ini";
  // Long then short checks that no old tail survives; the empty and 300000-byte contents check the
  // two size extremes.
  const std::string contents[] = {"a long first content\r\n", "short", "", std::string(300000, 'x')};
  for (const std::string& bytes : contents) {
    FileStatus status = files.replace_all(path, bytes);
    ASSERT_TRUE(status.ok) << status.reason;
    EXPECT_EQ(files.read_all(path).bytes, bytes);
  }
  // Only the target and data remain, so no temporary file is left beside it.
  EXPECT_EQ(entries(root), (Names{"config.ini", "data"}));
}

TEST_F(Win32FilesTest, AReplaceOntoAReadOnlyFileFailsWithAReasonAndKeepsTheOldFile) {
  const std::string path = data + "\\只读.ini";
  const std::string old_bytes = "[编辑框]\r\n编辑框1热键=Alt + 1\r\n";
  ASSERT_TRUE(files.replace_all(path, old_bytes).ok);
  // TearDown's remove_tree clears this attribute again before deleting.
  ASSERT_TRUE(SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_READONLY));
  FileStatus status = files.replace_all(path, "new");
  EXPECT_FALSE(status.ok);
  EXPECT_FALSE(status.reason.empty());
  // The reason is a single line, with no CR or LF in it.
  EXPECT_EQ(status.reason.find_first_of("\r\n"), std::string::npos) << status.reason;
  EXPECT_EQ(files.read_all(path).bytes, old_bytes);
  // A failed replace also leaves no temporary file in the folder.
  EXPECT_EQ(entries(data), Names{"只读.ini"});
}

TEST_F(Win32FilesTest, AReplaceIntoAMissingFolderFailsWithAReason) {
  FileStatus status = files.replace_all(root + "\\missing\\f.ini", "x");
  EXPECT_FALSE(status.ok);
  EXPECT_FALSE(status.reason.empty());
  // A failed write into a missing folder must not create that folder.
  EXPECT_EQ(entries(root), Names{"data"});
}

TEST_F(Win32FilesTest, DeleteRemovesTheFileAndRefusesMissingFilesAndFolders) {
  const std::string path = data + "\\旧方案.vorn";
  ASSERT_TRUE(files.replace_all(path, "x").ok);
  FileStatus status = files.delete_file(path);
  EXPECT_TRUE(status.ok) << status.reason;
  EXPECT_EQ(GetFileAttributesW(wide(path).c_str()), INVALID_FILE_ATTRIBUTES);
  FileStatus again = files.delete_file(path);
  EXPECT_FALSE(again.ok);
  EXPECT_FALSE(again.reason.empty());
  // delete_file on a folder fails and leaves the folder in place.
  FileStatus folder = files.delete_file(data);
  EXPECT_FALSE(folder.ok);
  EXPECT_TRUE(files.is_directory(data));
}

// Without asking, the Recycle Bin would take a read-only file as any other.
TEST_F(Win32FilesTest, DeleteRefusesAReadOnlyFileAndKeepsIt) {
  const std::string path = data + "\\只读.vorn";
  ASSERT_TRUE(files.replace_all(path, "kept").ok);
  ASSERT_TRUE(SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_READONLY));
  FileStatus status = files.delete_file(path);
  EXPECT_FALSE(status.ok);
  EXPECT_FALSE(status.reason.empty());
  EXPECT_EQ(files.read_all(path).bytes, "kept");
}

// The temporary file beside the target has no longer a name than the target's, so
// the longest name the file system takes, and a path just under the limit, save.
TEST_F(Win32FilesTest, ReplaceAllWritesToTheLongestNamesAndPaths) {
  // Room left under MAX_PATH after data and one backslash, keeping one for the terminating null:
  // for an ASCII data path of 40 characters, 260 - 1 - 41 = 218.
  const size_t to_limit = MAX_PATH - 1 - (data.size() + 1);
  for (size_t length : {size_t{255}, size_t{254}, to_limit, size_t{1}}) {
    // A name of length characters ending in x; length 1 gives just "x".
    const std::string name = std::string(length - 1, 'n') + "x";
    const std::string path = data + "\\" + name;
    FileStatus status = files.replace_all(path, "long " + std::to_string(length));
    EXPECT_TRUE(status.ok) << length << ": " << status.reason;
    EXPECT_EQ(files.read_all(path).bytes, "long " + std::to_string(length)) << length;
    EXPECT_EQ(entries(data), Names{name}) << length << ": no temporary file is left";
    // Removed so that the next length's check finds only its own file.
    DeleteFileW(wide(path).c_str());
  }
}

// A file longer than asked for is measured, not read.
TEST_F(Win32FilesTest, ReadUpToRefusesALongerFileWithoutReadingIt) {
  const std::string path = data + "\\大.vorn";
  {
    // CREATE_NEW fails if the file already exists; the file is then grown by moving its end,
    // without writing any data.
    HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size{};
    // 300 << 20 is 314572800 bytes, far above the limit asked for below.
    size.QuadPart = 300ll << 20;
    EXPECT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN));
    EXPECT_TRUE(SetEndOfFile(file));
    CloseHandle(file);
  }
  // 64 << 20 is 67108864 bytes, less than the file's size, so it is refused as too_large with no
  // bytes.
  FileContent big = files.read_up_to(path, 64u << 20);
  EXPECT_TRUE(big.too_large);
  EXPECT_FALSE(big.bytes.has_value());
  ASSERT_TRUE(files.replace_all(path, "12345").ok);
  // The limit is inclusive: 4 refuses the 5-byte file, while 5 reads it.
  EXPECT_TRUE(files.read_up_to(path, 4).too_large);
  EXPECT_EQ(files.read_up_to(path, 5).bytes, "12345");
}

TEST_F(Win32FilesTest, IsDirectoryIsTrueOnlyForFolders) {
  ASSERT_TRUE(files.replace_all(data + "\\f.ini", "x").ok);
  ASSERT_TRUE(CreateDirectoryW(wide(data + "\\子目录" + trail_backslash).c_str(), nullptr));
  const std::pair<std::string, bool> cases[] = {
      {root, true},
      {data, true},
      {data + "\\子目录" + trail_backslash, true},
      {data + "\\f.ini", false},
      {data + "\\missing", false},
      {"", false},
  };
  // An empty path, a file and a missing path all give false; only existing folders give true.
  for (const auto& [path, expected] : cases) EXPECT_EQ(files.is_directory(path), expected) << path;
}

TEST_F(Win32FilesTest, CreateDirectoryMakesOneChineseLevel) {
  const std::string path = data + "\\脚本" + trail_backslash;
  EXPECT_TRUE(files.create_directory(path));
  EXPECT_TRUE(files.is_directory(path));
  // Creating a folder that already exists gives false, and so does a path two missing levels deep,
  // which creates neither level.
  EXPECT_FALSE(files.create_directory(path));
  EXPECT_FALSE(files.create_directory(data + "\\x\\y"));
  EXPECT_FALSE(files.is_directory(data + "\\x"));
}

TEST_F(Win32FilesTest, FindFilesListsMatchingFilesButNoFolders) {
  // The names differ in case and extension, and the folder named dir.vorn matches the pattern but
  // must be left out.
  for (const std::string& name : {std::string("a.vorn"), std::string("B.VORN"), "方案" + trail_backslash + ".vorn", std::string("c.txt")})
    ASSERT_TRUE(files.replace_all(data + "\\" + name, "").ok) << name;
  ASSERT_TRUE(files.create_directory(data + "\\dir.vorn"));
  struct Case {
    std::string directory;
    std::string pattern;
    Names expected;
  };
  const Case cases[] = {
      {data, "*.vorn", {"B.VORN", "a.vorn", "方案" + trail_backslash + ".vorn"}},
      {data + "\\", "*.vorn", {"B.VORN", "a.vorn", "方案" + trail_backslash + ".vorn"}},
      {data, "*.txt", {"c.txt"}},
      {data, "*.none", {}},
      {data + "\\missing", "*", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sorted(files.find_files(c.directory, c.pattern)), c.expected) << c.directory << " " << c.pattern;
}

}  // namespace
