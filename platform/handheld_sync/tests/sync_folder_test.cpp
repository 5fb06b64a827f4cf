#include "handheld_sync/sync_folder.h"

#include <QSettings>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

#include <test_support/named_pipe.h>
#include <test_support/settings_path.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace fs = std::filesystem;
using namespace rolvane::handheld;

namespace {

class SyncFolder : public ::testing::Test {
 protected:
  SyncFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() / (std::string("rolvane_sync_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~SyncFolder() override { fs::remove_all(root); }

  void WriteUsers(const std::string& text) { std::ofstream(root / kSyncUsersFileName, std::ios::binary) << text; }

  fs::path root;
};

TEST_F(SyncFolder, ReadsUsersInListOrderSkippingCommentsAndBlankLines) {
  WriteUsers("# handheld users\n\nalice\tAlice Smith\r\nbob_2\tBob\n");
  std::vector<SyncUser> users;
  std::string error;
  ASSERT_TRUE(ReadSyncUsers(root, users, error)) << error;
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0].folder, "alice");
  EXPECT_EQ(users[0].name, "Alice Smith");
  EXPECT_EQ(users[1].name, "Bob");
  EXPECT_EQ(SyncUserBackupFolder(root, users[1]), root / "bob_2" / "Backup");
}

// A damaged line costs only its own user: the others stay usable, and the
// line is named with its file and number. The list itself is never written.
TEST_F(SyncFolder, DamagedLinesArePassedOverNamingTheirLineAndTheOtherUsersStay) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {"alice Alice\nbob\tBob\n", "line 1"},
      {"bob\tBob\n..\tEscaper\n", "line 2"},
      {"a/b\tNested\nbob\tBob\n", "line 1"},
      {"\tNo folder\nbob\tBob\n", "line 1"},
      {"# users\nbob\tBob\nfolder\t\n", "line 3"},
      {"bob\tBob\nbad\0name\tNul\n"s, "line 2"},
      {"bob\tBob\nlong\t" + std::string(260, 'x') + "\n", "line 2"},
      {"bob\tBob\nlong\t" + std::string(130, '\xe9') + "\n", "line 2"},  // 260 bytes as UTF-8
      {"bob\tBob\nlong\t" + std::string(kMaxSyncUserLine * 4, 'x'), "line 2"},
  };
  for (const auto& c : cases) {
    WriteUsers(c.text);
    const auto before = fs::last_write_time(root / kSyncUsersFileName);
    std::vector<SyncUser> users;
    std::vector<std::string> skipped;
    std::string error;
    ASSERT_TRUE(ReadSyncUsers(root, users, error, &skipped)) << c.text << error;
    ASSERT_EQ(users.size(), 1u) << c.text;
    EXPECT_EQ(users[0].folder, "bob");
    ASSERT_EQ(skipped.size(), 1u) << c.text;
    EXPECT_EQ(skipped[0].rfind((root / kSyncUsersFileName).string() + ", " + c.expected + ": ", 0), 0u) << skipped[0];
    EXPECT_EQ(fs::last_write_time(root / kSyncUsersFileName), before);
  }
}

TEST_F(SyncFolder, UserNamesInTheWindowsCodePageAreReadAsSuch) {
  WriteUsers("jose\tJos\xe9\nrenee\tRen\xc3\xa9" "e\n");
  std::vector<SyncUser> users;
  std::string error;
  ASSERT_TRUE(ReadSyncUsers(root, users, error)) << error;
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0].name, "Jos\u00e9");
  EXPECT_EQ(users[1].name, "Ren\u00e9e");
}

TEST_F(SyncFolder, AnEmptyRootOrAMissingListIsNoUserList) {
  std::vector<SyncUser> users;
  std::string error;
  EXPECT_FALSE(ReadSyncUsers(fs::path(), users, error));
  EXPECT_FALSE(ReadSyncUsers(root, users, error));
  EXPECT_NE(error.find(kSyncUsersFileName), std::string::npos);
}

// A pipe in the list's place is refused before it is opened: reading it
// would wait for a writer, or never end.
TEST_F(SyncFolder, AListThatIsNoFileIsRefusedUnread) {
  ASSERT_EQ(mkfifo((root / kSyncUsersFileName).c_str(), 0600), 0);
  std::vector<SyncUser> users;
  std::string error;
  EXPECT_FALSE(ReadSyncUsers(root, users, error));
  EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
}

