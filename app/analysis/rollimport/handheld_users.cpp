/*
 * Finds the handheld users by loading two desktop libraries at run time and calling their entries.
 * LookUpHotSyncUsers works in a fixed order: the first library yields the folder that holds the
 * user directories, then the second is asked for one user after another until it has no more. Its
 * outcome is a single int, which HandheldDesktopErrorText can turn into a message.
 * FindHotSyncUsers wraps the lookup without showing anything and leaves in the notes either why it
 * failed or which lines of the user list were skipped.
 */
#include "rollimport/handheld_users.h"

#include "shell/message_box.h"

#include <handheld_sync/handheld_desktop.h>
#include <handheld_sync/sync_folder.h>

#include <QApplication>

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

// The lookup returns these three itself. Their numbers must also stand in kTexts below, or the
// user gets the unknown-error text instead.
constexpr int kCondMgrNotFound = -1201;
constexpr int kInvalidCondMgr = -1202;
constexpr int kUserDataNotFound = -1206;
// Counts the terminating zero, so a path has at most 259 characters. It is also stored in int16_t
// sizes and must stay below 32768.
constexpr int kPathBufferSize = 260;

// The libraries stay loaded once loaded, as the desktop's own do.
void* LoadLibrary(const fs::path& file) { return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL); }

// Function is a pointer type. The result is null when the library has no entry of that name, so it
// has to be tested before the call.
template <typename Function>
Function Bind(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

// The HotSync folder: the program's path cut at its last separator.
std::string HotSyncFolder(const char* buffer, int32_t size) {
  // The reported size is clamped to 0 to 259 before it bounds the search for the zero: 300 becomes
  // 259 and a negative size gives an empty text, so nothing past the buffer is read.
  std::string path(buffer, strnlen(buffer, static_cast<std::size_t>(std::clamp(size, 0, kPathBufferSize - 1))));
  // Only a path containing ".exe" is cut, so "/opt/sync/HotSync.exe" becomes "/opt/sync", while a
  // plain folder is returned unchanged.
  if (path.find(".exe") != std::string::npos) {
    const std::size_t cut = path.find_last_of("/\\");
    if (cut != std::string::npos) path.erase(cut);
  }
  return path;
}

}  // namespace

// The list is cleared only once both libraries are loaded and bound; an earlier return leaves
// users as the caller passed it.
int LookUpHotSyncUsers(const fs::path& programFolder, HotSyncUserList& users) {
  std::error_code error;
  fs::path folder = programFolder;
  // "/opt/app/" has an empty last part. Without this step, the parent_path below would merely drop
  // the slash and look in the same folder again.
  if (!folder.has_filename()) folder = folder.parent_path();  // no trailing separator
  // The parent is not tested here; if the library is missing there too, the load fails and gives
  // the code. The second library is taken from the same folder.
  if (!fs::exists(folder / handheld::kCondMgrLibraryName, error)) folder = folder.parent_path();

  void* condMgr = LoadLibrary(folder / handheld::kCondMgrLibraryName);
  if (condMgr == nullptr) return kCondMgrNotFound;
  const auto getExecPath =
      Bind<handheld::CmGetHotSyncExecPathFunction>(condMgr, handheld::kCmGetHotSyncExecPathName);
  if (getExecPath == nullptr) return kInvalidCondMgr;
  char path[kPathBufferSize] = {};
  int32_t size = kPathBufferSize;
  // The size goes in as the buffer's capacity and is read afterwards as the text's length. A
  // nonzero code is passed on unchanged.
  if (const int32_t code = getExecPath(path, &size); code != 0) return code;
  path[kPathBufferSize - 1] = '\0';
  const std::string hotSyncFolder = HotSyncFolder(path, size);

  void* userData = LoadLibrary(folder / handheld::kUserDataLibraryName);
  if (userData == nullptr) return kUserDataNotFound;
  const auto getUserId = Bind<handheld::UmGetUserIdFunction>(userData, handheld::kUmGetUserIdName);
  const auto getDirectory = Bind<handheld::UmGetUserDirectoryFunction>(userData, handheld::kUmGetUserDirectoryName);
  const auto getName = Bind<handheld::UmGetUserNameFunction>(userData, handheld::kUmGetUserNameName);
  // A library without one of its entries is never called through it.
  if (getUserId == nullptr || getDirectory == nullptr || getName == nullptr) return kNoHotSyncUsers;

  users.names.clear();
  users.folders.clear();
  // The counter is wider than the index it supplies: a uint16_t would wrap from 65535 to 0 and the
  // condition would never end the loop.
  for (uint32_t index = 0; index <= UINT16_MAX; ++index) {
    uint32_t userId = 0;
    // A nonzero answer is taken as the end of the list, not as an error.
    if (getUserId(static_cast<uint16_t>(index), &userId) != 0) break;
    char directory[kPathBufferSize] = {};
    char name[kPathBufferSize] = {};
    int16_t directorySize = kPathBufferSize;
    int16_t nameSize = kPathBufferSize;
    // The two calls signal success differently: the directory call with 0, the name call with a
    // positive number. One user that cannot be read drops the whole list, so no partial list is
    // returned.
    if (getDirectory(userId, directory, &directorySize) != 0 || getName(userId, name, &nameSize) <= 0) {
      users.names.clear();
      users.folders.clear();
      return kNoHotSyncUsers;
    }
    directory[kPathBufferSize - 1] = name[kPathBufferSize - 1] = '\0';
    // Both vectors grow together, so one index means the same user in names and folders.
    users.names.emplace_back(name);
    users.folders.push_back(hotSyncFolder + "/" + directory + "/Backup");
  }
  return users.names.empty() ? kNoHotSyncUsers : 0;
}

