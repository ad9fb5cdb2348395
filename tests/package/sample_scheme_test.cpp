// The sample scheme of the release archive (package/data): it shows every kind of
// step, each row does what it seems, and it tells in its first row where it types.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scheme_check.h"
#include "platform/native/posix_files.h"
#include "script/step_kind.h"
#include "storage/scheme_file.h"

namespace {

std::vector<std::string> sample_rows() {
  const std::u8string name = u8"/data/示例.vorn";
  const std::string path = KEYREPLAY_PACKAGE_DIR + std::string(name.begin(), name.end());
  SchemeRead read = read_scheme(PosixFiles(), path);
  EXPECT_TRUE(read.rows) << path << ": " << read.reason;
  return read.rows.value_or(std::vector<std::string>{});
}

// Keywords hold no quote: the text between the row's first two.
std::string keyword_of(const std::string& row) {
  const size_t open = row.find('"');
  const size_t close = open == std::string::npos ? open : row.find('"', open + 1);
  return close == std::string::npos ? std::string() : row.substr(open + 1, close - open - 1);
}

TEST(SampleScheme, HasARowOfEveryKindOfStepAndNoRowThatWouldDoNothing) {
  const std::vector<std::string> rows = sample_rows();
  std::set<std::string> keywords;
  for (const std::string& row : rows) {
    keywords.insert(keyword_of(row));
    // A row of a kind this version does not know is left to the version that does.
    if (!StepKinds::find(keyword_of(row))) continue;
    const std::vector<RowFinding> findings = check_script_rows(std::vector<std::string>{row});
    EXPECT_TRUE(findings.empty()) << row << ": " << (findings.empty() ? "" : findings[0].why);
  }
  for (const StepKind* kind : StepKinds::all) EXPECT_TRUE(keywords.count(std::string(kind->keyword))) << kind->keyword;
  for (const char* keyword : {"等待窗口", "窗口内移动"}) EXPECT_TRUE(keywords.count(keyword)) << keyword;
}

// Nothing in it can leave a run waiting or stop it with a timeout: a colour or an
// image with every tolerance matches whatever the screen shows.
TEST(SampleScheme, ItsScreenWaitsMatchAnyScreen) {
  int screen_rows = 0;
  for (const std::string& row : sample_rows()) {
    const std::string keyword = keyword_of(row);
    if (keyword != "等待颜色" && keyword != "查找图片") continue;
    ++screen_rows;
    EXPECT_NE(row.find(R"(,"255",)"), std::string::npos) << row;
  }
  EXPECT_EQ(screen_rows, 2);
}

TEST(SampleScheme, ItsFirstRowTypesWhereItWillTypeIntoTheWindowInFront) {
  const std::vector<std::string> rows = sample_rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(keyword_of(rows[0]), "输入文本");
  for (const char* said : {"示例", "最前面", "记事本"}) EXPECT_NE(rows[0].find(said), std::string::npos) << said;
}

}  // namespace
