// The scheme buttons on the in-memory main form, over the real file system in a
// temporary folder, with the dialog's answers scripted and faults injected.
#include "storage/scheme_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/main_form.h"
#include "platform/native/posix_files.h"
#include "storage/scheme_file.h"
#include "tests/storage/counting_waiter.h"
#include "tests/support/memory_form.h"
#include "tests/support/memory_form_events.h"
#include "tests/support/temp_directory.h"

namespace {

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The fixed name the prompts hand out for a dated save, so a cancelled save's file is known ahead
// as this text plus ".vorn".
constexpr std::string_view stamp = "2024年03月05日 14时07分09秒";

class ScriptedPrompts : public SchemePrompts {
 public:
  // Records each question as title|folder|default name|filter in one string and returns the
  // scripted answer.
  std::string ask_save_path(std::string_view title, std::string_view initial_directory, std::string_view default_name,
                            std::string_view filter) override {
    asked.push_back(std::string(title) + "|" + std::string(initial_directory) + "|" + std::string(default_name) + "|" +
                    std::string(filter));
    return answer;
  }
  std::string timestamp_name() override { return std::string(stamp); }
  void report_failure(std::string_view message) override { failures.emplace_back(message); }

  std::string answer;  // the empty text: the user cancels
  Lines asked;
  Lines failures;
};

// The real files, except that writes or reads can be made to fail as a full disk or
// a locked file would, without touching anything.
class FaultyFiles : public PosixFiles {
 public:
  // When told to fail, returns no bytes and a reason text, which the tests then look for in the
  // message shown to the user.
  FileContent read_up_to(std::string_view path, uint64_t max_bytes) const override {
    if (fail_reads) return {std::nullopt, "另一个程序正在使用此文件"};
    return PosixFiles::read_up_to(path, max_bytes);
  }
  // When told to fail, reports the failure without touching the disk, so the old file's bytes stay
  // as they were.
  FileStatus replace_all(std::string_view path, std::string_view bytes) override {
    if (fail_writes) return {false, "磁盘空间不足"};
    return PosixFiles::replace_all(path, bytes);
  }
  bool fail_reads = false;
  bool fail_writes = false;
};

class SchemeHandlersTest : public ::testing::Test {
 protected:
  // Makes the data folder under its file system name, then wires the handlers to the form events
  // before each test.
  void SetUp() override {
    fs::create_directories(fs::path(data_folder()));
    handlers.install(events);
  }
  // The data folder as the file system names it.
  std::string data_folder() const { return PosixFiles::system_path(data); }
  // Joins with '/' because this path is already in file system form, unlike data.
  std::string on_disk(const std::string& name) const { return TempDirectory::read(data_folder() + "/" + name); }
  bool exists(const std::string& name) const { return fs::exists(fs::path(data_folder() + "/" + name)); }
  void put(const std::string& name, const std::string& bytes) { TempDirectory::write(data_folder() + "/" + name, bytes); }
  void add_rows(const Lines& lines) {
    for (const std::string& line : lines) script.add_step("shown", line, ScriptList::AddMode::Append);
  }
  Lines rows() const {
    Lines out;
    for (int i = 0; i < script.row_count(); ++i) out.push_back(script.code_line(i));
    return out;
  }
  Lines entries() const { return form.items(SchemeControls::List); }
  // ASSERT_NE here only leaves this helper, so a name that is not listed fails the test but lets
  // the test go on.
  void choose(const std::string& name) {
    Lines all = entries();
    auto it = std::find(all.begin(), all.end(), name);
    ASSERT_NE(it, all.end()) << name;
    form.select_index(SchemeControls::List, static_cast<int>(it - all.begin()));
  }

