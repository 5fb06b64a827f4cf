// The handheld desktop's two libraries as the program loads them at run
// time: their file names in the program folder and the entries bound by
// name. Our stand-ins (CondMgr.so, UserData.so) answer them from the
// handheld-sync folder (sync_folder.h).
#pragma once

#include <cstdint>

namespace rolvane::handheld {

inline constexpr const char* kCondMgrLibraryName = "CondMgr.so";
inline constexpr const char* kUserDataLibraryName = "UserData.so";

inline constexpr const char* kCmGetHotSyncExecPathName = "CmGetHotSyncExecPath";
inline constexpr const char* kUmGetUserIdName = "UmGetUserID";
inline constexpr const char* kUmGetUserDirectoryName = "UmGetUserDirectory";
inline constexpr const char* kUmGetUserNameName = "UmGetUserName";

// The path of the HotSync program into path (size bytes in; its length
// out); 0, or a negative error code.
using CmGetHotSyncExecPathFunction = int32_t (*)(char* path, int32_t* size);
// The ID of the user at index (from 0); 0 while the index names a user.
using UmGetUserIdFunction = int32_t (*)(uint16_t index, uint32_t* userId);
// The user's folder name, under the HotSync folder; 0 on success.
using UmGetUserDirectoryFunction = int32_t (*)(uint32_t userId, char* buffer, int16_t* size);
// The user's name; its length (above 0) on success.
using UmGetUserNameFunction = int32_t (*)(uint32_t userId, char* buffer, int16_t* size);

// The program of the handheld desktop inside the sync folder, as the
// desktop's own library names it.
inline constexpr const char* kHotSyncProgramName = "HotSync.exe";

// Answered when no sync folder is set up: no handheld desktop installed.
inline constexpr int32_t kNoHandheldDesktop = -1201;

}  // namespace rolvane::handheld
