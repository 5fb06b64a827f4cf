// Stand-in for the handheld desktop's conduit manager library: where the
// HotSync program lives, inside the handheld-sync folder.
#include "handheld_sync/handheld_desktop.h"
#include "handheld_sync/sync_folder.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;
using namespace rolvane::handheld;

extern "C" __attribute__((visibility("default"))) int32_t CmGetHotSyncExecPath(char* path, int32_t* size) {
  if (path == nullptr || size == nullptr || *size <= 0) return -1013;  // invalid pointer passed
  const fs::path root = SyncRoot();
  std::error_code error;
  if (root.empty() || !fs::is_directory(root, error)) return kNoHandheldDesktop;
  const std::string program = (root / kHotSyncProgramName).string();
  if (program.size() + 1 > static_cast<std::size_t>(*size)) return -1010;  // buffer too small
  std::memcpy(path, program.c_str(), program.size() + 1);
  *size = static_cast<int32_t>(program.size());
  return 0;
}