  TempDirectory dir;
  // The data folder is kept in backslash form, as the handlers see it; system_path converts it
  // wherever the tests touch the disk.
  const std::string data = dir.path() + "\\程序\\data";
  MemoryForm form{main_form()};
  MemoryFormEvents events;
  ScriptList script;
  FaultyFiles files;
  CountingWaiter waiter;
  ScriptedPrompts prompts;
  // The handlers keep the members above, so those must be declared first to be built first.
  SchemeHandlers handlers{form, script, files, waiter, prompts, data};
};

TEST_F(SchemeHandlersTest, SaveAsksInTheDataFolderForTheDefaultName) {
  events.click(SchemeControls::SaveButton);
  // The save dialog opens in the data folder with the default name and the scheme filter.
  EXPECT_EQ(prompts.asked, Lines{"保存文件|" + data + "|按键.vorn|*.vorn"});
}

struct SaveCase {
  std::string behaviour;
  std::string answer;  // relative to the data folder; empty: cancelled
  std::string file;    // what appears in the data folder
};

TEST_F(SchemeHandlersTest, SaveWritesTheChosenOrDatedFileWithTheExtensionRules) {
  const SaveCase cases[] = {
      {"a bare name", "test", "test.vorn"},
      {"the name with its extension", "按键.vorn", "按键.vorn"},
      {"a doubled extension", "two.vorn.vorn", "two.vorn"},
      {"upper case gains the extension", "TEST.VORN", "TEST.VORN.vorn"},
      {"a cancelled dialog", "", std::string(stamp) + ".vorn"},
  };
  add_rows({R"(["等待时间","200","毫秒",""])", "", "B"});
  for (const SaveCase& c : cases) {
    // An empty answer stands for a cancelled dialog; any other answer is a full path inside the
    // data folder.
    prompts.answer = c.answer.empty() ? "" : join_path(data, c.answer);
    events.click(SchemeControls::SaveButton);
    ASSERT_TRUE(exists(c.file)) << c.behaviour;
    // Every case saves the same three rows, the empty middle one as a bare CRLF.
    EXPECT_EQ(on_disk(c.file), "[\"等待时间\",\"200\",\"毫秒\",\"\"]\r\n\r\nB\r\n") << c.behaviour;
  }
  // Five different files, so each save also lists the folder anew.
  EXPECT_EQ(entries().size(), 5u);
  EXPECT_TRUE(prompts.failures.empty());
}

TEST_F(SchemeHandlersTest, AnEmptyScriptSavesAsAZeroByteFile) {
  prompts.answer = join_path(data, "empty");
  events.click(SchemeControls::SaveButton);
  ASSERT_TRUE(exists("empty.vorn"));
  EXPECT_EQ(fs::file_size(fs::path(data_folder() + "/empty.vorn")), 0u);
}

TEST_F(SchemeHandlersTest, SavingOverASchemeReplacesItWithoutAQuestion) {
  put("old.vorn", "A\r\nB\r\nC\r\n");
  add_rows({"new"});
  prompts.answer = join_path(data, "old.vorn");
  events.click(SchemeControls::SaveButton);
  EXPECT_EQ(on_disk("old.vorn"), "new\r\n");
  // Only the save dialog was asked; an existing file is replaced without a second question.
  EXPECT_EQ(prompts.asked.size(), 1u);
  EXPECT_TRUE(prompts.failures.empty());
}

TEST_F(SchemeHandlersTest, AfterASaveTheListIsFilledAnewWithTheFirstChosen) {
  put("a.vorn", "");
  handlers.refresh_scheme_list();
  ASSERT_EQ(entries(), Lines{"a.vorn"});
  prompts.answer = join_path(data, "b");
  events.click(SchemeControls::SaveButton);
  Lines listed = entries();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (Lines{"a.vorn", "b.vorn"}));
  // After refilling, the first entry is chosen, whatever order the listing gives.
  EXPECT_EQ(form.selected_index(SchemeControls::List), 0);
  EXPECT_EQ(form.selected_text(SchemeControls::List), entries().front());
}

TEST_F(SchemeHandlersTest, ACancelledSaveMakesTheDataFolderWhenItHasGone) {
  // Removes the program folder with the data folder inside it; the cancelled save must make both
  // again before writing the dated file.
  fs::remove_all(fs::path(PosixFiles::system_path(dir.path() + "\\程序")));
  add_rows({"A"});
  events.click(SchemeControls::SaveButton);
  EXPECT_EQ(on_disk(std::string(stamp) + ".vorn"), "A\r\n");
  EXPECT_EQ(entries(), Lines{std::string(stamp) + ".vorn"});
}

struct FailedSaveCase {
  std::string behaviour;
  bool injected;       // the file system refuses the write
  std::string answer;  // the chosen path
  std::string reason;  // part of the message
};

