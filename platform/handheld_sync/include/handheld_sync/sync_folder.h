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
// The handheld desktop hands a user's folder and name over in 260-byte
// buffers: a longer one (a name read in the Windows code page may grow
// threefold) would be cut, so its line is passed over instead.
inline constexpr std::size_t kMaxSyncUserText = 259;

struct SyncUser {
  std::string folder;  // the user's folder name under the root
  std::string name;
};

// The root from the user settings; empty when none is set.
std::filesystem::path SyncRoot();
// Keeps root as the user setting. False with a message naming the folder and
// the settings file when it cannot be kept (the file is no regular file, or
// cannot be read or written): the choice must not be lost without a word.
[[nodiscard]] bool SetSyncRoot(const std::filesystem::path& root, std::string& error);

// Reads the user list of root. A damaged line (no tab, an empty folder or
// name, a folder name that leaves the root, too long) costs only its own
// user: it is passed over, and said in skipped as "<list>, line <n>: <why>"
// (the first kMaxReportedSyncLines of them, then one line saying more
// followed). False with a reason when the root is empty, has no user list,
// or the list holds too many users. User names in the Windows code page are
// read as such; the list is never written.
bool ReadSyncUsers(const std::filesystem::path& root, std::vector<SyncUser>& users, std::string& error,
                   std::vector<std::string>* skipped = nullptr);

inline constexpr std::size_t kMaxReportedSyncLines = 5;

// The user settings file that holds the root (the INI file itself).
std::filesystem::path SyncSettingsFile();

// The sync folder as the user settings name it, read for the user.
struct SyncFolderState {
  std::filesystem::path root;
  std::vector<SyncUser> users;
  // Why no user could be read, with the file or value to mend; empty when
  // there are users.
  std::string problem;
  std::vector<std::string> skippedLines;  // as ReadSyncUsers says them
};
SyncFolderState ReadSyncFolder();

// The damaged lines of the user list, under a sentence saying they were
// passed over.
std::string SkippedSyncLinesText(const std::vector<std::string>& skipped);

// The user's own folder and its Backup folder under root.
std::filesystem::path SyncUserFolder(const std::filesystem::path& root, const SyncUser& user);

// The users as a list of them shows them: a name that two users share is
// told apart by each one's folder, "<name> (folder <folder>)".
std::vector<std::string> UserChoiceLabels(const std::vector<SyncUser>& users);
std::filesystem::path SyncUserBackupFolder(const std::filesystem::path& root, const SyncUser& user);

}  // namespace rolvane::handheld