QString HandheldDesktopErrorText(int code) {
  struct Entry {
    int code;
    const char* text;
  };
  static const Entry kTexts[] = {
      {-1210, "Error: An installation path for the Palm libraries must be supplied as the first parameter.\n"},
      {-1209, "Error: could not register ODBC Driver\n"},
      {-1208, "Error: Could not create HanDBase ODBC data source\n"},
      {-1207, "Error: User directory could not be loaded\n"},
      {-1206, "Error: the handheld user library UserData.so was not found in the program folder!\n"},
      {-1205, "Error: HotSync in progress!\n"},
      {-1204, "Error: conduit library not found!\n"},
      {-1203, "Error: the HotSync library of the handheld desktop was not found!\n"},
      {-1202, "Error: the handheld desktop library CondMgr.so in the program folder lacks its entry CmGetHotSyncExecPath!\n"},
      {-1201, "Error: the handheld desktop library CondMgr.so was not found in the program folder!\n"},
      {-1017, "Error: Conduit Manager, function no longer supported!\n"},
      {-1016, "Error: Conduit Manager, invalid COM port type!\n"},
      {-1015, "Error: Conduit Manager, invalid conduit type!\n"},
      {-1014, "Error: Conduit Manager, unable to install conduit!\n"},
      {-1013, "Error: Conduit Manager, invalid pointer passed!\n"},
      {-1012, "Error: Conduit Manager, invalid creator id!\n"},
      {-1011, "Error: Conduit Manager, value not found!\n"},
      {-1010, "Error: Conduit Manager, buffer too small!\n"},
      {-1009, "Error: Conduit Manager, invalid handle passed!\n"},
      {-1008, "Error: Conduit Manager, unable to set conduit value!\n"},
      {-1007, "Error: Conduit Manager, unable to create conduit!\n"},
      {-1006, "Error: Conduit Manager, unable to read the handheld-sync settings (~/.config/Rolvane/HandheldSync.ini)!\n"},
      {-1005, "Error: Conduit Manager, creator id already in use!\n"},
      {-1004, "Error: Conduit Manager, out of memory!\n"},
      {-1003, "Error: Conduit Manager, conduit not previously installed!\n"},
      {-1002, "Error: Conduit Manager, unable to delete conduit!\n"},
      {-1001, "Error: Conduit Manager, index out of range!\n"},
      {-1000, "Error: Unknown Conduit Manager error!\n"},
  };
  // kNoHotSyncUsers has no entry in the table and would come out as the unknown error, so callers
  // sort it out before asking for a text.
  if (code == 0) return QString();
  for (const Entry& entry : kTexts)
    if (entry.code == code) return QString::fromLatin1(entry.text);
  return QStringLiteral("Unknown error occurred!\n");
}

void ShowHandheldDesktopError(int code) {
  const QString text = HandheldDesktopErrorText(code);
  if (text.isEmpty()) return;
  ShowMessage(QApplication::focusWidget(), MessageIcon::Exclamation, QStringLiteral("Palm Installer"), text);
}

bool FindHotSyncUsers(const fs::path& programFolder, HotSyncUserList& users, HotSyncLookupNotes& notes) {
  notes = {};
  notes.code = LookUpHotSyncUsers(programFolder, users);
  // The desktop's codes were written for its own libraries: what our
  // sync folder lacks is said in its own words.
  const handheld::SyncFolderState sync = handheld::ReadSyncFolder();
  // Skipped lines do not make the lookup fail; they are only noted beside the users that were
  // found.
  if (notes.code == 0) {
    if (!sync.skippedLines.empty()) {
      notes.skippedLines = QString::fromStdString(handheld::SkippedSyncLinesText(sync.skippedLines));
    }
    return true;
  }
  // This may be empty, in which case the caller still has notes.code to explain the failure.
  notes.problem = QString::fromStdString(sync.problem);
  return false;
}

}  // namespace rolvane