// A write that fails leaves the old file whole, tells the user which file and why,
// and still lists the schemes anew.
TEST_F(SchemeHandlersTest, AFailedSaveLeavesTheOldFileAndSaysWhy) {
  const std::string old_bytes = "old\r\n";
  // The injected full disk puts its own reason in the message; the real failures, a missing
  // subfolder and a folder with the target's name, must carry the "原因：" text.
  const FailedSaveCase cases[] = {
      {"a full disk", true, join_path(data, "kept.vorn"), "磁盘空间不足"},
      {"a folder that does not exist", false, join_path(data, "missing\\kept.vorn"), "原因："},
      {"a folder in the way", false, join_path(data, "folder.vorn"), "原因："},
  };
  fs::create_directory(fs::path(data_folder() + "/folder.vorn"));
  add_rows({"new"});
  for (const FailedSaveCase& c : cases) {
    put("kept.vorn", old_bytes);
    // The list is emptied first, so the check below shows that the failed save still filled it
    // anew.
    form.set_items(SchemeControls::List, {});
    prompts.failures.clear();
    files.fail_writes = c.injected;
    prompts.answer = c.answer;
    events.click(SchemeControls::SaveButton);
    EXPECT_EQ(on_disk("kept.vorn"), old_bytes) << c.behaviour;
    ASSERT_EQ(prompts.failures.size(), 1u) << c.behaviour;
    EXPECT_NE(prompts.failures[0].find("方案没有保存"), std::string::npos) << c.behaviour;
    EXPECT_NE(prompts.failures[0].find(c.answer), std::string::npos) << c.behaviour << ": " << prompts.failures[0];
    EXPECT_NE(prompts.failures[0].find(c.reason), std::string::npos) << c.behaviour << ": " << prompts.failures[0];
    EXPECT_EQ(entries(), Lines{"kept.vorn"}) << c.behaviour;
    Lines left;
    // Collects every entry left in the data folder, so that any file besides the old one and the
    // folder shows up.
    for (const auto& e : fs::directory_iterator(fs::path(data_folder()))) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (Lines{"folder.vorn", "kept.vorn"})) << c.behaviour << ": no temporary file is left";
  }
}

struct LoadCase {
  std::string behaviour;
  std::string bytes;
  Lines rows;
};

TEST_F(SchemeHandlersTest, LoadReplacesTheScriptWithTheChosenFilesLines) {
  // Each case loads into a script that held two rows with the second selected, and the file's
  // lines must replace them all; an empty file leaves no rows.
  const LoadCase cases[] = {
      {"two lines", "[\"键盘按键\",\"A\",\"单按\",\"\"]\r\nB\r\n", {"[\"键盘按键\",\"A\",\"单按\",\"\"]", "B"}},
      {"an empty line loads as an empty row", "A\r\n\r\nB\r\n", {"A", "", "B"}},
      {"no final CRLF", "A\r\nB", {"A", "B"}},
      {"a NUL byte ends the text", std::string("A\r\nB\0C\r\n", 9), {"A", "B"}},
      {"an empty file empties the script", "", {}},
  };
  for (const LoadCase& c : cases) {
    script.clear();
    add_rows({"before 1", "before 2"});
    script.select(1);
    put("方案.vorn", c.bytes);
    handlers.refresh_scheme_list();
    choose("方案.vorn");
    events.click(SchemeControls::LoadButton);
    EXPECT_EQ(rows(), c.rows) << c.behaviour;
    for (int i = 0; i < script.row_count(); ++i) {
      // A loaded row carries only its code line; its number and shown text stay empty.
      EXPECT_EQ(script.row(i).number, "") << c.behaviour;
      EXPECT_EQ(script.row(i).display_text, "") << c.behaviour;
    }
    EXPECT_TRUE(prompts.failures.empty()) << c.behaviour;
  }
}

TEST_F(SchemeHandlersTest, LoadWithNothingChosenLeavesTheScript) {
  add_rows({"A", "B"});
  handlers.refresh_scheme_list();  // no schemes: nothing chosen
  // -1 means nothing is chosen in the box.
  ASSERT_EQ(form.selected_index(SchemeControls::List), -1);
  events.click(SchemeControls::LoadButton);
  EXPECT_EQ(rows(), (Lines{"A", "B"}));
  EXPECT_TRUE(prompts.failures.empty());
}

struct FailedLoadCase {
  std::string behaviour;
  bool injected;
  std::string reason;
};

