// PosixFiles in a directory of its own: the Files contract the storage layer relies on.
#include "platform/native/posix_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/temp_directory.h"

namespace {

using Names = std::vector<std::string>;

class PosixFilesTest : public ::testing::Test {
 protected:
  Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
  }
  TempDirectory dir;
  PosixFiles files;
};

TEST_F(PosixFilesTest, ReadAllGivesTheWholeFileByteForByte) {
  std::string bytes("a\0b\r\n鼠标\xFF", 9);
  bytes += std::string(200000, 'x');  // more than one read
  TempDirectory::write(dir / "f.ini", bytes);
  FileContent got = files.read_all(dir / "f.ini");
  ASSERT_TRUE(got.bytes.has_value()) << got.reason;
  EXPECT_EQ(*got.bytes, bytes);

  TempDirectory::write(dir / "empty", "");
  EXPECT_EQ(files.read_all(dir / "empty").bytes, std::string());
}

TEST_F(PosixFilesTest, ReadAllOfAMissingFileOrADirectoryGivesNoBytesAndAReason) {
  for (const std::string& path : {dir / "missing.ini", dir.path(), std::string()}) {
    FileContent got = files.read_all(path);
    EXPECT_FALSE(got.bytes.has_value()) << path;
    EXPECT_FALSE(got.reason.empty()) << path;
  }
}

TEST_F(PosixFilesTest, ReplaceAllCreatesOrReplacesAndLeavesNoTemporaryFile) {
  struct Case {
    std::string name;
    std::string old_bytes;  // "-" for no file
    std::string new_bytes;
  };
  const Case cases[] = {
      {"new.ini", "-", "[a]\r\nk=v\r\n"},
      {"old.ini", "a much longer old content\r\n", "short"},
      {"emptied.ini", "x", ""},
  };
  for (const Case& c : cases) {
    if (c.old_bytes != "-") TempDirectory::write(dir / c.name, c.old_bytes);
    FileStatus status = files.replace_all(dir / c.name, c.new_bytes);
    EXPECT_TRUE(status.ok) << c.name << ": " << status.reason;
    EXPECT_EQ(TempDirectory::read(dir / c.name), c.new_bytes) << c.name;
  }
  EXPECT_EQ(dir.names(), (Names{"emptied.ini", "new.ini", "old.ini"}));
}

TEST_F(PosixFilesTest, AFailedReplaceLeavesTheOldStateAndNoTemporaryFile) {
  // The target is a directory: the rename onto it fails after the temporary was written.
  ASSERT_EQ(mkdir((dir / "taken").c_str(), 0777), 0);
  FileStatus status = files.replace_all(dir / "taken", "bytes");
  EXPECT_FALSE(status.ok);
  EXPECT_FALSE(status.reason.empty());
  EXPECT_TRUE(files.is_directory(dir / "taken"));
  EXPECT_EQ(dir.names(), (Names{"taken"}));

  // The folder is missing: nothing can be written at all.
  status = files.replace_all(dir / "no such folder/f.ini", "bytes");
  EXPECT_FALSE(status.ok);
  EXPECT_FALSE(status.reason.empty());
  EXPECT_EQ(dir.names(), (Names{"taken"}));
}

TEST_F(PosixFilesTest, AReplaceIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ASSERT_EQ(mkdir((dir / "locked").c_str(), 0777), 0);
  TempDirectory::write(dir / "locked/f.ini", "old\r\n");
  ASSERT_EQ(chmod((dir / "locked").c_str(), 0555), 0);
  FileStatus status = files.replace_all(dir / "locked/f.ini", "new");
  chmod((dir / "locked").c_str(), 0777);
  EXPECT_FALSE(status.ok);
  EXPECT_FALSE(status.reason.empty());
  EXPECT_EQ(TempDirectory::read(dir / "locked/f.ini"), "old\r\n");
}

