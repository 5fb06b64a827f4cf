// The handheld-sync folder: where the handheld desktop keeps one folder per
// handheld user (with its Backup folder) and the list of those users. Our
// stand-ins for the handheld desktop's libraries and its install library
// all work on this folder, so they share how it is found and read.
//
// The folder's root is the value "SyncFolder" of the user settings file
// "Rolvane/HandheldSync" (an INI file in the user's config folder). The
// root holds "users.txt", one user a line: the user's folder name (a
// sub-folder of the root), a tab, and the user name. Blank lines and lines
// starting with '#' are skipped.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace rolvane::handheld {

inline constexpr const char* kSyncSettingsOrganisation = "Rolvane";
inline constexpr const char* kSyncSettingsApplication = "HandheldSync";
inline constexpr const char* kSyncFolderKey = "SyncFolder";
inline constexpr const char* kSyncUsersFileName = "users.txt";

// A user list longer than this, or a line longer than kMaxSyncUserLine,
// is not a list the handheld desktop wrote.
inline constexpr std::size_t kMaxSyncUsers = 1000;
inline constexpr std::size_t kMaxSyncUserLine = 1024;

struct SyncUser {
  std::string folder;  // the user's folder name under the root
  std::string name;
};

// The root from the user settings; empty when none is set.
std::filesystem::path SyncRoot();
void SetSyncRoot(const std::filesystem::path& root);

// Reads the user list of root. False with a reason when the root is empty,
// has no user list, or the list is damaged (a line without a tab, an empty
// folder or name, a folder name that leaves the root, too many users).
bool ReadSyncUsers(const std::filesystem::path& root, std::vector<SyncUser>& users, std::string& error);

// The user's own folder and its Backup folder under root.
std::filesystem::path SyncUserFolder(const std::filesystem::path& root, const SyncUser& user);
std::filesystem::path SyncUserBackupFolder(const std::filesystem::path& root, const SyncUser& user);

}  // namespace rolvane::handheld