// The unsaved script is not lost to a file that cannot be read.
TEST_F(SchemeHandlersTest, AFailedLoadLeavesTheScriptAndSaysWhy) {
  const FailedLoadCase cases[] = {
      {"a locked file", true, "另一个程序正在使用此文件"},
      {"a file deleted since it was listed", false, "原因："},
  };
  add_rows({"unsaved 1", "unsaved 2"});
  for (const FailedLoadCase& c : cases) {
    prompts.failures.clear();
    put("gone.vorn", "X\r\n");
    handlers.refresh_scheme_list();
    choose("gone.vorn");
    // Deleting after the listing leaves the box naming a file that no longer exists.
    if (!c.injected) fs::remove(fs::path(data_folder() + "/gone.vorn"));
    files.fail_reads = c.injected;
    events.click(SchemeControls::LoadButton);
    EXPECT_EQ(rows(), (Lines{"unsaved 1", "unsaved 2"})) << c.behaviour;
    ASSERT_EQ(prompts.failures.size(), 1u) << c.behaviour;
    EXPECT_NE(prompts.failures[0].find("方案没有载入"), std::string::npos) << c.behaviour;
    // The message names the file by its full path in backslash form.
    EXPECT_NE(prompts.failures[0].find(join_path(data, "gone.vorn")), std::string::npos) << c.behaviour;
    EXPECT_NE(prompts.failures[0].find(c.reason), std::string::npos) << c.behaviour << ": " << prompts.failures[0];
  }
}

struct TooLargeCase {
  std::string behaviour;
  // The sparse file lets a size in the hundreds of megabytes be tested without writing it.
  uint64_t size;      // the file's length, as a sparse file (holes read as NUL bytes)
  std::string bytes;  // or, when size is 0, these bytes
};

// A file that cannot be held is refused before the script is touched: a huge one is
// never read into memory, and one of countless blank lines never becomes rows.
TEST_F(SchemeHandlersTest, ALoadTooLargeToHoldLeavesTheScriptAndSaysSo) {
  // The last case has scheme_max_rows LFs, which give that many empty rows, then A and B, two rows
  // over the limit.
  const TooLargeCase cases[] = {
      {"a binary file of some hundred MB", 300ull << 20, ""},
      {"one byte over the size limit", scheme_max_bytes + 1, ""},
      {"a million and one blank lines", 0, std::string(scheme_max_rows + 1, '\n')},
      {"more rows than the limit in CR LF lines", 0, std::string(scheme_max_rows, '\n') + "A\r\nB"},
  };
  add_rows({"unsaved 1", "unsaved 2"});
  script.select(1);
  for (const TooLargeCase& c : cases) {
    prompts.failures.clear();
    const std::string file = data_folder() + "/大.vorn";
    if (c.size) {
      put("大.vorn", "");
      fs::resize_file(fs::path(file), c.size);
    } else {
      put("大.vorn", c.bytes);
    }
    handlers.refresh_scheme_list();
    choose("大.vorn");
    events.click(SchemeControls::LoadButton);
    EXPECT_EQ(rows(), (Lines{"unsaved 1", "unsaved 2"})) << c.behaviour;
    // The selection in the script is kept as well as its rows.
    EXPECT_EQ(script.selection(), 1) << c.behaviour;
    ASSERT_EQ(prompts.failures.size(), 1u) << c.behaviour;
    EXPECT_NE(prompts.failures[0].find("方案没有载入，列表没有改动。"), std::string::npos) << c.behaviour;
    EXPECT_NE(prompts.failures[0].find("容纳不下"), std::string::npos) << c.behaviour << ": " << prompts.failures[0];
  }
}

// The largest file that is taken loads whole.
TEST_F(SchemeHandlersTest, AFileAtTheLimitsLoads) {
  // scheme_max_rows - 1 line ends and a last row without a line end make exactly scheme_max_rows
  // rows.
  std::string bytes(scheme_max_rows - 1, '\n');
  bytes += "[\"等待时间\",\"1\",\"毫秒\",\"\"]";
  // Padding the last row with spaces brings the file to exactly scheme_max_bytes without adding a
  // row.
  bytes.resize(scheme_max_bytes, ' ');
  put("大.vorn", bytes);
  handlers.refresh_scheme_list();
  choose("大.vorn");
  events.click(SchemeControls::LoadButton);
  ASSERT_EQ(script.row_count(), static_cast<int>(scheme_max_rows));
  // Only the start of the last row is compared, since the padding follows it.
  EXPECT_EQ(script.code_line(static_cast<int>(scheme_max_rows) - 1).substr(0, 10), "[\"等待时间");
  EXPECT_TRUE(prompts.failures.empty());
}

