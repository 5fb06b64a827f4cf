/*
 * Finds the running executable through /proc and works out the program folder from an executable's
 * path.
 */
#include "modules/program_folder.h"

#include <system_error>

namespace rolvane {

std::filesystem::path CurrentExecutablePath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

std::filesystem::path ProgramFolderFor(const std::filesystem::path& executablePath) {
  // Made absolute first, so that a bare relative name still has a parent to fall back on.
  std::filesystem::path folder = std::filesystem::absolute(executablePath).lexically_normal().parent_path();
  std::error_code error;
  if (std::filesystem::is_directory(folder / kBetModulesFolderName, error)) {
    return folder;
  }
  return folder.parent_path();
}

}  // namespace rolvane
