// Finding the handheld users through the handheld desktop's two libraries,
// loaded at run time from the program folder (or its parent) and bound by
// name, and the messages for the desktop's error codes.
#pragma once

#include <QString>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

class QWidget;

namespace rolvane {

// The user names and, beside each, the user's backup folder.
struct HotSyncUserList {
  std::vector<std::string> names;
  std::vector<std::string> folders;
};

// LookUpHotSyncUsers' answer besides 0 (users found) and the desktop's
// error codes: the walk found no user (nothing to show).
inline constexpr int kNoHotSyncUsers = std::numeric_limits<int>::min();

// The users of the handheld desktop whose libraries sit in programFolder or
// its parent: 0 with at least one user, kNoHotSyncUsers, or the error code
// to show.
int LookUpHotSyncUsers(const std::filesystem::path& programFolder, HotSyncUserList& users);

// The message text of a handheld desktop error code; empty for 0.
QString HandheldDesktopErrorText(int code);

// The code's message box (title "Palm Installer") over the focused window.
void ShowHandheldDesktopError(int code);

// What a lookup that is not shown at once leaves for the user: the
// desktop's error code, why no user could be read from the handheld-sync
// folder (with the file or value to mend), or the damaged lines of its user
// list that were passed over.
struct HotSyncLookupNotes {
  int code = 0;
  QString problem;
  QString skippedLines;
};

// The lookup from the session's program folder; true when at least one
// user was found. Nothing is shown here: the import tells the notes only
// when it needs the handheld.
bool FindHotSyncUsers(const std::filesystem::path& programFolder, HotSyncUserList& users, HotSyncLookupNotes& notes);

}  // namespace rolvane