TEST_F(SchemeHandlersTest, ANotepadUtf8SchemeLoadsAsItsRows) {
  // A mark-less UTF-8 file with an LF ending, written as escaped bytes so the narrow literal's
  // encoding cannot change them.
  put("记事本.vorn", "[\"\xE9\x94\xAE\xE7\x9B\x98\xE6\x8C\x89\xE9\x94\xAE\",\"A\",\"\xE5\x8D\x95\xE6\x8C\x89\",\"\"]\n");
  handlers.refresh_scheme_list();
  choose("记事本.vorn");
  events.click(SchemeControls::LoadButton);
  EXPECT_EQ(rows(), Lines{R"(["键盘按键","A","单按",""])"});
}

struct TypedNameCase {
  std::string behaviour;
  std::string typed;
  std::string used;  // the scheme loaded, or empty: none, and a message
};

// In the Win32 box typing unchooses the entry, so the typed text is what names it.
TEST_F(SchemeHandlersTest, ANameTypedInTheBoxIsUsedWhenItMatchesAListedScheme) {
  // A typed name is matched to a listed scheme as it is or without the extension, ignoring ASCII
  // case; a name that is not listed, or one with a path part, is refused with a message.
  const TypedNameCase cases[] = {
      {"the exact name", "方案乙.vorn", "方案乙.vorn"},
      {"without the extension", "方案乙", "方案乙.vorn"},
      {"in other ASCII case", "ABC.VORN", "abc.vorn"},
      {"a name not listed", "方案丙", ""},
      {"a path out of the folder", "..\\方案乙.vorn", ""},
  };
  put("方案乙.vorn", "B\r\n");
  put("abc.vorn", "C\r\n");
  for (const TypedNameCase& c : cases) {
    script.clear();
    add_rows({"unsaved"});
    prompts.failures.clear();
    handlers.refresh_scheme_list();
    // Putting the items back leaves nothing chosen, as typing in the box does.
    form.set_items(SchemeControls::List, entries());  // typing: nothing chosen
    form.set_text(SchemeControls::List, c.typed);
    events.click(SchemeControls::LoadButton);
    if (c.used.empty()) {
      EXPECT_EQ(rows(), Lines{"unsaved"}) << c.behaviour;
      ASSERT_EQ(prompts.failures.size(), 1u) << c.behaviour;
      // The message quotes the typed text as it was typed.
      EXPECT_NE(prompts.failures[0].find("没有名为“" + c.typed + "”的方案"), std::string::npos) << c.behaviour;
    } else {
      // Each scheme file holds a single one-letter row, so the first byte on disk is the row the
      // load must give.
      EXPECT_EQ(rows(), Lines{on_disk(c.used).substr(0, 1)}) << c.behaviour;
      EXPECT_TRUE(prompts.failures.empty()) << c.behaviour;
    }
  }
  prompts.failures.clear();
  form.set_text(SchemeControls::List, "方案乙");
  // Delete resolves a typed name the same way as Load.
  events.click(SchemeControls::DeleteButton);
  EXPECT_FALSE(exists("方案乙.vorn"));
  EXPECT_EQ(entries(), Lines{"abc.vorn"});
  form.set_text(SchemeControls::List, "方案丙");
  events.click(SchemeControls::DeleteButton);
  EXPECT_TRUE(exists("abc.vorn"));
  ASSERT_EQ(prompts.failures.size(), 1u);
  EXPECT_NE(prompts.failures[0].find("没有名为“方案丙”的方案"), std::string::npos);
}

