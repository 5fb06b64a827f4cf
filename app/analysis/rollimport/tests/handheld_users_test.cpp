#include "rollimport/handheld_users.h"

#include "handheld_sync_fixture.h"
#include "pdb_image.h"
#include "shell_test_support.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace rolvane;
using namespace rolvane::testing;

namespace {

// Members are built in the order they are declared, so folder has to stay above sync and program,
// whose paths lie below it.
class HotSyncLookup : public ::testing::Test {
 protected:
  HotSyncLookup() : sync(folder.Path()), program(folder.Path() / "program") { fs::create_directories(program); }
  glimreel::testing::TempFolder folder;
  HandheldSync sync;
  fs::path program;
  HotSyncUserList users;
};

TEST_F(HotSyncLookup, TwoUsersWithTheirBackupFoldersInListOrder) {
  HandheldSync::PlaceStandIns(program);
  sync.AddUser("alice", "Alice Smith");
  sync.AddUser("bob", "Bob");
  ASSERT_EQ(LookUpHotSyncUsers(program, users), 0);
  EXPECT_EQ(users.names, (std::vector<std::string>{"Alice Smith", "Bob"}));
  EXPECT_EQ(users.folders, (std::vector<std::string>{(sync.Root() / "alice" / "Backup").string(),
                                                     (sync.Root() / "bob" / "Backup").string()}));
}

TEST_F(HotSyncLookup, LibrariesInTheProgramFoldersParentAreFound) {
  HandheldSync::PlaceStandIns(folder.Path());
  sync.AddUser("solo", "Solo");
  // The added empty part makes the path end in a separator, and parent_path() of such a path is
  // the program folder itself. The lookup has to reach the real parent in this form too.
  ASSERT_EQ(LookUpHotSyncUsers(program / "", users), 0);
  EXPECT_EQ(users.names, std::vector<std::string>{"Solo"});
}

TEST_F(HotSyncLookup, WithoutUsersTheLookupAnswersSoWithoutACode) {
  HandheldSync::PlaceStandIns(program);
  EXPECT_EQ(LookUpHotSyncUsers(program, users), kNoHotSyncUsers);  // no user list
  sync.AddUser("x", "X");
  // The folder of x stays on disk while the list holds a comment line alone: a user comes from the
  // list, not from the folders below the root.
  std::ofstream(sync.Root() / handheld::kSyncUsersFileName, std::ios::trunc) << "# nobody\n";
  EXPECT_EQ(LookUpHotSyncUsers(program, users), kNoHotSyncUsers);
  EXPECT_TRUE(users.names.empty());
}

// Each case in a folder of its own: a library once loaded stays loaded
// under the name it was loaded by.
TEST_F(HotSyncLookup, MissingOrWrongLibrariesAndAnUnsetSyncFolderGiveTheirCodes) {
  sync.AddUser("a", "A");
  struct Case {
    const char* what;
    const char* condMgr;   // the file placed as CondMgr, or none
    const char* userData;  // the file placed as UserData, or none
    bool syncFolderSet;
    int code;
  };
  const Case cases[] = {
      {"no library: no handheld desktop", nullptr, nullptr, true, -1201},
      {"CondMgr without its entry", ROLVANE_USERDATA_PATH, ROLVANE_USERDATA_PATH, true, -1202},
      {"CondMgr without UserData", ROLVANE_CONDMGR_PATH, nullptr, true, -1206},
      {"UserData without the user entries", ROLVANE_CONDMGR_PATH, ROLVANE_CONDMGR_PATH, true, kNoHotSyncUsers},
      {"no sync folder set", ROLVANE_CONDMGR_PATH, ROLVANE_USERDATA_PATH, false, -1201},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path place = folder.Path() / ("case" + std::to_string(n++)) / "program";
    fs::create_directories(place);
    if (c.condMgr) fs::create_symlink(c.condMgr, place / handheld::kCondMgrLibraryName);
    if (c.userData) fs::create_symlink(c.userData, place / handheld::kUserDataLibraryName);
    std::string error;
    // The sync root is kept in the settings and outlasts a round, so it is set anew for each case;
    // the empty path unsets it.
    ASSERT_TRUE(handheld::SetSyncRoot(c.syncFolderSet ? sync.Root() : fs::path(), error)) << error;
    EXPECT_EQ(LookUpHotSyncUsers(place, users), c.code) << c.what;
  }
}

TEST(HandheldDesktopErrorText, CodesHaveTheirTexts) {
  const std::pair<int, const char*> cases[] = {
      {0, ""},
      {-1201, "Error: the handheld desktop library CondMgr.so was not found in the program folder!\n"},
      {-1202, "Error: the handheld desktop library CondMgr.so in the program folder lacks its entry "
              "CmGetHotSyncExecPath!\n"},
      {-1203, "Error: the HotSync library of the handheld desktop was not found!\n"},
      {-1206, "Error: the handheld user library UserData.so was not found in the program folder!\n"},
      {-1006, "Error: Conduit Manager, unable to read the handheld-sync settings "
              "(~/.config/Rolvane/HandheldSync.ini)!\n"},
      {-1010, "Error: Conduit Manager, buffer too small!\n"},
      {-1000, "Error: Unknown Conduit Manager error!\n"},
      {-999, "Unknown error occurred!\n"},
      {5, "Unknown error occurred!\n"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(HandheldDesktopErrorText(code), text) << code;
}

// The libraries here are the program's own .so stand-ins, and there is no
// registry: no code's text names what a Linux user cannot find.
TEST(HandheldDesktopErrorText, NoTextNamesWindowsLibrariesOrTheRegistry) {
  for (int code = -1210; code <= -1000; ++code) {
    const QString text = HandheldDesktopErrorText(code);
    for (const char* word : {"dll", "registry", "Windows"})
      EXPECT_FALSE(text.contains(QLatin1String(word), Qt::CaseInsensitive)) << code << " " << text.toStdString();
  }
}

TEST(ShowHandheldDesktopError, ShowsTheCodesMessageAndNothingFor0) {
  ScriptedMessageBoxes boxes;
  ShowHandheldDesktopError(0);
  EXPECT_TRUE(boxes.Boxes().empty());
  ShowHandheldDesktopError(-1205);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].title, "Palm Installer");
  EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(boxes.Boxes()[0].text, "Error: HotSync in progress!\n");
}

}  // namespace
