/*
 * Carries out the main window's Open, Save and Save as commands on the settings of its session.
 * Both save commands end in SaveSettingsTo, which writes the file and only then records it as the
 * current one. Opening first lets the user save changes, then loads the chosen file into a new
 * simulation and swaps that in only once the load succeeded. The commands answer with a bool, and
 * a false from an earlier step stops the later ones.
 */
#include "mainwindow/settings_file_commands.h"

#include "mainwindow/win_start.h"
#include "shell/file_dialogs.h"
#include "shell/message_box.h"

#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

QString Text(const fs::path& path) { return QString::fromStdString(path.string()); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

const QStringList& SettingsFilters() {
  static const QStringList filters{QStringLiteral("Rolvane file (.rvs) (*.rvs)"), QStringLiteral("All files (*.*)")};
  return filters;
}

// Yes saves, No goes on without saving, Cancel stops.
QMessageBox::StandardButton AskToSaveChanges(WinStart& window) {
  MessageBoxRequest question;
  question.icon = MessageIcon::Exclamation;
  question.title = QStringLiteral("Simulation settings changed");
  question.text = QStringLiteral(
      "The simulation settings have changed. Do you want\n"
      "to save them before opening new a simulation file?");
  question.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  question.defaultButton = QMessageBox::Yes;
  return ShowMessageBox(&window, question);
}

// A name that replaces an existing file only with the user's consent.
bool MayReplace(WinStart& window, const fs::path& path) {
  MessageBoxRequest question;
  question.icon = MessageIcon::Exclamation;
  question.title = QStringLiteral("Save Simulation Settings");
  question.text = QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(Text(path));
  question.buttons = QMessageBox::Yes | QMessageBox::No;
  question.defaultButton = QMessageBox::No;
  return ShowMessageBox(&window, question) == QMessageBox::Yes;
}

}  // namespace

fs::path WithSettingsExtension(const fs::path& chosen) {
  std::error_code error;
  const std::string name = chosen.filename().string();
  // "craps" becomes "craps.rvs", while "craps.txt", "craps." and the name of an existing file stay
  // as typed. A failed existence check counts as not existing.
  if (fs::exists(chosen, error) || name.empty() || name.back() == '.' || chosen.has_extension()) return chosen;
  fs::path withExtension = chosen;
  // Operator += adds to the last name; /= would have made ".rvs" an entry inside a folder of that
  // name.
  withExtension += std::string(".") + kSettingsExtension;
  return withExtension;
}

bool SaveSettingsTo(WinStart& window, const fs::path& path) {
  Session& session = window.CurrentSession();
  RolvaneOptions& options = session.Options();
  // Nothing below runs after a failed write, so the current file, the folder and the changed mark
  // stay as they were.
  if (!options.Save(&path)) {
    ShowMessage(&window, MessageIcon::Error, QStringLiteral("Could not save simulation settings"),
                QStringLiteral("The simulation settings could not be saved to '%1'. The error was:\n%2")
                    .arg(Text(path), Text(options.LastError())));
    return false;
  }
  options.settingsFolder = path.parent_path().string();
  options.currentSettingsFile = path.string();
  session.SetSettingsModified(false);
  window.UpdateWindowTitle();
  return true;
}

bool SaveSettings(WinStart& window) {
  const std::string& current = window.CurrentSession().Options().currentSettingsFile;
  if (current.empty()) return SaveSettingsAs(window);
  // The path is built as a copy, because SaveSettingsTo assigns currentSettingsFile, the very
  // string that current refers to.
  return SaveSettingsTo(window, fs::path(current));
}

bool SaveSettingsAs(WinStart& window) {
  const RolvaneOptions& options = window.CurrentSession().Options();
  FileDialogRequest request;
  request.mode = FileDialogRequest::Mode::Save;
  request.title = QStringLiteral("Save Simulation Settings");
  request.startPath = options.currentSettingsFile.empty()
                          ? Text(fs::path(options.settingsFolder) / (std::string("rolvane.") + kSettingsExtension))
                          : Text(options.currentSettingsFile);
  request.filters = SettingsFilters();
  request.helpTopic = kHelpTopicSaveOpen;
  const std::optional<QString> chosen = AskForFile(&window, request);
  if (!chosen) return false;

  const fs::path named(chosen->toStdString());
  const fs::path path = WithSettingsExtension(named);
  // The dialog asked about the name it was given; a name completed here
  // may hit another file.
  std::error_code error;
  // Example: the user types "craps" and craps.rvs exists. The names differ, so the question comes
  // here; No ends the command without saving and without showing the dialog again.
  if (path != named && fs::exists(path, error) && !MayReplace(window, path)) return false;
  return SaveSettingsTo(window, path);
}

bool OfferToSaveChanges(WinStart& window) {
  if (!window.CurrentSession().SettingsModified()) return true;
  switch (AskToSaveChanges(window)) {
    // A cancelled Save as or a failed write gives false too, so the changes are not lost to the
    // file about to open.
    case QMessageBox::Yes: return SaveSettings(window);
    case QMessageBox::No: return true;
    default: return false;
  }
}

// Does not ask about unsaved changes; a caller that must keep them calls OfferToSaveChanges first,
// as OpenSettings does.
bool OpenSettingsFile(WinStart& window, const fs::path& path) {
  Session& session = window.CurrentSession();
  RolvaneOptions& options = session.Options();
  CrapsSim* fresh = session.NewSimulation();
  if (fresh == nullptr) {
    ShowMessage(&window, MessageIcon::Error, QStringLiteral("Craps Sim Init Failed"),
                QStringLiteral("The simulation software could not be loaded.\n"
                               "Uninstall, and rerun the installation program"));
    return false;
  }
  CrapsSim* current = session.Simulation();
  // The options work on the new simulation during the load, while the session still holds the
  // current one to fall back on.
  options.SetSimulation(fresh);
  if (!options.Load(&path)) {
    const QString loadError = Text(options.LastError());
    // The options go back to the current simulation before the new one is discarded, so they are
    // not left set to a discarded one.
    options.SetSimulation(current);
    session.DiscardSimulation(fresh);
    ShowMessage(&window, MessageIcon::Error, QStringLiteral("Could not load simulation settings"),
                QStringLiteral("The simulaton options file '%1'\ncould not be loaded. The error was:\n%2")
                    .arg(Text(path), loadError));
    return false;
  }
  session.ReplaceSimulation(fresh);
  // Set before UpdateWindowTitle, which builds the title from it.
  options.currentSettingsFile = path.string();
  options.settingsFolder = path.parent_path().string();
  window.UpdateWindowTitle();
  session.SetSettingsModified(false);
  window.ReportSettingsWarnings(options.Warnings());
  return true;
}

bool OpenSettings(WinStart& window) {
  // Asked before the file dialog: after No, cancelling the dialog still leaves the changed
  // settings and their mark in place.
  if (!OfferToSaveChanges(window)) return false;
  FileDialogRequest request;
  request.mode = FileDialogRequest::Mode::Open;
  request.title = QStringLiteral("Open simulation settings");
  request.startPath = Text(window.CurrentSession().Options().settingsFolder);
  request.filters = SettingsFilters();
  request.helpTopic = kHelpTopicSaveOpen;
  const std::optional<QString> chosen = AskForFile(&window, request);
  if (!chosen) return false;
  return OpenSettingsFile(window, fs::path(chosen->toStdString()));
}

}  // namespace rolvane
