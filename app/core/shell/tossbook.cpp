#include "shell/tossbook.h"

#include "mainwindow/win_start.h"
#include "shell/message_box.h"
#include "shell/program_start.h"

#include <QApplication>
#include <QSettings>
#include <QWidget>

#include <regular_file/user_ini_settings.h>

#include <memory>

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

}  // namespace

bool GetTossbookDir(fs::path& folder) {
  // The Tossbook's own file only, and never one that is no regular file.
  const std::unique_ptr<QSettings> settings =
      OpenIniSettings(UserIniSettingsFile(kTossbookOrganisation, kTossbookApplication));
  if (!settings) return false;
  const QString value = settings->value(QString::fromLatin1(kTossbookInstallDirKey)).toString();
  if (value.isEmpty()) return false;
  folder = fs::path(value.toStdString());
  // A trailing separator, as the callers join names to it.
  if (!folder.filename().empty()) folder += fs::path::preferred_separator;
  return true;
}

void StartTossbook(QWidget* owner) {
  if (QWidget* running = FindTossbookWindow()) {
    BringToFront(*running);
    return;
  }
  fs::path folder;
  std::error_code error;
  if (GetTossbookDir(folder)) {
    const fs::path program = folder / kTossbookProgramName;
    if (fs::is_regular_file(program, error) &&
        StartProgram({QString::fromStdString(program.string()), {}, QString::fromStdString(folder.string())})) {
      return;
    }
  }
  ShowMessage(owner, MessageIcon::Error, QStringLiteral("Could not start Tossbook"),
              QStringLiteral("The Tossbook program is not installed on this computer.\n"
                             "Make sure you have installed the Tossbook in addition to\n"
                             "the Rolvane program."));
}

}  // namespace rolvane
