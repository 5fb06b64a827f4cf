/*
 * Pins down how the program folder follows from the executable's path: its own folder when that
 * holds a BetModules directory, otherwise the parent. The fixture makes a fresh root with an empty
 * bin folder for each of its tests, but no executable, so the answer has to come from the path and
 * the folders around it.
 */
#include "modules/program_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("rolvane_program_folder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(ProgramFolderTest, ExecutableFolderWithBetModulesIsTheProgramFolder) {
  fs::create_directories(root_ / "bin" / "BetModules");
  EXPECT_EQ(rolvane::ProgramFolderFor(root_ / "bin" / "rolvane"), root_ / "bin");
}

TEST_F(ProgramFolderTest, ParentIsTheProgramFolderWhenTheExecutableFolderHasNoBetModules) {
  fs::create_directories(root_ / "BetModules");
  EXPECT_EQ(rolvane::ProgramFolderFor(root_ / "bin" / "rolvane"), root_);
}

// The parent is a fallback, not the result of a successful search; a caller can get a folder
// without modules.
TEST_F(ProgramFolderTest, ParentIsTakenEvenWhenNeitherHasBetModules) {
  EXPECT_EQ(rolvane::ProgramFolderFor(root_ / "bin" / "rolvane"), root_);
}

TEST_F(ProgramFolderTest, AFileNamedBetModulesDoesNotCount) {
  std::ofstream(root_ / "bin" / "BetModules") << "not a folder";
  EXPECT_EQ(rolvane::ProgramFolderFor(root_ / "bin" / "rolvane"), root_);
}

TEST_F(ProgramFolderTest, DotSegmentsOfTheExecutablePathAreResolved) {
  fs::create_directories(root_ / "BetModules");
  // Paths compare as text, so an unresolved "bin/./.." would differ from root_ although it names
  // the same folder.
  EXPECT_EQ(rolvane::ProgramFolderFor(root_ / "bin" / "." / ".." / "bin" / "rolvane"), root_);
}

TEST(CurrentExecutablePathTest, NamesThisTestProgram) {
  const fs::path path = rolvane::CurrentExecutablePath();
  // Tied to the build target's name: renaming the test program breaks this check.
  EXPECT_EQ(path.filename(), "module_loader_tests");
  EXPECT_TRUE(fs::exists(path));
}

}  // namespace
