/*
 * Tests the user list reader and the root setting against real files. The fixture gives each test
 * an empty root folder of its own and removes it afterwards; tests write users.txt there and check
 * the users read or the line named in the error.
 */
#include "handheld/sync_folder.h"

#include <QSettings>
#include <QString>

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace rolvane::handheld;

namespace {

class SyncFolder : public ::testing::Test {
 protected:
  SyncFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process ID keep parallel runs apart; remove_all clears what an earlier process
    // with the same ID may have left.
    root = fs::temp_directory_path() / (std::string("rolvane_sync_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~SyncFolder() override { fs::remove_all(root); }

  // The temporary stream closes at the end of the statement, so the text is on file before the
  // reader opens it. Each call replaces the earlier list.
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

TEST_F(SyncFolder, RefusesDamagedListsNamingTheLine) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {"alice Alice\n", "line 1"},
      {"ok\tOk\n..\tEscaper\n", "line 2"},
      {"a/b\tNested\n", "line 1"},
      {"\tNo folder\n", "line 1"},
      {"folder\t\n", "line 1"},
      {"ok\tOk\nbad\0name\tNul\n"s, "line 2"},
  };
  for (const auto& c : cases) {
    WriteUsers(c.text);
    std::vector<SyncUser> users;
    std::string error;
    EXPECT_FALSE(ReadSyncUsers(root, users, error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST_F(SyncFolder, AnEmptyRootOrAMissingListIsNoUserList) {
  std::vector<SyncUser> users;
  std::string error;
  EXPECT_FALSE(ReadSyncUsers(fs::path(), users, error));
  EXPECT_FALSE(ReadSyncUsers(root, users, error));
  // This is the message of the second call: the root exists there, but no list was written.
  EXPECT_NE(error.find(kSyncUsersFileName), std::string::npos);
}

TEST_F(SyncFolder, TheRootIsAUserSetting) {
  // Must come before the first SyncRoot, since it affects only QSettings objects made later. It
  // keeps the test away from the user's real settings.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString((root / "config").string()));
  EXPECT_TRUE(SyncRoot().empty());
  SetSyncRoot(root / "sync");
  EXPECT_EQ(SyncRoot(), root / "sync");
}

}  // namespace