// Qt would wait for ever in the open of a settings file that is a named
// pipe: it is refused at once, naming the file.
TEST_F(SyncFolder, ASettingsFileThatIsAPipeIsRefusedAtOnce) {
  const ScopedSettingsPath settingsPath(QString::fromStdString((root / "config").string()));
  const fs::path settings = SyncSettingsFile();
  fs::create_directories(settings.parent_path());
  const NamedPipe pipe(settings);
  SyncFolderState state;
  fs::path rootRead = "unset";
  EXPECT_TRUE(pipe.ReadEndsInTime([&] {
    state = ReadSyncFolder();
    rootRead = SyncRoot();
  }));
  EXPECT_EQ(state.problem, "The handheld-sync settings file " + settings.string() + " is not a regular file.");
  EXPECT_TRUE(rootRead.empty());
}

TEST_F(SyncFolder, TheRootIsAUserSetting) {
  const ScopedSettingsPath settings(QString::fromStdString((root / "config").string()));
  EXPECT_TRUE(SyncRoot().empty());
  std::string error;
  ASSERT_TRUE(SetSyncRoot(root / "sync", error)) << error;
  EXPECT_EQ(SyncRoot(), root / "sync");
}

// A folder chosen while the settings file cannot hold it is not lost without
// a word: the caller is told, and a pipe in the file's place holds nothing up.
TEST_F(SyncFolder, ARootThatCannotBeKeptIsSaidSo) {
  const ScopedSettingsPath settingsPath(QString::fromStdString((root / "config").string()));
  const fs::path settings = SyncSettingsFile();
  fs::create_directories(settings.parent_path());
  const NamedPipe pipe(settings);
  bool kept = true;
  std::string error;
  EXPECT_TRUE(pipe.ReadEndsInTime([&] { kept = SetSyncRoot(root / "sync", error); }));
  EXPECT_FALSE(kept);
  EXPECT_EQ(error, "The handheld-sync folder " + (root / "sync").string() + " was not kept: the settings file " +
                       settings.string() + " is not a regular file.");
}

// What keeps the handheld users from being read is said with the file and
// the value to mend, and nothing is written while finding it out.
TEST_F(SyncFolder, AFolderThatGivesNoUserSaysWhatIsMissingAndWhere) {
  const ScopedSettingsPath settingsPath(QString::fromStdString((root / "config").string()));
  const fs::path settings = SyncSettingsFile();
  EXPECT_EQ(settings, root / "config" / "Rolvane" / "HandheldSync.ini");
  const fs::path sync = root / "sync";
  const fs::path list = sync / kSyncUsersFileName;
  struct Case {
    const char* what;
    std::optional<std::string> settingsText;  // none: no settings file
    std::optional<std::string> listText;      // none: no user list
    std::vector<std::string> said;            // pieces of the problem, in order
  };
  const std::string syncLine = "[General]\nSyncFolder=" + sync.string() + "\n";
  const Case cases[] = {
      {"no settings file", std::nullopt, std::nullopt, {settings.string(), "does not exist", "SyncFolder"}},
      {"no value", "[General]\nOther=1\n", std::nullopt, {settings.string(), "no SyncFolder value"}},
      {"an empty value", "[General]\nSyncFolder=\n", std::nullopt, {settings.string(), "no SyncFolder value"}},
      {"garbage", "\x01\x02 garbage\n[[[\nSyncFolder=a, b\n", std::nullopt, {settings.string(), "no SyncFolder value"}},
      {"a folder that is not there", "[General]\nSyncFolder=" + (root / "missing").string() + "\n", std::nullopt,
       {(root / "missing").string(), "SyncFolder", settings.string(), "does not exist"}},
      {"no user list", syncLine, std::nullopt, {list.string()}},
      {"no user in the list", syncLine, "# nobody yet\n", {list.string(), "names no handheld user"}},
      {"only damaged lines", syncLine, "alice Alice\n", {list.string(), "no usable user", list.string() + ", line 1"}},
  };
  for (const Case& c : cases) {
    fs::remove_all(root / "config");
    fs::remove_all(sync);
    if (c.settingsText) {
      fs::create_directories(settings.parent_path());
      std::ofstream(settings, std::ios::binary) << *c.settingsText;
    }
    fs::create_directories(sync);
    if (c.listText) std::ofstream(list, std::ios::binary) << *c.listText;
    const SyncFolderState state = ReadSyncFolder();
    EXPECT_TRUE(state.users.empty()) << c.what;
    std::size_t at = 0;
    for (const std::string& piece : c.said) {
      at = state.problem.find(piece, at);
      ASSERT_NE(at, std::string::npos) << c.what << ": '" << piece << "' in: " << state.problem;
    }
    EXPECT_EQ(fs::exists(settings), c.settingsText.has_value()) << c.what;
  }

  // A list with one good line gives its user and no problem.
  std::ofstream(list, std::ios::app) << "bob\tBob\n";
  const SyncFolderState state = ReadSyncFolder();
  EXPECT_EQ(state.problem, "");
  EXPECT_EQ(state.root, sync);
  ASSERT_EQ(state.users.size(), 1u);
  EXPECT_EQ(state.skippedLines.size(), 1u);
}

}  // namespace
