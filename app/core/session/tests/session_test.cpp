/*
 * Checks the session against the real engine and a real module library copied into a temporary
 * program folder. The fixture opens a session and loads the module; the tests then swap, discard
 * and clear simulations and check that the session, its options and the module table still agree.
 * A last test does the same loading with an empty module folder.
 */
#include <session/session.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;
using rolvane::Session;

namespace {

// A program folder of its own, with the flat betting module in BetModules/
// unless the test asks for an empty one.
class ProgramFolder {
 public:
  explicit ProgramFolder(bool withModule = true) {
    // Each test runs in a process of its own.
    root_ = fs::temp_directory_path() / ("rolvane_session_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, since copy_file fails when
    // the target exists.
    fs::remove_all(root_);
    fs::create_directories(root_ / "BetModules");
    const fs::path module = ROLVANE_PONDREL_PATH;
    if (withModule) fs::copy_file(module, root_ / "BetModules" / module.filename());
  }
  ~ProgramFolder() {
    // With an error_code, remove_all reports a failed deletion there instead of throwing, which in
    // a destructor would end the program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

// The outcomes are stored rather than asserted here, because GoogleTest's ASSERT macros cannot be
// used in a constructor.
class OpenSession : public ::testing::Test {
 protected:
  OpenSession() {
    opened = session.Open(folder.Root());
    loaded = session.LoadBetModules(nullptr);
  }

  // Order matters: members are destroyed in reverse, so the session closes and unloads its module
  // before the folder holding it is removed.
  ProgramFolder folder;
  Session session;
  bool opened = false;
  bool loaded = false;
};

TEST_F(OpenSession, HoldsTheProgramFolderItsModulesAndASimulationThatKnowsThem) {
  ASSERT_TRUE(opened);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(rolvane::TheSession(), &session);
  EXPECT_EQ(session.ProgramFolder(), folder.Root());
  EXPECT_EQ(session.HelpFilePath(), folder.Root() / "help");
  EXPECT_EQ(session.Options().ProgramFolder(), folder.Root());
  ASSERT_EQ(session.ModuleCount(), 1);
  EXPECT_STREQ(session.ModuleTable()[0].name, "Flat Betting Module");
  EXPECT_EQ(session.CurrentSimSetup()->modules, session.ModuleTable());
  EXPECT_EQ(session.CurrentSimSetup()->moduleCount, 1);
  EXPECT_EQ(session.Options().Simulation(), session.Simulation());
  EXPECT_FALSE(session.SettingsModified());

  session.Close();
  EXPECT_EQ(session.Simulation(), nullptr);
  EXPECT_EQ(session.Options().Simulation(), nullptr);
  EXPECT_EQ(rolvane::TheSession(), nullptr);
  session.Close();  // a second close finds nothing to free
}

TEST_F(OpenSession, ReplacedSimulationBecomesTheSettingsSimulationWithTheSameModules) {
  CrapsSim* fresh = session.NewSimulation();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(RVGetSimSetup(fresh)->modules, session.ModuleTable());
  EXPECT_EQ(RVGetSimSetup(fresh)->moduleCount, 1);
  // A marker value: finding it again after the swap shows that the setup in use is this
  // simulation's own.
  RVGetSimSetup(fresh)->num_rounds = 4321;

  session.ReplaceSimulation(fresh);
  EXPECT_EQ(session.Simulation(), fresh);
  EXPECT_EQ(session.Options().Simulation(), fresh);
  EXPECT_EQ(session.CurrentSimSetup()->num_rounds, 4321);

  // Neither the current simulation nor null is replaced or discarded: the
  // settings would point at a deleted simulation.
  for (CrapsSim* same : {fresh, static_cast<CrapsSim*>(nullptr)}) {
    session.ReplaceSimulation(same);
    session.DiscardSimulation(same);
    EXPECT_EQ(session.Simulation(), fresh);
    EXPECT_EQ(session.CurrentSimSetup()->num_rounds, 4321);
  }
}

TEST_F(OpenSession, DiscardedSimulationLeavesTheCurrentOneAlone) {
  CrapsSim* current = session.Simulation();
  session.CurrentSimSetup()->num_rounds = 777;
  // The new simulation is never current, so deleting it must leave the marker 777 and both
  // pointers as they were.
  session.DiscardSimulation(session.NewSimulation());
  EXPECT_EQ(session.Simulation(), current);
  EXPECT_EQ(session.Options().Simulation(), current);
  EXPECT_EQ(session.CurrentSimSetup()->num_rounds, 777);
}

TEST_F(OpenSession, ClearedSettingsStartAnEmptySimulationAndKeepTheWarningFlagsUnlessAsked) {
  // Both passes use one session, so the second clears a simulation that the first created. The
  // file name, flag and round count are set afresh each time.
  for (const bool resetWarnings : {false, true}) {
    SCOPED_TRACE(resetWarnings ? "warnings reset" : "warnings kept");
    session.Options().currentSettingsFile = "mine.rvs";
    session.Options().warnWizard = false;
    session.SetSettingsModified(true);
    session.CurrentSimSetup()->num_rounds = 4321;
    CrapsSim* before = session.Simulation();

    ASSERT_TRUE(session.ClearSettings(resetWarnings));
    EXPECT_NE(session.Simulation(), before);
    EXPECT_EQ(session.Options().Simulation(), session.Simulation());
    // The marker must be gone, since the settings now live in a fresh setup.
    EXPECT_NE(session.CurrentSimSetup()->num_rounds, 4321);
    EXPECT_EQ(session.CurrentSimSetup()->modules, session.ModuleTable());
    EXPECT_EQ(session.CurrentSimSetup()->moduleCount, 1);
    EXPECT_TRUE(session.Options().currentSettingsFile.empty());
    // The flag was set to false above: a reset brings back true, and without one it stays false,
    // so it equals resetWarnings in both passes.
    EXPECT_EQ(session.Options().warnWizard, resetWarnings);
    EXPECT_TRUE(session.SettingsModified()) << "clearing is no save: the changes are still unsaved";
  }
}

// Open succeeds without modules; only LoadBetModules answers false. The setup must then hold a
// null table and a zero count, not a pointer to an empty table.
TEST(EmptyProgramFolder, LoadsNoModulesAndTheSimulationHasNoTable) {
  ProgramFolder folder(false);
  Session session;
  ASSERT_TRUE(session.Open(folder.Root()));
  EXPECT_FALSE(session.LoadBetModules(nullptr));
  EXPECT_EQ(session.ModuleCount(), 0);
  EXPECT_EQ(session.ModuleTable(), nullptr);
  EXPECT_EQ(session.CurrentSimSetup()->modules, nullptr);
  EXPECT_EQ(session.CurrentSimSetup()->moduleCount, 0);
}

}  // namespace
