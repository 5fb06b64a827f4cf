/*
 * Finds the sync folder through a user setting and reads its user list into folder and name pairs.
 * ReadSyncUsers takes the root as an argument, so a caller normally gets it from SyncRoot first.
 * Reading is strict: the first damaged line fails the whole list, and the folder helpers then join
 * the checked names to the root without checking them again.
 */
#include "handheld/sync_folder.h"

#include <QSettings>
#include <QString>

#include <fstream>
#include <string_view>

namespace fs = std::filesystem;

namespace rolvane::handheld {

namespace {

QSettings SyncSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kSyncSettingsOrganisation),
                   QString::fromLatin1(kSyncSettingsApplication));
}

// A user folder is one plain name: no separator, no "." or "..", so a
// damaged list can never aim the reader or the installer outside the root;
// no NUL either, where a system call would cut the name short.
bool IsPlainFolderName(const std::string& folder) {
  // The explicit length 3 keeps the NUL in the searched set; built from the bare literal, the view
  // would end before it. Refusing '/' also rules out absolute paths, which would replace the root
  // when joined.
  return !folder.empty() && folder != "." && folder != ".." &&
         folder.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

}  // namespace

fs::path SyncRoot() {
  // An unset key gives an empty string and so an empty path, which ReadSyncUsers refuses.
  return fs::path(SyncSettings().value(QString::fromLatin1(kSyncFolderKey)).toString().toStdString());
}

void SetSyncRoot(const fs::path& root) {
  QSettings settings = SyncSettings();
  settings.setValue(QString::fromLatin1(kSyncFolderKey), QString::fromStdString(root.string()));
  settings.sync();
}

bool ReadSyncUsers(const fs::path& root, std::vector<SyncUser>& users, std::string& error) {
  // After a failure users may still hold the lines read before the bad one, so callers must go by
  // the result. A list without any user lines succeeds with no users.
  users.clear();
  if (root.empty()) {
    error = "No handheld-sync folder is set.";
    return false;
  }
  const fs::path listPath = root / kSyncUsersFileName;
  std::ifstream list(listPath, std::ios::binary);
  if (!list) {
    error = "The handheld user list " + listPath.string() + " could not be opened.";
    return false;
  }
  std::string line;
  int lineNumber = 0;
  while (std::getline(list, line)) {
    // Blank and comment lines count too, so the number in a message matches what a text editor
    // shows.
    ++lineNumber;
    const std::string where = listPath.string() + ", line " + std::to_string(lineNumber);
    if (line.size() > kMaxSyncUserLine) {
      error = where + ": the line is too long.";
      return false;
    }
    // The file is opened as binary, so Windows line ends leave a '\r' here. The length check above
    // still counted it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      error = where + ": a user line is a folder name, a tab and a user name.";
      return false;
    }
    // Only the first tab separates: "a\tb\tc" gives folder "a" and name "b\tc".
    SyncUser user{line.substr(0, tab), line.substr(tab + 1)};
    if (!IsPlainFolderName(user.folder) || user.name.empty()) {
      error = where + ": the folder must be one plain folder name and the user name must not be empty.";
      return false;
    }
    // Tested before adding, so 1000 users pass and the next one fails the list.
    if (users.size() == kMaxSyncUsers) {
      error = listPath.string() + ": more than " + std::to_string(kMaxSyncUsers) + " users.";
      return false;
    }
    users.push_back(std::move(user));
  }
  return true;
}

fs::path SyncUserFolder(const fs::path& root, const SyncUser& user) { return root / user.folder; }

fs::path SyncUserBackupFolder(const fs::path& root, const SyncUser& user) {
  return SyncUserFolder(root, user) / "Backup";
}

}  // namespace rolvane::handheld
