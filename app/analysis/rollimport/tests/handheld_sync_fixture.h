// A handheld-sync folder of the test's own, with the stand-ins of the
// handheld desktop's libraries placed in a program folder.
#pragma once

#include <handheld_sync/handheld_desktop.h>
#include <handheld_sync/sync_folder.h>

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>

#include <test_support/settings_path.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace rolvane::testing {

class HandheldSync {
 public:
  // The user settings (where the sync root is kept) go below base.
  explicit HandheldSync(const std::filesystem::path& base)
      : settingsPath_(QString::fromStdString((base / "config").string())), root_(base / "HotSync") {
    std::filesystem::create_directories(root_);
    std::string error;
    if (!handheld::SetSyncRoot(root_, error)) ADD_FAILURE() << error;
  }

  // The stand-ins into folder, under the names the program loads.
  static void PlaceStandIns(const std::filesystem::path& folder) {
    std::filesystem::create_symlink(ROLVANE_CONDMGR_PATH, folder / handheld::kCondMgrLibraryName);
    std::filesystem::create_symlink(ROLVANE_USERDATA_PATH, folder / handheld::kUserDataLibraryName);
  }

  // A user with a Backup folder, and the database in it when given.
  std::filesystem::path AddUser(const std::string& folder, const std::string& name,
                                const std::optional<std::vector<uint8_t>>& database = std::nullopt) {
    std::ofstream(root_ / handheld::kSyncUsersFileName, std::ios::app) << folder << '\t' << name << '\n';
    const std::filesystem::path backup = root_ / folder / "Backup";
    std::filesystem::create_directories(backup);
    if (database) {
      std::ofstream out(backup / "TossbookData.PDB", std::ios::binary);
      out.write(reinterpret_cast<const char*>(database->data()), static_cast<std::streamsize>(database->size()));
    }
    return backup;
  }

  const std::filesystem::path& Root() const { return root_; }

 private:
  ScopedSettingsPath settingsPath_;
  std::filesystem::path root_;
};

}  // namespace rolvane::testing
