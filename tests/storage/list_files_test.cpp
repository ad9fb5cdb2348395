// list_files over the real file system in a temporary folder.
#include "storage/list_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/native/posix_files.h"
#include "tests/storage/counting_waiter.h"
#include "tests/support/temp_directory.h"

namespace {

using Names = std::vector<std::string>;

// Takes the names by value and sorts the copy, so tests can compare listings whose order the file
// system decides without changing the caller's vector.
Names sorted(Names names) {
  std::sort(names.begin(), names.end());
  return names;
}

class ListFilesTest : public ::testing::Test {
 protected:
  // Each name becomes a one-byte file in the temporary folder; a repeated name only rewrites the
  // same file.
  void make_files(const Names& names) {
    for (const std::string& name : names) TempDirectory::write(dir / name, "x");
  }
  // Lists the temporary folder through the fixture's one file system and waiter, so the waiter's
  // dispatch count adds up over every call in a test until a test resets it.
  Names list(std::string_view patterns) { return list_files(files, waiter, dir.path(), patterns); }

  TempDirectory dir;
  PosixFiles files;
  CountingWaiter waiter;
};

TEST_F(ListFilesTest, OnlyFilesMatchingThePatternAreListed) {
  // The set covers a non-ASCII name, an upper-case extension, another extension, the extension
  // followed by more text, and a bare name equal to the extension without its dot.
  make_files({"a.vorn", "按键.vorn", "B.VORN", "c.txt", "d.vorn.bak", "vorn"});
  std::filesystem::create_directory(dir / "x.vorn");
  // Matching ignores ASCII case (B.VORN is listed), the whole name must fit the pattern
  // (d.vorn.bak and vorn are not), and a folder is skipped even when its name fits.
  EXPECT_EQ(sorted(list("*.vorn")), (Names{"B.VORN", "a.vorn", "按键.vorn"}));
}

TEST_F(ListFilesTest, EachPatternsNamesComeTogetherInPatternOrder) {
  make_files({"ab", "ba", "aa", "bb", "c"});
  // Patterns are separated by '|'. The order within one pattern's matches is left to the file
  // system, so only each pattern's half is sorted before comparing.
  Names names = list("b*|a*");
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(sorted(Names(names.begin(), names.begin() + 2)), (Names{"ba", "bb"}));
  EXPECT_EQ(sorted(Names(names.begin() + 2, names.end())), (Names{"aa", "ab"}));
}

TEST_F(ListFilesTest, ANameMatchingTwoPatternsIsListedTwice) {
  make_files({"ab", "c"});
  // Results are not merged: every pattern adds each of its matches, even a name already listed by
  // an earlier pattern.
  EXPECT_EQ(list("a*|*b"), (Names{"ab", "ab"}));
  EXPECT_EQ(list("a*|c|a*"), (Names{"ab", "c", "ab"}));
}

TEST_F(ListFilesTest, MessagesAreHandledAfterEveryNameFound) {
  make_files({"1.vorn", "2.vorn", "3.vorn", "x.txt"});
  EXPECT_EQ(list("*.vorn|*.txt").size(), 4u);
  // One dispatch per name found, over both patterns, and none when nothing is found.
  EXPECT_EQ(waiter.dispatches, 4);
  waiter.dispatches = 0;
  EXPECT_TRUE(list("*.none").empty());
  EXPECT_EQ(waiter.dispatches, 0);
}

struct EmptyCase {
  std::string behaviour;
  std::string directory;
  std::string patterns;
};

TEST_F(ListFilesTest, NothingToFindGivesAnEmptyList) {
  make_files({"a.vorn"});
  // A missing folder, an empty one, an empty pattern text and a file given in place of the folder
  // must all give an empty list rather than fail.
  const EmptyCase cases[] = {
      {"a missing folder", dir / "missing", "*.vorn"},
      {"an empty folder", dir / "empty", "*.vorn"},
      {"no patterns", dir.path(), ""},
      {"a file named as the folder", dir / "a.vorn", "*"},
  };
  // The empty folder is made after the case table is built but before any listing; "missing" is
  // never made.
  std::filesystem::create_directory(dir / "empty");
  // The behaviour text is streamed into the failure message so a failing case names itself.
  for (const EmptyCase& c : cases)
    EXPECT_EQ(list_files(files, waiter, c.directory, c.patterns), Names{}) << c.behaviour;
}

TEST_F(ListFilesTest, AFolderWithATrailingBackslashListsTheSame) {
  make_files({"a.vorn"});
  // One trailing backslash on the folder path must not change the result.
  EXPECT_EQ(list_files(files, waiter, dir.path() + "\\", "*.vorn"), Names{"a.vorn"});
}

}  // namespace
