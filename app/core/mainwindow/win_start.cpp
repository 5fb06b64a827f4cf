#include "mainwindow/win_start.h"

#include "mainwindow/module_host_services.h"

#include "run/run_simulation.h"
#include "run/stop_signals.h"
#include "run/unattended_result.h"
#include "run/win_simulation.h"
#include "shell/help_topic.h"
#include "shell/program_paths.h"
#include "shell/message_box.h"
#include "shell/thread_apartment.h"

#include <modules/program_folder.h>

#include <QMetaObject>
#include <QShowEvent>

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

WinStart* gMainWindow = nullptr;
RolvaneOptions* gOptions = nullptr;

constexpr const char* kHelpFolderName = "help";
constexpr int kHelpTopicMain = 100;
// The autorun code of a run that failed: nothing was done.
constexpr int kExitCommandLineFailed = 0;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.c_str()); }

}  // namespace

WinStart* TheMainWindow() { return gMainWindow; }
RolvaneOptions* TheOptions() { return gOptions; }

WinStart::WinStart(QWidget* parent) : QMainWindow(parent) {
  controls_.setupUi(this);
  // The summary's values never widen the window (their labels ignore their
  // text's width); from the start it is wide enough for every button and a
  // shortened report path, and it keeps that size across runs.
  controls_.label_ReportFile->setMinimumWidth(
      controls_.label_ReportFile->fontMetrics().horizontalAdvance(QString(kShortenedPathLength, QLatin1Char('x'))));
  resize(sizeHint().expandedTo(minimumSizeHint()));
  simulationWindow_ = new WinSimulation(this);
  AddHelpKey(*this, kHelpTopicMain);
}

WinStart::~WinStart() { ShutDown(); }

WinStart::StartUpResult WinStart::StartUp(const std::string& commandLineText, const fs::path& executablePath) {
  EnterThreadApartment();
  settingsModified_ = false;
  status_ = kStatusNoRunYet;
  gOptions = &options_;

  programFolder_ = ProgramFolderFor(executablePath);
  options_.SetProgramFolder(programFolder_);
  gMainWindow = this;

  sim_ = RVNewCrapsSim(RV_INTERFACE_VERSION);
  if (sim_ == nullptr) {
    ShowMessage(this, MessageIcon::Error, QStringLiteral("Craps Sim Init Failed"),
                QStringLiteral("The simulation software could not be loaded.\n"
                               "Uninstall, and rerun the installation program"));
    return {false, std::nullopt};
  }
  options_.SetSimulation(sim_);
  options_.SetDefaults();
  LoadBetModules();

  // Help is the program's own: a folder of the same name elsewhere (such as
  // the current folder) must not replace it.
  helpFilePath_ = programFolder_ / kHelpFolderName;

  options_.SetUserDataFolder(GetUserDataFolder());
  options_.RemoveLeftoverSaves();
  LoadDefaultSettings();

  if (!commandLineText.empty() && !options_.LoadCommandLine(commandLineText)) {
    ShowMessage(this, MessageIcon::Exclamation, QStringLiteral("Command line options failed to load"),
                QStringLiteral("The command line options could not be loaded. The error was:\n") +
                    FromUtf8(options_.LastError()));
    // The settings now hold a half-read command line: writing them into the
    // default file would replace the user's settings with them.
    saveDefaultFileOnShutdown_ = false;
    // Nothing ran: a script that asked for autorun must not read success.
    return {false, kExitCommandLineFailed};
  }

  if (options_.autorun || options_.autorunRor) {
    // A batch run from a script must not change the settings a user works
    // with: what it ran came from its own command line.
    saveDefaultFileOnShutdown_ = false;
  }
  if (!commandLineText.empty())
    settingsWarnings_.insert(settingsWarnings_.end(), options_.Warnings().begin(), options_.Warnings().end());
  ReportSettingsWarnings(settingsWarnings_);
  settingsWarnings_.clear();
  if (options_.autorun) return {false, RunAutorun()};
  if (options_.autorunRor) return {false, RunAutorunRiskOfRuin()};
  return {true, std::nullopt};
}

bool WinStart::LoadBetModules() {
  modules_.SetHostServices(&ModuleHostServices());
  const std::size_t filesFound = modules_.LoadFrom(programFolder_);
  SimSetup& setup = *CurrentSimSetup();
  if (filesFound == 0) {
    setup.modules = nullptr;
    setup.moduleCount = 0;
    ShowMessage(this, MessageIcon::Error, QStringLiteral("No Bet Modules"),
                QStringLiteral("There are no Betting Modules (.so files) in the 'BetModules' subdirectory.\n"
                               "Uninstall, and rerun the installation program"));
    return false;
  }
  setup.modules = modules_.Table();
  setup.moduleCount = modules_.Count();
  return true;
}