// The Recycle Bin takes read-only files without a word when told not to ask; the
// user's protection must hold as it does for a save.
TEST_F(SchemeHandlersTest, AReadOnlySchemeIsKeptByDeleteAndTheUserIsTold) {
  put("只读.vorn", "R\r\n");
  // Removing a file under POSIX depends on the folder's permissions, not the file's, so keeping
  // this file is the work of the code under test.
  fs::permissions(fs::path(data_folder() + "/只读.vorn"), fs::perms::owner_read | fs::perms::group_read);
  handlers.refresh_scheme_list();
  choose("只读.vorn");
  events.click(SchemeControls::DeleteButton);
  EXPECT_TRUE(exists("只读.vorn"));
  EXPECT_EQ(entries(), Lines{"只读.vorn"});
  ASSERT_EQ(prompts.failures.size(), 1u);
  EXPECT_NE(prompts.failures[0].find("方案没有删除，文件没有改动。"), std::string::npos);
  EXPECT_NE(prompts.failures[0].find(join_path(data, "只读.vorn")), std::string::npos);
  EXPECT_NE(prompts.failures[0].find("原因："), std::string::npos) << prompts.failures[0];

  prompts.answer = join_path(data, "只读.vorn");
  add_rows({"new"});
  // A save over the same read-only file must also fail and leave its bytes.
  events.click(SchemeControls::SaveButton);
  EXPECT_EQ(on_disk("只读.vorn"), "R\r\n");
  ASSERT_EQ(prompts.failures.size(), 2u);
  EXPECT_NE(prompts.failures[1].find("方案没有保存"), std::string::npos);
}

// The temporary file of a save is never longer a name than the target, so the
// longest name the file system takes (255 bytes here) still saves.
TEST_F(SchemeHandlersTest, ASaveToTheLongestNameTheFileSystemTakesLands) {
  // The name lengths count the extension; each save must land under the exact name without any
  // failure reported.
  for (size_t length : {size_t{255}, size_t{6}, size_t{5}}) {
    const std::string name = std::string(length - scheme_extension.size(), 'n') + std::string(scheme_extension);
    prompts.answer = join_path(data, name);
    prompts.failures.clear();
    script.clear();
    add_rows({"long " + std::to_string(length)});
    events.click(SchemeControls::SaveButton);
    EXPECT_TRUE(prompts.failures.empty()) << length << ": " << (prompts.failures.empty() ? "" : prompts.failures[0]);
    EXPECT_EQ(on_disk(name), "long " + std::to_string(length) + "\r\n") << length;
  }
  Lines left;
  for (const auto& e : fs::directory_iterator(fs::path(data_folder()))) left.push_back(e.path().filename().string());
  // One file per length and nothing else.
  EXPECT_EQ(left.size(), 3u) << "no temporary file is left";
}

TEST_F(SchemeHandlersTest, DeleteRemovesTheChosenSchemeAndListsTheRest) {
  put("a.vorn", "A\r\n");
  put("b.vorn", "B\r\n");
  handlers.refresh_scheme_list();
  choose("b.vorn");
  events.click(SchemeControls::DeleteButton);
  EXPECT_FALSE(exists("b.vorn"));
  EXPECT_TRUE(exists("a.vorn"));
  EXPECT_EQ(entries(), Lines{"a.vorn"});
  // After a delete the list is filled anew and the first remaining entry is chosen.
  EXPECT_EQ(form.selected_text(SchemeControls::List), "a.vorn");
  // Nothing was chosen by hand, so this deletes the entry chosen after the refill.
  events.click(SchemeControls::DeleteButton);
  EXPECT_FALSE(exists("a.vorn"));
  EXPECT_EQ(entries(), Lines{});
  EXPECT_EQ(form.selected_index(SchemeControls::List), -1);
  // Deleting the last scheme leaves the data folder in place.
  EXPECT_TRUE(fs::is_directory(fs::path(data_folder())));
}

TEST_F(SchemeHandlersTest, DeleteWithNothingChosenDeletesNothing) {
  put("a.vorn", "A\r\n");
  // The box was never filled, so nothing is chosen.
  events.click(SchemeControls::DeleteButton);  // the box was never filled
  EXPECT_TRUE(exists("a.vorn"));
  EXPECT_TRUE(fs::is_directory(fs::path(data_folder())));
  EXPECT_EQ(entries(), Lines{"a.vorn"});  // but listed anew
}

