#include "regular_file/user_ini_settings.h"

#include "regular_file/regular_file.h"

#include <QString>

#include <string>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

// The user settings folder as Qt has it (QSettings::setPath may move it).
// Qt tells it only through a settings object, which reads its file as it is
// made: one named after no settings of anybody's reads nothing.
fs::path UserSettingsFolder() {
  const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("rolvane-settings-folder-probe"));
  return fs::path(probe.fileName().toStdString()).parent_path();
}

// Whether Qt may be handed the file: a regular file, or none at all.
bool IsReadableAsSettings(const fs::path& file) {
  const RegularFileOpen result = OpenRegularFile(file.c_str()).result;
  return result == RegularFileOpen::kOpened || result == RegularFileOpen::kNotOpened;
}

}  // namespace

fs::path UserIniSettingsFile(std::string_view organisation, std::string_view application) {
  return UserSettingsFolder() / std::string(organisation) / (std::string(application) + ".ini");
}

std::unique_ptr<QSettings> OpenIniSettings(const fs::path& file) {
  if (!IsReadableAsSettings(file)) return nullptr;
  return std::make_unique<QSettings>(QString::fromStdString(file.string()), QSettings::IniFormat);
}

}  // namespace rolvane