bool WinStart::LoadDefaultSettings() {
  if (options_.Load()) {
    settingsWarnings_ = options_.Warnings();
    return true;
  }
  const QString loadError = FromUtf8(options_.LastError());
  fs::path defaultFile;
  QString note;
  // The shipped start-up settings are no file of the user's to keep.
  if (options_.GetSettingsPath(defaultFile)) KeepCopyOfFailedDefaultFile(defaultFile, note);
  ShowMessage(this, MessageIcon::Exclamation, QStringLiteral("Default options failed to load"),
              QStringLiteral("The default options could not be loaded. The error was:\n") + loadError + note);
  options_.Clear(nullptr, false);
  return false;
}

// Values that a load refused and replaced by their defaults: the user hears
// which lines they were. An unattended run has nobody to answer a box.
void WinStart::ReportSettingsWarnings(const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  QString text = QStringLiteral("Some settings values were refused and their defaults are used:\n");
  for (const std::string& warning : warnings) text += FromUtf8(warning) + QLatin1Char('\n');
  if (options_.autorun || options_.autorunRor) {
    std::fprintf(stderr, "%s", text.toLocal8Bit().constData());
    std::fflush(stderr);
    return;
  }
  ShowMessage(this, MessageIcon::Exclamation, QStringLiteral("Settings replaced by their defaults"), text);
}

// The settings start empty after a failed default file, and shutdown writes
// the default file: the user's file is copied aside first so that nothing of
// it is lost. When even that fails, shutdown leaves the file alone.
void WinStart::KeepCopyOfFailedDefaultFile(const fs::path& file, QString& note) {
  std::error_code error;
  fs::path backup = file;
  backup += ".bak";
  for (int number = 2; fs::exists(backup, error) && number < 1000; ++number) {
    backup = file;
    backup += ".bak" + std::to_string(number);
  }
  if (!fs::exists(backup, error) && fs::copy_file(file, backup, error)) {
    note = QStringLiteral("\n\nA copy of the file was kept as:\n") + FromUtf8(fs::absolute(backup, error).string());
    return;
  }
  saveDefaultFileOnShutdown_ = false;
  note = QStringLiteral("\n\nThe file will not be overwritten when the program ends:\n") +
         FromUtf8(fs::absolute(file, error).string());
}

int WinStart::RunAutorun() {
  showMinimized();
  // A stop asked for by a signal is a cancel: the report is finished as
  // a cancelled run, and the run counts as failed.
  StopSignals stopSignals([this] { simulationWindow_->RequestCancel(); });
  const int32_t result = RunSimulationAndReport(*simulationWindow_, *this, false);
  status_ = result;
  std::error_code error;
  const bool reportWritten = !lastReportFile_.empty() && fs::exists(lastReportFile_, error);
  const std::string text = UnattendedResultText(result, sim_, reportWritten ? lastReportFile_.string() : std::string());
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
  if (reportWritten) {
    std::printf("Report written to: %s\n", lastReportFile_.c_str());
    std::fflush(stdout);
  }
  return result == SIM_RESULT_ERRORS || stopSignals.Received() ? 0 : 1;
}

int WinStart::RunAutorunRiskOfRuin() {
  showMinimized();
  const bool confirmed = autorunRiskOfRuin_ && autorunRiskOfRuin_();
  return confirmed ? 1 : 0;
}

void WinStart::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (firstActivationPending_) {
    QMetaObject::invokeMethod(this, &WinStart::RunFirstActivationOnce, Qt::QueuedConnection);
  }
}

void WinStart::RunFirstActivationOnce() {
  if (!firstActivationPending_) return;
  firstActivationPending_ = false;
  UpdateReportSummary();
  UpdateWindowTitle();
  // An unattended run has nobody to answer the first-run windows.
  if (options_.autorun || options_.autorunRor) return;
  RunFirstActivation(options_, firstActivation_);
}

void WinStart::ShutDown() {
  if (sim_ != nullptr) {
    if (saveDefaultFileOnShutdown_ && !options_.Save()) {
      // The old default file is kept; the user must hear that this
      // session's settings were not saved.
      ShowMessage(this, MessageIcon::Exclamation, QStringLiteral("Default options could not be saved"),
                  QStringLiteral("The default options could not be saved. The error was:\n") +
                      FromUtf8(options_.LastError()));
    }
    // Module instances are deleted by their modules, so before the
    // libraries go.
    options_.Clear(sim_, false);
    SimSetup& setup = *CurrentSimSetup();
    setup.modules = nullptr;
    setup.moduleCount = 0;
    modules_.UnloadAll();
    RVDeleteCrapsSim(sim_);
    sim_ = nullptr;
    options_.SetSimulation(nullptr);
  }
  LeaveThreadApartment();
  if (gMainWindow == this) gMainWindow = nullptr;
  if (gOptions == &options_) gOptions = nullptr;
}

}  // namespace rolvane
