// Keeps the user's INI settings of one test in a folder of its own, and
// gives the previous folder back when the test ends, so that no later test
// reads or writes them.
#ifndef ROLVANE_TEST_SUPPORT_SETTINGS_PATH_H
#define ROLVANE_TEST_SUPPORT_SETTINGS_PATH_H

#include <QFileInfo>
#include <QSettings>
#include <QString>

class ScopedSettingsPath {
 public:
  explicit ScopedSettingsPath(const QString& folder) : previous_(CurrentFolder()) { Use(folder); }
  ~ScopedSettingsPath() { Use(previous_); }
  ScopedSettingsPath(const ScopedSettingsPath&) = delete;
  ScopedSettingsPath& operator=(const ScopedSettingsPath&) = delete;

 private:
  static void Use(const QString& folder) { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder); }
  // Qt has no getter: an organisation's file lies right in the folder.
  static QString CurrentFolder() {
    return QFileInfo(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("probe")).fileName())
        .absolutePath();
  }

  QString previous_;
};

#endif
