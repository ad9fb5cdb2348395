// The release archive as a person gets it: unpacked into a folder of its own (by
// tests/package/unpacked_archive_test.sh, which names the folder in
// KEYREPLAY_UNPACKED_ARCHIVE), its program starts there and lists the sample scheme,
// whose rows load as written, and the guide opens as one file with its pictures.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/split_text.h"
#include "tests/support/app_driver_win.h"
#include "tests/support/program_data_win.h"

namespace {

namespace fs = std::filesystem;

std::string file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class PackageJourney : public testing::Test {
 protected:
  void SetUp() override {
    const wchar_t* folder = _wgetenv(L"KEYREPLAY_UNPACKED_ARCHIVE");
    if (!folder) GTEST_SKIP() << "run by tests/package/unpacked_archive_test.sh, which unpacks the archive";
    unpacked = folder;
  }
  fs::path unpacked;
};

TEST_F(PackageJourney, TheFolderHoldsTheProgramsTheGuideAndTheSample) {
  EXPECT_EQ(names_in(unpacked),
            (std::vector<std::wstring>{L"data", L"keyreplay.com", L"keyreplay.exe", L"使用说明.html"}));
  EXPECT_EQ(names_in(unpacked / L"data"), std::vector<std::wstring>{L"示例.vorn"});
}

TEST_F(PackageJourney, TheProgramStartsThereListsTheSampleAndLoadsItsRowsAsWritten) {
  const std::string sample = file_bytes(unpacked / L"data" / L"示例.vorn");
  ASSERT_TRUE(sample.ends_with("\r\n")) << "every row ends in CR LF";
  const std::vector<std::string> rows = split_text(sample, "\r\n");
  ASSERT_GT(rows.size(), 10u);
  AppDriver app((unpacked / L"keyreplay.exe").wstring());
  HWND box = app.control("组合框2方案");
  ASSERT_TRUE(app.wait_until([&] { return entries(box) == std::vector<std::wstring>{L"示例.vorn"}; }));
  SendMessageW(box, CB_SETCURSEL, 0, 0);
  app.click("按钮使用方案");
  const int count = static_cast<int>(rows.size());
  ASSERT_TRUE(app.wait_until([&] { return app.list_row_count() == count; }));
  for (int i = 0; i < count; ++i) EXPECT_EQ(app.list_cell(i, 3), rows[static_cast<size_t>(i)]) << i;
  EXPECT_TRUE(app.close());
}

// One file to double-click: the pictures are inside it, and its own links lead to
// its headings.
TEST_F(PackageJourney, TheGuideIsOneHtmlFileWithItsPicturesInside) {
  const std::string guide = file_bytes(unpacked / L"使用说明.html");
  ASSERT_EQ(guide.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(guide.find("<meta charset=\"utf-8\">"), std::string::npos);
  size_t pictures = 0;
  for (size_t at = guide.find("<img "); at != std::string::npos; at = guide.find("<img ", at + 1)) {
    ++pictures;
    EXPECT_EQ(guide.compare(guide.find("src=", at), 27, "src=\"data:image/png;base64,"), 0) << guide.substr(at, 80);
  }
  EXPECT_GE(pictures, 1u);
  for (size_t at = guide.find("href=\"#"); at != std::string::npos; at = guide.find("href=\"#", at + 1)) {
    const size_t end = guide.find('"', at + 7);
    const std::string anchor = guide.substr(at + 7, end - at - 7);
    EXPECT_NE(guide.find("id=\"" + anchor + "\""), std::string::npos) << anchor;
  }
}

}  // namespace
