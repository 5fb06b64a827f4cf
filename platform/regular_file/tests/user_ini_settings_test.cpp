// The user's INI settings: read from one open that refuses what is no
// regular file, written beside the file and renamed over it, and found
// without Qt opening any fixed name of the settings folder.
#include <regular_file/user_ini_settings.h>
#include <test_support/named_pipe.h>
#include <test_support/settings_path.h>

#include "test_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using rolvane::OpenIniSettings;
using rolvane::SaveIniSettings;

namespace {

using UserIniSettings = TestFolder;

std::string Content(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

TEST_F(UserIniSettings, ValuesOfTheFileAreRead) {
  const fs::path file = folder / "Values.ini";
  std::ofstream(file) << "[General]\nSyncFolder=/home/ann/sync\n";
  std::string problem = "unset";
  const std::unique_ptr<QSettings> settings = OpenIniSettings(file, &problem);
  ASSERT_NE(settings, nullptr) << problem;
  EXPECT_EQ(settings->value("SyncFolder").toString(), QStringLiteral("/home/ann/sync"));
  // A missing file is no settings yet, which may be written.
  const std::unique_ptr<QSettings> none = OpenIniSettings(folder / "missing.ini", &problem);
  ASSERT_NE(none, nullptr) << problem;
  EXPECT_TRUE(none->allKeys().isEmpty());
}

// A pipe, a device or a folder at the settings file's name is refused at
// once, naming why; a large file is not read into memory.
TEST_F(UserIniSettings, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  const NamedPipe pipe(folder / "Pipe.ini");
  std::ofstream(folder / "Large.ini") << "[General]\nValue=" << std::string(2 << 20, 'x') << "\n";
  const struct {
    fs::path file;
    const char* problem;
  } cases[] = {
      {pipe.Path(), "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {folder, "is not a regular file"},
      {folder / "Large.ini", "is larger than 1048576 bytes"},
  };
  for (const auto& c : cases) {
    std::string problem;
    bool opened = true;
    EXPECT_TRUE(pipe.ReadEndsInTime([&] { opened = OpenIniSettings(c.file, &problem) != nullptr; })) << c.file;
    EXPECT_FALSE(opened) << c.file;
    EXPECT_EQ(problem, c.problem) << c.file;
  }
}

// The settings are saved whole, the values that were there kept, and the
// saved file is the one read next.
TEST_F(UserIniSettings, SavedSettingsKeepTheOtherValuesAndAreReadBack) {
  const fs::path file = folder / "new folder" / "Saved.ini";
  std::string problem;
  std::unique_ptr<QSettings> settings = OpenIniSettings(file, &problem);
  ASSERT_NE(settings, nullptr) << problem;
  settings->setValue("Other", 1);
  ASSERT_TRUE(SaveIniSettings(*settings, file, problem)) << problem;
  settings = OpenIniSettings(file, &problem);
  ASSERT_NE(settings, nullptr) << problem;
  settings->setValue("SyncFolder", "/srv/sync");
  ASSERT_TRUE(SaveIniSettings(*settings, file, problem)) << problem;
  const std::unique_ptr<QSettings> again = OpenIniSettings(file, &problem);
  ASSERT_NE(again, nullptr) << problem;
  EXPECT_EQ(again->value("Other").toInt(), 1);
  EXPECT_EQ(again->value("SyncFolder").toString(), QStringLiteral("/srv/sync"));
  EXPECT_NE(Content(file).find("SyncFolder=/srv/sync"), std::string::npos) << Content(file);
}

// Finding the settings folder opens no file of it: a pipe at a name of the
// folder, such as the fixed name a probe once read, cannot hold the start.
TEST_F(UserIniSettings, TheSettingsFolderIsFoundWithoutOpeningAFileOfIt) {
  const ScopedSettingsPath settingsPath(QString::fromStdString(folder.string()));
  const NamedPipe pipe(folder / "rolvane-settings-folder-probe.ini");
  fs::path found;
  EXPECT_TRUE(pipe.ReadEndsInTime([&] { found = rolvane::UserIniSettingsFile("Rolvane", "HandheldSync"); }));
  EXPECT_EQ(found, folder / "Rolvane" / "HandheldSync.ini");
}

}  // namespace