TEST_F(SchemeHandlersTest, TheListHoldsOnlySchemeFilesAndHandlesMessagesMeanwhile) {
  for (const char* name : {"a.vorn", "乙.vorn", "C.VORN", "notes.txt", "a.vorn.bak"}) put(name, "");
  fs::create_directory(fs::path(data_folder() + "/folder.vorn"));
  handlers.refresh_scheme_list();
  Lines listed = entries();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (Lines{"C.VORN", "a.vorn", "乙.vorn"}));
  EXPECT_EQ(form.selected_index(SchemeControls::List), 0);
  // One dispatch per scheme listed; the other files and the folder add none.
  EXPECT_EQ(waiter.dispatches, 3);
}

// A click handled while the listing dispatches messages refills the box itself; the
// outer listing then puts its own names in place instead of adding to them.
TEST_F(SchemeHandlersTest, ARefreshInsideTheListingsMessagesLeavesNoDoubles) {
  put("a.vorn", "");
  put("b.vorn", "");
  bool inner = false;
  // The first dispatch starts one refresh inside the outer one; the flag keeps it from starting
  // another.
  waiter.on_dispatch = [&] {
    if (inner) return;
    inner = true;
    handlers.refresh_scheme_list();
  };
  handlers.refresh_scheme_list();
  // Two entries, not four: the outer refresh sets its names in place of what the inner one left.
  EXPECT_EQ(entries().size(), 2u);
}

TEST_F(SchemeHandlersTest, StartUpMakesAMissingDataFolderAndLeavesTheBoxEmpty) {
  fs::remove_all(fs::path(PosixFiles::system_path(dir.path() + "\\程序")));
  // A stale entry that must not survive the start.
  form.set_items(SchemeControls::List, {"stale.vorn"});
  handlers.prepare_data_directory();
  EXPECT_TRUE(fs::is_directory(fs::path(data_folder())));
  EXPECT_EQ(entries(), Lines{});
  EXPECT_EQ(form.selected_index(SchemeControls::List), -1);
}

TEST_F(SchemeHandlersTest, StartUpListsTheSchemesOfAnExistingFolder) {
  put("a.vorn", "kept\r\n");
  handlers.prepare_data_directory();
  EXPECT_EQ(entries(), Lines{"a.vorn"});
  EXPECT_EQ(form.selected_text(SchemeControls::List), "a.vorn");
  // The start lists the folder without touching the files in it.
  EXPECT_EQ(on_disk("a.vorn"), "kept\r\n");
}

}  // namespace

// A scheme opened by its path (from the command line) or dropped on the window loads
// wherever it lies. The box is listed anew and names it when it lies in the data
// folder; elsewhere it names none, since the list then holds no listed scheme.
TEST_F(SchemeHandlersTest, AnOpenedOrDroppedFileLoadsAndTheBoxNamesItOnlyInTheDataFolder) {
  struct Case {
    std::string behaviour;
    std::string path;    // under the temporary folder
    std::string chosen;  // what the box names afterwards
  };
  // The name with a space checks that a path is not split at spaces.
  put("甲.vorn", "A\r\n");
  put("方案 二.vorn", "B\r\n");
  handlers.refresh_scheme_list();
  // Two ways to load a path: calling open_scheme, or a drop event carrying that one path.
  const std::pair<std::string, std::function<void(const std::string&)>> ways[] = {
      {"opened", [this](const std::string& path) { handlers.open_scheme(path); }},
      {"dropped", [this](const std::string& path) { events.drop({path}); }},
  };
  for (const auto& [way, load] : ways) {
    // A file made after the box was filled, one per way, so the box can only name it if it is
    // listed anew.
    const std::string arrived = "新" + way + ".vorn";
    // Only a file lying directly in the data folder is named by the box; one in a subfolder or
    // elsewhere, whatever the case of its extension, loads but leaves the box naming none.
    const Case cases[] = {
        {"in the data folder", "\\程序\\data\\方案 二.vorn", "方案 二.vorn"},
        {"put in the data folder after the box was filled", "\\程序\\data\\" + arrived, arrived},
        {"elsewhere", "\\别处\\方案 二.vorn", ""},
        {"elsewhere, its extension in capitals", "\\别处\\大写.VORN", ""},
        {"in a folder inside data", "\\程序\\data\\子\\方案 二.vorn", ""},
    };
    for (const Case& c : cases) {
      const std::string path = dir.path() + c.path;
      // Makes the parent folders first, in file system form.
      fs::create_directories(fs::path(PosixFiles::system_path(path)).parent_path());
      TempDirectory::write(PosixFiles::system_path(path), "X\r\nY\r\n");
      // Choosing 甲.vorn and adding a row before each load makes a change of the box and a full
      // replace of the rows visible.
      choose("甲.vorn");
      add_rows({"before"});
      load(path);
      EXPECT_EQ(rows(), (Lines{"X", "Y"})) << way << ": " << c.behaviour;
      EXPECT_EQ(form.selected_text(SchemeControls::List), c.chosen) << way << ": " << c.behaviour;
      // Both the chosen entry and the box's text must name the scheme, or be empty.
      EXPECT_EQ(form.text(SchemeControls::List), c.chosen) << way << ": " << c.behaviour;
      EXPECT_TRUE(prompts.failures.empty()) << way << ": " << c.behaviour;
    }
  }
}

