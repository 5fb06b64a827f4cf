/*
 * Picks the path a viewer opens, using error codes for the file operations.
 */
#include "shell/viewing_copy.h"

#include "shell/program_paths.h"

#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

fs::path MakeViewingCopy(const fs::path& file) {
  const fs::path copy = GetUserDataFolder() / ("junk" + file.extension().string());
  std::error_code error;
  // A file that already is the copy needs no copying onto itself.
  if (fs::equivalent(file, copy, error)) return file;
  error.clear();
  fs::copy_file(file, copy, fs::copy_options::overwrite_existing, error);
  return error ? file : copy;
}

}  // namespace rolvane
