/*
 * Finds the handheld-sync folder through an INI settings file and turns the user list inside it
 * into folder and name pairs. ReadSyncFolder runs the whole chain (settings file, root value,
 * directory, list) and stops at the first step that fails, leaving its reason in the state's
 * problem text. Nothing is cached, so each call reads the files again. Folder names are checked
 * while the list is read, and the path helpers at the end rely on that.
 */
#include "handheld_sync/sync_folder.h"

#include "handheld_sync/windows_text.h"

#include <QSettings>
#include <QString>

#include <regular_file/regular_file.h>
#include <regular_file/user_ini_settings.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace rolvane::handheld {

namespace {

// Only our own file is read, not the organisation's or the system's ones
// that Qt would fall back to, and only when it is a regular file.
std::unique_ptr<QSettings> SyncSettings(std::string* problem = nullptr) {
  return OpenIniSettings(SyncSettingsFile(), problem);
}

// A user folder is one plain name: no separator, no "." or "..", so a
// damaged list can never aim the reader or the installer outside the root;
// no NUL either, where a system call would cut the name short.
bool IsPlainFolderName(const std::string& folder) {
  // The explicit length 3 keeps the NUL in the searched set; without it the view would end after
  // the backslash.
  return !folder.empty() && folder != "." && folder != ".." &&
         folder.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// Reads the next line, keeping no more of it than a user line may hold, so
// that no list can size the reader; tooLong tells that the rest was dropped.
bool ReadBoundedLine(std::FILE* in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  int c = std::getc(in);
  // Only an end before the first byte means no more lines: a last line without a newline is still
  // returned, and a blank line returns true with empty text.
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::getc(in)) {
    // Keeps up to kMaxSyncUserLine + 1 bytes, so the caller's size test can see a line that is one
    // byte over. The rest is still consumed, so the next call starts at the next line.
    if (line.size() <= kMaxSyncUserLine) {
      line.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
  }
  return true;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

namespace {

fs::path SyncRootIn(const QSettings& settings) {
  // A missing value gives an empty path. So does one with an unquoted comma, which QSettings reads
  // as a list that toString turns into empty text.
  return fs::path(settings.value(QString::fromLatin1(kSyncFolderKey)).toString().toStdString());
}

}  // namespace

fs::path SyncRoot() {
  const std::unique_ptr<QSettings> settings = SyncSettings();
  // Settings that cannot be opened and a value that is not set look the same here; ReadSyncFolder
  // tells them apart.
  return settings ? SyncRootIn(*settings) : fs::path();
}

bool SetSyncRoot(const fs::path& root, std::string& error) {
  std::string problem;
  const std::unique_ptr<QSettings> settings = SyncSettings(&problem);
  if (settings) {
    settings->setValue(QString::fromLatin1(kSyncFolderKey), QString::fromStdString(root.string()));
    // setValue changes only the QSettings object, so success is reported only once the save
    // succeeds. Either failure leaves its reason in problem for the one message below.
    if (SaveIniSettings(*settings, SyncSettingsFile(), problem)) return true;
  }
  error = "The handheld-sync folder " + root.string() + " was not kept: the settings file " +
          SyncSettingsFile().string() + " " + problem + ".";
  return false;
}

// True means the list was read, even if it held no usable user. On false, users is empty and error
// says why. skipped may be null when the caller does not want the damaged lines.
bool ReadSyncUsers(const fs::path& root, std::vector<SyncUser>& users, std::string& error,
                   std::vector<std::string>* skipped) {
  users.clear();
  if (skipped) skipped->clear();
  if (root.empty()) {
    error = "No handheld-sync folder is set.";
    return false;
  }
  const fs::path listPath = root / kSyncUsersFileName;
  // A pipe or device would never end (or never start): only a file is read.
  const OpenedRegularFile list = OpenRegularFile(listPath.c_str());
  if (list.result != RegularFileOpen::kOpened) {
    error = "The handheld user list " + listPath.string() +
            (list.result == RegularFileOpen::kNotOpened ? " could not be opened." : " is not a file.");
    return false;
  }
  const auto passOver = [&](int lineNumber, const char* why) {
    // At most kMaxReportedSyncLines lines are described, then one closing entry says there were
    // more, so skipped never grows beyond that limit plus one.
    if (!skipped || skipped->size() > kMaxReportedSyncLines) return;
    skipped->push_back(skipped->size() < kMaxReportedSyncLines
                           ? listPath.string() + ", line " + std::to_string(lineNumber) + ": " + why
                           : listPath.string() + ": further damaged lines were passed over as well.");
  };
  std::string line;
  int lineNumber = 0;
  bool tooLong = false;
  while (ReadBoundedLine(list.file.get(), line, tooLong)) {
    ++lineNumber;
    // Measured before the carriage return is removed, so that byte counts towards the limit.
    if (tooLong || line.size() > kMaxSyncUserLine) {
      passOver(lineNumber, "the line is too long.");
      continue;
    }
    // Must come before the blank test, or an empty line ending in CR LF would be reported as
    // damaged.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    // The first tab divides the line; later tabs stay in the user name.
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      passOver(lineNumber, "a user line is a folder name, a tab and a user name.");
      continue;
    }
    // Only the name is converted to UTF-8; the folder keeps its bytes as they stand in the list.
    SyncUser user{line.substr(0, tab), TextFromWindows(std::string_view(line).substr(tab + 1))};
    if (!IsPlainFolderName(user.folder) || user.name.empty()) {
      passOver(lineNumber, "the folder must be one plain folder name and the user name must not be empty.");
      continue;
    }
    // The name is measured after conversion, which can lengthen it: 130 bytes of 0xE9 become 260
    // bytes of UTF-8.
    if (user.folder.size() > kMaxSyncUserText || user.name.size() > kMaxSyncUserText) {
      passOver(lineNumber, "the folder or user name is too long for the handheld desktop.");
      continue;
    }
    // Reached only by a usable line, so exactly kMaxSyncUsers users are accepted and one more
    // rejects the whole list.
    if (users.size() == kMaxSyncUsers) {
      error = listPath.string() + ": more than " + std::to_string(kMaxSyncUsers) + " users.";
      users.clear();
      return false;
    }
    users.push_back(std::move(user));
  }
  return true;
}

fs::path SyncSettingsFile() {
  return UserIniSettingsFile(kSyncSettingsOrganisation, kSyncSettingsApplication);
}

SyncFolderState ReadSyncFolder() {
  SyncFolderState state;
  const fs::path settings = SyncSettingsFile();
  const std::string whatItNames = " It names the folder that holds users.txt and a folder per handheld user.";
  std::error_code error;
  // With the error code, exists does not throw, and a path that cannot be examined is treated as
  // missing.
  if (!fs::exists(settings, error)) {
    state.problem = "The handheld-sync settings file " + settings.string() + " does not exist. Its value " +
                    kSyncFolderKey + " (section [General]) is needed." + whatItNames;
    return state;
  }
  std::string problem;
  const std::unique_ptr<QSettings> values = OpenIniSettings(settings, &problem);
  if (!values) {
    state.problem = "The handheld-sync settings file " + settings.string() + " " + problem + ".";
    return state;
  }
  // Taken from the settings already open rather than through SyncRoot, which would lose the reason
  // for a failure.
  state.root = SyncRootIn(*values);
  if (state.root.empty()) {
    state.problem = "The handheld-sync settings file " + settings.string() + " has no " + kSyncFolderKey +
                    " value (section [General])." + whatItNames;
    return state;
  }
  if (!fs::is_directory(state.root, error)) {
    state.problem = "The handheld-sync folder " + state.root.string() + " named by " + kSyncFolderKey + " in " +
                    settings.string() + " does not exist.";
    return state;
  }
  if (!ReadSyncUsers(state.root, state.users, state.problem, &state.skippedLines)) return state;
  // One good line is enough to leave problem empty, even with skippedLines filled, so callers test
  // problem first and may show the skipped lines as a notice.
  if (state.users.empty()) {
    const std::string list = (state.root / kSyncUsersFileName).string();
    state.problem = state.skippedLines.empty()
                        ? "The handheld user list " + list +
                              " names no handheld user. Each line names a user's folder, a tab and the user name."
                        : "The handheld user list " + list + " names no usable user:\n" + Joined(state.skippedLines);
  }
  return state;
}

std::string SkippedSyncLinesText(const std::vector<std::string>& skipped) {
  return "These lines of the handheld user list were passed over:\n" + Joined(skipped);
}

// Joins without checking: an absolute folder would replace root altogether, so user must come from
// ReadSyncUsers.
fs::path SyncUserFolder(const fs::path& root, const SyncUser& user) { return root / user.folder; }

// Gives one label per user in the same order, because the chosen row is used as an index into
// users.
std::vector<std::string> UserChoiceLabels(const std::vector<SyncUser>& users) {
  std::vector<std::string> labels;
  for (const SyncUser& user : users) {
    const auto sameName = [&user](const SyncUser& other) { return other.name == user.name; };
    // The count includes the user itself, hence more than 1: two users named Bob in b1 and b2
    // become "Bob (folder b1)" and "Bob (folder b2)".
    labels.push_back(std::count_if(users.begin(), users.end(), sameName) > 1 ? user.name + " (folder " + user.folder + ")"
                                                                             : user.name);
  }
  return labels;
}

fs::path SyncUserBackupFolder(const fs::path& root, const SyncUser& user) {
  return SyncUserFolder(root, user) / "Backup";
}

}  // namespace rolvane::handheld
