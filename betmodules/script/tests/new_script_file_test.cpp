// New script files: the next free name, the template, and never writing
// over a file.
#include "new_script_file.h"

#include <test_support/test_files.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velmora {

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own. It is cleared before use as well as afterwards,
// since a file left there by a broken-off run would change which name is free.
class NewScriptFileTest : public ::testing::Test {
 protected:
  NewScriptFileTest() : folder_(TestTempPath("velmora_new_", "")) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~NewScriptFileTest() override { fs::remove_all(folder_); }

  // The stream is a temporary that closes at the end of the statement, so the text is in the file
  // before the test's next line looks at it.
  void Touch(const std::string& name, const std::string& text = "x") {
    std::ofstream(folder_ / name) << text;
  }

  fs::path folder_;
};

// The search fills gaps instead of counting on from the highest number: with 01 and 03 taken it
// answers 02, and once a folder takes 02 it passes over 03 and answers 04.
TEST_F(NewScriptFileTest, TheNextFreeNameIsTheSmallestUnusedNumber) {
  EXPECT_EQ(FreeScriptFileName(folder_), folder_ / "vbscript_01.vbs");
  Touch("vbscript_01.vbs");
  Touch("vbscript_03.vbs");
  EXPECT_EQ(FreeScriptFileName(folder_), folder_ / "vbscript_02.vbs");
  // A folder of that name is taken too.
  fs::create_directory(folder_ / "vbscript_02.vbs");
  EXPECT_EQ(FreeScriptFileName(folder_), folder_ / "vbscript_04.vbs");
}

TEST_F(NewScriptFileTest, CreatesTheTemplateWithTheSubroutine) {
  const fs::path path = folder_ / "new.vbs";
  ASSERT_TRUE(CreateScriptFile(path, "ScriptBetFn"));
  // The last, empty entry is a blank line after "End Sub". A plain final line feed gives no entry
  // of its own, as the two-line file in the next test shows.
  EXPECT_EQ(ReadTextLines(path.string()),
            (std::vector<std::string>{"'Rolvane Script Betting file", "'Enter your betting subroutines below",
                                      "'You can use any names you want, and reference them from the",
                                      "'Betting System options page.",
                                      "'The Rolvane craps simulation object is RVState.", "", "Sub ScriptBetFn",
                                      "\t'Enter your betting function code here", "End Sub", ""}));
}

// A refusal must also leave the file as it was, so the old text is read back after the failed
// call. A missing parent folder is a failure too; it is not created on the way.
TEST_F(NewScriptFileTest, NeverWritesOverAFileOrIntoAMissingFolder) {
  Touch("mine.vbs", "Sub Mine\nEnd Sub\n");
  EXPECT_FALSE(CreateScriptFile(folder_ / "mine.vbs", "ScriptBetFn"));
  EXPECT_EQ(ReadTextLines((folder_ / "mine.vbs").string()), (std::vector<std::string>{"Sub Mine", "End Sub"}));
  EXPECT_FALSE(CreateScriptFile(folder_ / "no_such_folder" / "x.vbs", "ScriptBetFn"));
}

// An empty answer means the file can be used; otherwise the answer is the message for the user. A
// name of blanks counts as no name and gets a text without a path.
TEST_F(NewScriptFileTest, OnlyAnExistingFileServesAsTheScript) {
  Touch("there.vbs");
  EXPECT_EQ(MissingScriptFileText((folder_ / "there.vbs").string()), "");
  const std::string missing = (folder_ / "gone.vbs").string();
  EXPECT_EQ(MissingScriptFileText(missing),
            "The script file does not exist:\r\n" + missing +
                "\r\n\r\nChoose an existing script file with 'Browse...', or create a new one with 'Edit file...'.");
  EXPECT_NE(MissingScriptFileText(folder_.string()), "") << "a folder is no script file";
  EXPECT_EQ(MissingScriptFileText("  "),
            "No script file is given.\r\n\r\nChoose an existing script file with 'Browse...', or create a new one with "
            "'Edit file...'.");
}

}  // namespace

}  // namespace velmora
