// The handheld desktop's install library, as the handheld installer loads
// it at run time: the library's file and its one entry, bound by name.
// Our stand-in (libostrell.so) lets the user pick a handheld user and
// copies the handheld programs (.prc, .pdb, .pqa files) of a folder into
// that user's Install folder under the handheld-sync root.
#pragma once

#include <cstdint>

namespace rolvane::handheld {

inline constexpr const char* kInstallLibraryFile = "libostrell.so";
inline constexpr const char* kInstallEntryName = "InstallPalmUser";

// owner: the caller's focus window (may be null); flags: in 0; folder: the
// programs' folder. 0: queued for installation; 1: the user selected no
// handheld; any other value: the installation failed (the library has said
// why).
using InstallPalmUserEntry = int32_t (*)(void* owner, int32_t* flags, const char* folder);

inline constexpr int32_t kInstallQueued = 0;
inline constexpr int32_t kInstallNoHandheld = 1;
inline constexpr int32_t kInstallFailed = 2;

// The user's install folder under the sync root's user folder.
inline constexpr const char* kInstallFolderName = "Install";

}  // namespace rolvane::handheld
