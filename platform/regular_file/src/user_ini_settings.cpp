#include "regular_file/user_ini_settings.h"

#include "regular_file/regular_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

// No settings file of a user comes near this; a larger one is not read.
constexpr std::size_t kMaxIniSettingsSize = 1 << 20;

// As long as the longest path the system takes: no file can have it on any
// file system (some take names longer than 255 bytes), so Qt finds none to
// open and can never meet a pipe placed at a fixed name.
const QString kNameNoFileHas(PATH_MAX, QLatin1Char('p'));

// The user settings folder as Qt has it (QSettings::setPath may move it).
// Qt tells it only through a settings object, which reads its file as it is
// made: one named after no file at all reads nothing.
fs::path UserSettingsFolder() {
  const QSettings probe(QSettings::IniFormat, QSettings::UserScope, kNameNoFileHas);
  return fs::path(probe.fileName().toStdString()).parent_path();
}

std::string Reason(int error) { return std::generic_category().message(error); }

// A copy of the settings bytes in a folder of our own, for Qt to read by its
// name: Qt parses only files it opens itself, and the user's name, opened
// again, might by then be a pipe. Made before the settings object that
// reads it, and removed after.
struct SettingsCopy {
  explicit SettingsCopy(const QByteArray* bytes) : path(folder.filePath(QStringLiteral("settings.ini"))) {
    if (!folder.isValid()) return;
    QFile file(path);
    made = !bytes || (file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.flush());
  }
  QTemporaryDir folder;
  QString path;
  bool made = false;
};

class CopiedIniSettings : private SettingsCopy, public QSettings {
 public:
  explicit CopiedIniSettings(const QByteArray* bytes) : SettingsCopy(bytes), QSettings(path, QSettings::IniFormat) {}
  bool Made() const { return made; }
};

// The bytes of one read of the opened file; false when the read fails or
// the file is too large.
bool ReadAll(std::FILE* file, QByteArray& bytes, std::string& problem) {
  char chunk[16 * 1024];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
    bytes.append(chunk, static_cast<qsizetype>(got));
    if (static_cast<std::size_t>(bytes.size()) > kMaxIniSettingsSize) {
      problem = "is larger than " + std::to_string(kMaxIniSettingsSize) + " bytes";
      return false;
    }
  }
  if (std::ferror(file)) {
    problem = "could not be read (" + Reason(errno) + ")";
    return false;
  }
  return true;
}

}  // namespace

fs::path UserIniSettingsFile(std::string_view organisation, std::string_view application) {
  return UserSettingsFolder() / std::string(organisation) / (std::string(application) + ".ini");
}

std::unique_ptr<QSettings> OpenIniSettings(const fs::path& file, std::string* problem) {
  std::string why;
  const OpenedRegularFile opened = OpenRegularFile(file.c_str());
  QByteArray bytes;
  bool readable = false;
  switch (opened.result) {
    case RegularFileOpen::kOpened: readable = ReadAll(opened.file.get(), bytes, why); break;
    case RegularFileOpen::kNotOpened:
      // No file yet: settings that hold nothing, and may be saved as the file.
      readable = opened.error == ENOENT;
      if (!readable) why = "could not be read (" + Reason(opened.error) + ")";
      break;
    case RegularFileOpen::kFolder:
    case RegularFileOpen::kNotRegularFile: why = "is not a regular file"; break;
  }
  if (readable) {
    auto settings = std::make_unique<CopiedIniSettings>(opened.file ? &bytes : nullptr);
    if (settings->Made()) return settings;
    why = "could not be read (no temporary copy could be made)";
  }
  if (problem) *problem = why;
  return nullptr;
}

bool SaveIniSettings(QSettings& settings, const fs::path& file, std::string& problem) {
  // Qt writes the settings into their copy first; settings that hold
  // nothing leave no copy.
  settings.sync();
  QFile copy(settings.fileName());
  QByteArray bytes;
  if (settings.status() != QSettings::NoError || (copy.exists() && !copy.open(QIODevice::ReadOnly))) {
    problem = "could not be written (no temporary copy could be made)";
    return false;
  }
  if (copy.isOpen()) bytes = copy.readAll();
  QSaveFile out(QString::fromStdString(file.string()));
  if (!QDir().mkpath(QString::fromStdString(file.parent_path().string())) || !out.open(QIODevice::WriteOnly) ||
      out.write(bytes) != bytes.size() || !out.commit()) {
    problem = "could not be written (" + out.errorString().toStdString() + ")";
    return false;
  }
  return true;
}

}  // namespace rolvane