TEST_F(PosixFilesTest, ReplaceKeepsTheModeOfTheFileItReplaces) {
  TempDirectory::write(dir / "f.ini", "old");
  ASSERT_EQ(chmod((dir / "f.ini").c_str(), 0640), 0);
  ASSERT_TRUE(files.replace_all(dir / "f.ini", "new").ok);
  struct stat info {};
  ASSERT_EQ(stat((dir / "f.ini").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(PosixFilesTest, DeleteRemovesAFileAndRefusesWhatIsNotThere) {
  TempDirectory::write(dir / "gone.vorn", "x");
  EXPECT_TRUE(files.delete_file(dir / "gone.vorn").ok);
  EXPECT_EQ(dir.names(), Names{});
  FileStatus again = files.delete_file(dir / "gone.vorn");
  EXPECT_FALSE(again.ok);
  EXPECT_FALSE(again.reason.empty());
  ASSERT_EQ(mkdir((dir / "sub").c_str(), 0777), 0);
  EXPECT_FALSE(files.delete_file(dir / "sub").ok);
  EXPECT_TRUE(files.is_directory(dir / "sub"));
}

TEST_F(PosixFilesTest, IsDirectoryOnlyForDirectories) {
  TempDirectory::write(dir / "file", "x");
  ASSERT_EQ(mkdir((dir / "sub").c_str(), 0777), 0);
  const std::pair<std::string, bool> cases[] = {
      {dir.path(), true}, {dir / "sub", true}, {dir / "file", false}, {dir / "missing", false}, {"", false},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(files.is_directory(path), expected) << path;
}

TEST_F(PosixFilesTest, CreateDirectoryMakesOneLevelOnly) {
  EXPECT_TRUE(files.create_directory(dir / "a"));
  EXPECT_TRUE(files.is_directory(dir / "a"));
  EXPECT_FALSE(files.create_directory(dir / "a"));  // exists already
  EXPECT_FALSE(files.create_directory(dir / "x/y"));  // parent missing
  EXPECT_FALSE(files.is_directory(dir / "x"));
  EXPECT_FALSE(files.create_directory(""));
}

TEST_F(PosixFilesTest, FindFilesMatchesThePatternCaseInsensitivelyAndSkipsDirectories) {
  for (const char* name : {"a.vorn", "B.VORN", "方案.vorn", "c.txt", "a.vorn.bak"}) TempDirectory::write(dir / name, "");
  ASSERT_EQ(mkdir((dir / "dir.vorn").c_str(), 0777), 0);
  struct Case {
    std::string pattern;
    Names expected;
  };
  const Case cases[] = {
      {"*.vorn", {"B.VORN", "a.vorn", "方案.vorn"}},
      {"a*", {"a.vorn", "a.vorn.bak"}},
      {"*.txt", {"c.txt"}},
      {"*.none", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(sorted(files.find_files(dir.path(), c.pattern)), c.expected) << c.pattern;
  EXPECT_EQ(files.find_files(dir / "missing", "*"), Names{});
}

TEST_F(PosixFilesTest, BackslashesSeparateFoldersButNeverInsideADoubleByteCharacter) {
  // 0x81 0x5C is one character whose trail byte is a backslash.
  const std::string trail_backslash("\x81\x5C", 2);
  struct Case {
    std::string path;
    std::string expected;
  };
  const Case cases[] = {
      {"C:\\a\\b", "C:/a/b"},
      {"x\\" + trail_backslash + "\\y", "x/" + trail_backslash + "/y"},
      {trail_backslash, trail_backslash},
      {"/tmp/plain", "/tmp/plain"},
      {"end\\", "end/"},
  };
  for (const Case& c : cases) EXPECT_EQ(PosixFiles::system_path(c.path), c.expected) << c.path;

  EXPECT_TRUE(files.create_directory(dir.path() + "\\sub"));
  EXPECT_TRUE(files.replace_all(dir.path() + "\\sub\\f" + trail_backslash + ".ini", "v").ok);
  EXPECT_EQ(TempDirectory::read(dir / "sub/f" + trail_backslash + ".ini"), "v");
}

}  // namespace
