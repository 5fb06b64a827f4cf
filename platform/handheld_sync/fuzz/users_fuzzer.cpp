// libFuzzer target: any bytes as the sync folder's user list, read as the
// stand-ins and the installer read it; every user read must name a folder
// inside the root.
#include "handheld_sync/sync_folder.h"

#include <fuzz_support/fuzz_input_file.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  namespace handheld = rolvane::handheld;
  const auto& root = rolvane::fuzzing::FuzzWorkFolder();
  rolvane::fuzzing::WriteFuzzInput(data, size, handheld::kSyncUsersFileName);
  std::vector<handheld::SyncUser> users;
  std::vector<std::string> skipped;
  std::string error;
  if (!handheld::ReadSyncUsers(root, users, error, &skipped)) return 0;
  if (skipped.size() > handheld::kMaxReportedSyncLines + 1) std::abort();
  for (const handheld::SyncUser& user : users) {
    if (handheld::SyncUserBackupFolder(root, user).parent_path().parent_path() != root) std::abort();
  }
  return 0;
}
