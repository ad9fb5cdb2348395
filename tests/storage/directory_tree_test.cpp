// directory_exists and create_directory_tree over a recording file system, and over
// the real one in a temporary folder.
#include "storage/directory_tree.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/codepage.h"
#include "platform/native/posix_files.h"
#include "tests/support/temp_directory.h"

namespace {

using Paths = std::vector<std::string>;

// Folders as a set of paths; C: and the current folder (the empty parent) exist.
// create_directory makes one level whose parent exists, as the system does.
class RecordingTree : public Files {
 public:
  // "C:" is always added, so the drive root exists in every tree.
  explicit RecordingTree(std::set<std::string> existing = {}) : folders_(std::move(existing)) { folders_.insert("C:"); }

  FileContent read_up_to(std::string_view, uint64_t) const override { return {}; }
  FileStatus replace_all(std::string_view, std::string_view) override { return {}; }
  FileStatus delete_file(std::string_view) override { return {}; }
  std::vector<std::string> find_files(std::string_view, std::string_view) const override { return {}; }

  // A path is a folder if its normalised form is in the set, so "C:\a\" and "C:\a" answer alike.
  bool is_directory(std::string_view path) const override { return folders_.count(normal(path)) > 0; }
  // Every call is recorded, refused or not. The parent is cut at the last backslash of the UTF-16
  // form, so a 0x5C trail byte does not split a character. The call is refused if the folder
  // exists, or if it has a parent that does not; a path without a backslash has an empty parent
  // and is allowed.
  bool create_directory(std::string_view path) override {
    created.emplace_back(path);
    std::string folder = normal(path);
    std::u16string units = codepage::to_utf16(folder);
    size_t slash = units.rfind(u'\\');
    std::string parent = slash == std::u16string::npos ? "" : codepage::from_utf16(std::u16string_view(units).substr(0, slash));
    if (folders_.count(folder) || (!parent.empty() && !folders_.count(parent))) return false;
    folders_.insert(folder);
    return true;
  }

  // Paths passed to create_directory, as given and in call order.
  Paths created;

 private:
  // A trailing backslash names the same folder; a trail byte 0x5C is no backslash.
  static std::string normal(std::string_view path) {
    std::u16string units = codepage::to_utf16(path);
    while (units.size() > 1 && units.back() == u'\\') units.pop_back();
    return codepage::from_utf16(units);
  }
  // Holds normalised paths only.
  std::set<std::string> folders_;
};

// 0x81 0x5C is one character whose trail byte is a backslash.
const std::string trail_backslash("\x81\x5C", 2);

// The expected calls are the exact paths passed to create_directory, in order.
struct Case {
  std::string name;
  std::string path;
  std::set<std::string> existing;
  Paths expected_calls;
  bool expected_result;
};

// "C:\a\b\c" tries C:\a and C:\a\b at each later backslash, then the whole path. As the cases
// show, true comes back even when every call was refused, as long as the folders exist. Paths of
// one or two characters make no calls: "C:" gives true and "x" false. The double-byte cases show
// that length is counted in characters, not bytes.
TEST(CreateDirectoryTree, CreatesEachPrefixAtALaterBackslashThenTheWholePath) {
  const Case cases[] = {
      {"three levels from nothing", "C:\\a\\b\\c", {}, {"C:\\a", "C:\\a\\b", "C:\\a\\b\\c"}, true},
      {"all present: the same calls, all refused", "C:\\a\\b\\c", {"C:\\a", "C:\\a\\b", "C:\\a\\b\\c"},
       {"C:\\a", "C:\\a\\b", "C:\\a\\b\\c"}, true},
      {"trailing backslash tries the last folder twice", "C:\\a\\b\\", {}, {"C:\\a", "C:\\a\\b", "C:\\a\\b\\"}, true},
      {"drive root alone", "C:\\", {}, {"C:\\"}, true},
      {"relative path never creates its first folder", "x\\y", {}, {"x\\y"}, false},
      {"relative path whose first folder exists", "x\\y", {"x"}, {"x\\y"}, true},
      {"one character creates nothing", "x", {}, {}, false},
      {"two characters create nothing", "C:", {}, {}, true},
      {"two double-byte characters are two characters", "数据", {}, {}, false},
      {"three double-byte characters are created", "数据夹", {}, {"数据夹"}, true},
      {"empty path", "", {}, {}, false},
      {"a trail byte 0x5C is no backslash", "C:\\" + trail_backslash + "\\x" + trail_backslash + "y",
       {}, {"C:\\" + trail_backslash, "C:\\" + trail_backslash + "\\x" + trail_backslash + "y"}, true},
      {"Chinese data folder", "C:\\程序\\data", {"C:\\程序"}, {"C:\\程序", "C:\\程序\\data"}, true},
  };
  // A fresh tree per case, seeded with that case's existing folders.
  for (const Case& c : cases) {
    RecordingTree tree(c.existing);
    EXPECT_EQ(create_directory_tree(tree, c.path), c.expected_result) << c.name;
    EXPECT_EQ(tree.created, c.expected_calls) << c.name;
  }
}

TEST(CreateDirectoryTree, ASecondCallCreatesNothingNewAndStillAnswersTrue) {
  RecordingTree tree;
  ASSERT_TRUE(create_directory_tree(tree, "C:\\a\\b\\c"));
  tree.created.clear();
  EXPECT_TRUE(create_directory_tree(tree, "C:\\a\\b\\c"));
  for (const char* path : {"C:\\a", "C:\\a\\b", "C:\\a\\b\\c"}) EXPECT_TRUE(tree.is_directory(path)) << path;
  // The second call makes the same three calls, each refused because the folder already exists.
  EXPECT_EQ(tree.created.size(), 3u);  // tried again, each refused
}

// On the real file system, a file, a missing path and the empty path all answer false.
TEST(DirectoryExists, TrueOnlyForADirectory) {
  TempDirectory dir;
  PosixFiles files;
  TempDirectory::write(dir / "file", "x");
  const std::pair<std::string, bool> cases[] = {
      {dir.path(), true}, {dir / "file", false}, {dir / "missing", false}, {"", false},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(directory_exists(files, path), expected) << path;
}

// On the POSIX file system the backslashes still act as separators: three nested folders appear
// under one top entry, and the last is named by the trail-byte character. A second call on the
// same path answers true again.
TEST(CreateDirectoryTree, BuildsARealTreeOfBackslashPaths) {
  TempDirectory dir;
  PosixFiles files;
  const std::string path = dir.path() + "\\程序\\data\\" + trail_backslash;
  EXPECT_TRUE(create_directory_tree(files, path));
  EXPECT_TRUE(directory_exists(files, dir / "程序"));
  EXPECT_TRUE(directory_exists(files, dir / "程序/data"));
  EXPECT_TRUE(directory_exists(files, dir / "程序/data/" + trail_backslash));
  EXPECT_EQ(dir.names(), Paths{"程序"});
  EXPECT_TRUE(create_directory_tree(files, path));

  // A file in the way: the tree cannot be made, and the answer says so.
  TempDirectory::write(dir / "blocked", "x");
  // "blocked" is a file, so the folder under it cannot be made and the call answers false.
  EXPECT_FALSE(create_directory_tree(files, dir.path() + "\\blocked\\data"));
}

}  // namespace
