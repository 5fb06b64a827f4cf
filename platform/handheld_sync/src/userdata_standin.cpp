// Stand-in for the handheld desktop's user data library: the users of the
// handheld-sync folder's user list, by index and by ID (index + 1).
#include "handheld_sync/handheld_desktop.h"
#include "handheld_sync/sync_folder.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace rolvane::handheld;

namespace {

std::optional<SyncUser> UserWithId(uint32_t userId) {
  std::vector<SyncUser> users;
  std::string error;
  if (userId == 0 || !ReadSyncUsers(SyncRoot(), users, error) || userId > users.size()) return std::nullopt;
  return users[userId - 1];
}

// Copies text with its terminator; false when the buffer cannot hold it.
bool CopyText(const std::string& text, char* buffer, int16_t* size) {
  if (buffer == nullptr || size == nullptr || *size <= 0 || text.size() + 1 > static_cast<std::size_t>(*size)) {
    return false;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  *size = static_cast<int16_t>(text.size());
  return true;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t UmGetUserID(uint16_t index, uint32_t* userId) {
  if (userId == nullptr) return -1;
  const uint32_t id = uint32_t{index} + 1;
  if (!UserWithId(id)) return -1;
  *userId = id;
  return 0;
}

__attribute__((visibility("default"))) int32_t UmGetUserDirectory(uint32_t userId, char* buffer, int16_t* size) {
  const std::optional<SyncUser> user = UserWithId(userId);
  return user && CopyText(user->folder, buffer, size) ? 0 : -1;
}

__attribute__((visibility("default"))) int32_t UmGetUserName(uint32_t userId, char* buffer, int16_t* size) {
  const std::optional<SyncUser> user = UserWithId(userId);
  if (!user || !CopyText(user->name, buffer, size)) return 0;
  return static_cast<int32_t>(user->name.size());
}

}  // extern "C"
