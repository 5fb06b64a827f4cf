#include "shell/tossbook.h"

#include "mainwindow/win_start.h"
#include "shell/message_box.h"
#include "shell/program_start.h"

#include <QApplication>
#include <QSettings>
#include <QWidget>

#include <regular_file/user_ini_settings.h>

#include <memory>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

// Only the windows of this process can be searched and raised here; a
// Tossbook running on its own is left to keep to one instance itself. The
// main window's title carries the settings file's name, which may hold the
// searched words too: it is never taken for the Tossbook.
QWidget* FindTossbookWindow() {
  const QString wanted = QString::fromLatin1(kTossbookWindowTitle).toUpper();
  const QWidget* mainWindow = TheMainWindow();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == mainWindow) continue;
    const QString title = window->windowTitle().toUpper();
    if (window->isVisible() && title.contains(wanted)) return window;
  }
  return nullptr;
}

void BringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

// The existing folder that InstallDir names in the Tossbook's own settings
// file; empty, with what was not found in notFound, otherwise.
fs::path RecordedInstallFolder(QString& notFound) {
  const fs::path file = UserIniSettingsFile(kTossbookOrganisation, kTossbookApplication);
  const QString fileName = QString::fromStdString(file.string());
  const QString key = QString::fromLatin1(kTossbookInstallDirKey);
  std::error_code error;
  if (!fs::exists(file, error)) {
    notFound = QStringLiteral("The Tossbook settings file %1 does not exist. Its value %2 (section [General]) names "
                              "the folder the Tossbook is installed in.")
                   .arg(fileName, key);
    return {};
  }
  // Never a file that is no regular file: Qt could wait on it for ever.
  std::string problem;
  const std::unique_ptr<QSettings> settings = OpenIniSettings(file, &problem);
  if (!settings) {
    notFound = QStringLiteral("The Tossbook settings file %1 %2.").arg(fileName, QString::fromStdString(problem));
    return {};
  }
  const QString value = settings->value(key).toString();
  if (value.isEmpty()) {
    notFound = QStringLiteral("The Tossbook settings file %1 has no %2 value (section [General]).").arg(fileName, key);
    return {};
  }
  const fs::path folder = value.toStdString();
  if (!fs::is_directory(folder, error)) {
    notFound =
        QStringLiteral("The Tossbook install folder %1 named by %2 in %3 does not exist.").arg(value, key, fileName);
    return {};
  }
  return folder;
}

}  // namespace

bool GetTossbookDir(fs::path& folder, QString* notFound) {
  QString reason;
  const fs::path recorded = RecordedInstallFolder(reason);
  if (notFound != nullptr) *notFound = reason;
  if (recorded.empty()) return false;
  folder = recorded;
  // A trailing separator, as the callers join names to it.
  if (!folder.filename().empty()) folder += fs::path::preferred_separator;
  return true;
}

QString TossbookIsSeparateText() {
  return QStringLiteral("The Tossbook is a separate program, which Rolvane does not install.");
}

void StartTossbook(QWidget* owner) {
  if (QWidget* running = FindTossbookWindow()) {
    BringToFront(*running);
    return;
  }
  fs::path folder;
  QString notFound;
  if (GetTossbookDir(folder, &notFound)) {
    const fs::path program = folder / kTossbookProgramName;
    const QString programName = QString::fromStdString(program.string());
    std::error_code error;
    if (!fs::is_regular_file(program, error)) {
      notFound = QStringLiteral("The Tossbook program %1 does not exist.").arg(programName);
    } else if (StartProgram({programName, {}, QString::fromStdString(folder.string())})) {
      return;
    } else {
      notFound = QStringLiteral("The Tossbook program %1 could not be started.").arg(programName);
    }
  }
  ShowMessage(owner, MessageIcon::Error, QStringLiteral("Could not start Tossbook"),
              QStringLiteral("The Tossbook program is not installed on this computer.\n\n%1\n\n%2 Install it in "
                             "addition to Rolvane.")
                  .arg(notFound, TossbookIsSeparateText()));
}

}  // namespace rolvane
