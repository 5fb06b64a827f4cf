// libFuzzer target: any bytes as the user settings file HandheldSync.ini,
// whose SyncFolder value is the sync folder's root.
#include "handheld_sync/sync_folder.h"

#include <fuzz_support/fuzz_input_file.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

// The settings are looked up under the user's config folder: ours for the
// whole run.
const std::filesystem::path& SettingsFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path config = rolvane::fuzzing::FuzzWorkFolder() / "config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const std::filesystem::path own = config / rolvane::handheld::kSyncSettingsOrganisation;
    std::filesystem::create_directories(own);
    return own;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  namespace handheld = rolvane::handheld;
  rolvane::fuzzing::WriteFuzzInput(data, size, std::string(handheld::kSyncSettingsApplication) + ".ini",
                                   SettingsFolder());
  const std::filesystem::path root = handheld::SyncRoot();
  handheld::SyncUserFolder(root, handheld::SyncUser{"user", "User"});
  return 0;
}
