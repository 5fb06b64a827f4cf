/*
 * Builds a report path in steps, each filling in only what the options leave out: name, extension,
 * folder and, unless replacing is asked for, a free number.
 */
#include "shell/program_paths.h"

#include <settings/rolvane_options.h>

#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

fs::path GetUserDataFolder() {
  const QString location = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  std::error_code error;
  if (location.isEmpty() || !QDir().mkpath(location)) return fs::current_path(error);
  return fs::path(location.toStdString());
}

namespace {

fs::path NumberedName(const fs::path& folder, const std::string& baseName, const std::string& extension,
                      int number) {
  char digits[16];
  // Three digits are a minimum width: 7 gives 007, 1000 stays 1000.
  std::snprintf(digits, sizeof digits, "%03d", number);
  return folder / (baseName + digits + extension);
}

}  // namespace

fs::path MakeOutputFileName(const RolvaneOptions& options, int32_t outputType) {
  fs::path path = options.outputFile;
  // A path ending in a separator has no file name: "reports/" with settings file "my.dat" becomes
  // "reports/my".
  if (!path.has_filename()) {
    const std::string name = options.currentSettingsFile.empty()
                                 ? std::string("rolvane")
                                 : fs::path(options.currentSettingsFile).stem().string();
    path /= name;
  }
  if (!path.has_extension()) path.replace_extension(outputType != OUTPUT_TEXT ? "html" : "txt");
  if (!path.has_parent_path()) path = GetUserDataFolder() / path;

  if (!options.replaceFile) {
    // The parts are taken once, before numbering, so numbers don't pile up: r.txt, r001.txt,
    // r002.txt.
    const fs::path folder = path.parent_path();
    const std::string baseName = path.stem().string();
    const std::string extension = path.extension().string();
    std::error_code error;
    // With an error code, exists() answers false on failure instead of throwing, which ends the
    // search.
    for (int number = 1; fs::exists(path, error); ++number) {
      path = NumberedName(folder, baseName, extension, number);
    }
  }
  return path;
}

}  // namespace rolvane