// What a drop cannot load is told, and the script and the box stay as they were.
TEST_F(SchemeHandlersTest, ADropThatLoadsNothingLeavesTheScriptAndTheBoxAndSaysWhy) {
  struct Case {
    std::string behaviour;
    Lines paths;
    Lines told;  // each found in the one message
    bool fail_reads = false;
  };
  put("甲.vorn", "A\r\n");
  put("乙.txt", "B\r\n");
  const std::string elsewhere = dir.path() + "\\别处";
  // A folder whose name has the scheme extension.
  fs::create_directories(fs::path(PosixFiles::system_path(elsewhere + "\\目录.vorn")));
  TempDirectory::write(PosixFiles::system_path(elsewhere + "\\丙.vorn"), "C\r\n");
  TempDirectory::write(PosixFiles::system_path(elsewhere + "\\丙.vorn.txt"), "C\r\n");
  const std::string not_loaded = "方案没有载入，列表没有改动。";
  // Each case must leave the rows and the box text as they were and give one message holding every
  // listed part; two paths are refused together with their count.
  const Case cases[] = {
      {"a scheme that cannot be read", {data + "\\甲.vorn"}, {not_loaded, "甲.vorn", "另一个程序正在使用此文件"}, true},
      {"a scheme that is not there", {elsewhere + "\\没有.vorn"}, {not_loaded, "没有.vorn"}},
      {"a folder named as a scheme", {elsewhere + "\\目录.vorn"}, {not_loaded, "目录.vorn"}},
      {"two schemes", {data + "\\甲.vorn", elsewhere + "\\丙.vorn"}, {not_loaded, "一次只能拖入一个方案文件", "2 个"}},
      {"a text file", {data + "\\乙.txt"}, {not_loaded, "乙.txt", "扩展名是 .vorn"}},
      {"a scheme's name with another extension", {elsewhere + "\\丙.vorn.txt"}, {not_loaded, "丙.vorn.txt", ".vorn"}},
  };
  for (const Case& c : cases) {
    handlers.refresh_scheme_list();
    choose("甲.vorn");
    script.clear();
    add_rows({"unsaved 1", "unsaved 2"});
    prompts.failures.clear();
    files.fail_reads = c.fail_reads;
    events.drop(c.paths);
    EXPECT_EQ(rows(), (Lines{"unsaved 1", "unsaved 2"})) << c.behaviour;
    // The box text still names the scheme chosen before the drop.
    EXPECT_EQ(form.text(SchemeControls::List), "甲.vorn") << c.behaviour;
    EXPECT_EQ(prompts.failures.size(), 1u) << c.behaviour;
    // Skips the part checks when no message came, so failures[0] is never read from an empty
    // vector.
    if (prompts.failures.empty()) continue;
    for (const std::string& part : c.told)
      EXPECT_NE(prompts.failures[0].find(part), std::string::npos) << c.behaviour << ": " << part << " in " << prompts.failures[0];
  }
}

TEST_F(SchemeHandlersTest, OpeningAFileThatCannotBeReadLeavesTheScriptAndSaysWhy) {
  add_rows({"unsaved"});
  // The file does not exist, so the read fails and the message names it.
  handlers.open_scheme(dir.path() + "\\没有.vorn");
  EXPECT_EQ(rows(), (Lines{"unsaved"}));
  ASSERT_EQ(prompts.failures.size(), 1u);
  EXPECT_NE(prompts.failures[0].find("没有.vorn"), std::string::npos);
}
