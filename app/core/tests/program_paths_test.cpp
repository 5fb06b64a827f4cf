/*
 * Checks where the program puts a user's files and how it names the next report. A temporary
 * program folder is set up first in each test, because the user data folder is looked up beneath
 * it. The naming rules are a table of cases run through one test body, which creates the files
 * that are to be taken and then asks for a name.
 */
#include "shell/program_paths.h"

#include "test_program_folder.h"

#include <settings/rolvane_options.h>

#include "test_names.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using rolvane::testing::TestProgramFolder;

namespace {

// Makes missing parent folders too. The temporary stream closes at the end of its statement, so
// the file is on disk on return.
void Touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
}

TEST(UserDataFolder, IsCreatedUnderTheUsersDataHome) {
  TestProgramFolder folder;
  const fs::path data = rolvane::GetUserDataFolder();
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_EQ(data.parent_path(), folder.UserDataFolder());
}

// Expected names are relative to the user folder, whose path is known only once the test runs.
struct OutputNameCase {
  const char* description;
  const char* outputFile;
  const char* currentSettingsFile;
  int32_t outputType;
  bool replaceFile;
  std::vector<const char*> existingInUserFolder;
  const char* expectedInUserFolder;  // null: expectedElsewhere holds the answer
  const char* expectedElsewhere;
};

class MakeOutputFileNameTest : public ::testing::TestWithParam<OutputNameCase> {};

TEST_P(MakeOutputFileNameTest, NamesTheNextReport) {
  const OutputNameCase& c = GetParam();
  TestProgramFolder folder;
  // Must follow the line above, or the path would not lie in the temporary folder.
  const fs::path userFolder = rolvane::GetUserDataFolder();
  for (const char* name : c.existingInUserFolder) Touch(userFolder / name);

  RolvaneOptions options;
  options.outputFile = c.outputFile;
  options.currentSettingsFile = c.currentSettingsFile;
  options.replaceFile = c.replaceFile;
  const fs::path name = rolvane::MakeOutputFileName(options, c.outputType);
  if (c.expectedInUserFolder) {
    EXPECT_EQ(name, userFolder / c.expectedInUserFolder) << c.description;
  } else {
    EXPECT_EQ(name, fs::path(c.expectedElsewhere)) << c.description;
  }
}

// With "rvsim.txt" and "rvsim001.txt" taken, the next name is "rvsim002.txt". The output type
// supplies an extension only where the name has none: "report" becomes "report.html", "report.log"
// stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakeOutputFileNameTest,
    ::testing::Values(
        OutputNameCase{"a free name is kept", "rvsim.txt", "", OUTPUT_TEXT, false, {}, "rvsim.txt", nullptr},
        OutputNameCase{"taken names are numbered past", "rvsim.txt", "", OUTPUT_TEXT, false,
                       {"rvsim.txt", "rvsim001.txt"}, "rvsim002.txt", nullptr},
        OutputNameCase{"replace keeps a taken name", "rvsim.txt", "", OUTPUT_TEXT, true, {"rvsim.txt"},
                       "rvsim.txt", nullptr},
        OutputNameCase{"no name: the settings file's name", "", "/some/where/test.rvs", OUTPUT_TEXT, false, {},
                       "test.txt", nullptr},
        OutputNameCase{"no name and no settings file", "", "", OUTPUT_TEXT, false, {}, "rolvane.txt", nullptr},
        OutputNameCase{"html output without extension", "report", "", OUTPUT_HTML, false, {}, "report.html",
                       nullptr},
        OutputNameCase{"an extension of its own is kept", "report.log", "", OUTPUT_HTML, false, {},
                       "report.log", nullptr},
        OutputNameCase{"a folder of its own is kept", "/tmp/rolvane_no_such_folder/r.txt", "", OUTPUT_TEXT, false,
                       {}, nullptr, "/tmp/rolvane_no_such_folder/r.txt"}),
    rolvane::testing::NameByDescription());

}  // namespace
