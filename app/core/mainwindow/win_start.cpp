#include "mainwindow/win_start.h"

#include "mainwindow/module_host_services.h"

#include "run/run_cancelled.h"
#include "run/run_simulation.h"
#include "run/run_window.h"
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

constexpr int kHelpTopicMain = 100;
// The autorun code of a run that failed: nothing was done.
constexpr int kExitCommandLineFailed = 0;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.c_str()); }

}  // namespace

WinStart* TheMainWindow() { return gMainWindow; }

WinStart::WinStart(QWidget* parent) : QMainWindow(parent) {
  controls_.setupUi(this);
  // The summary's values never widen the window (their labels ignore their
  // text's width) but take all the width the form has; from the start it is
  // wide enough for every button and a shortened report path, and it keeps
  // that size across runs.
  controls_.label_ReportFile->setMinimumWidth(
      controls_.label_ReportFile->fontMetrics().horizontalAdvance(QString(kShortenedPathLength, QLatin1Char('x'))));
  resize(sizeHint().expandedTo(minimumSizeHint()));
  simulationWindow_ = new WinSimulation(this);
  AddHelpKey(*this, kHelpTopicMain);
}

WinStart::~WinStart() { ShutDown(); }

WinStart::StartUpResult WinStart::StartUp(const std::string& commandLineText, const fs::path& executablePath) {
  EnterThreadApartment();
  status_ = kStatusNoRunYet;
  gMainWindow = this;
  if (!session_.Open(ProgramFolderFor(executablePath))) {
    ShowMessage(this, MessageIcon::Error, QStringLiteral("Craps Sim Init Failed"),
                QStringLiteral("The simulation software could not be loaded.\n"
                               "Uninstall, and rerun the installation program"));
    return {false, std::nullopt};
  }
  LoadBetModules();
  RolvaneOptions& options = session_.Options();

  options.SetUserDataFolder(GetUserDataFolder());
  options.RemoveLeftoverSaves();
  LoadDefaultSettings();

  if (!commandLineText.empty() && !options.LoadCommandLine(commandLineText)) {
    ShowMessage(this, MessageIcon::Exclamation, QStringLiteral("Command line options failed to load"),
                QStringLiteral("The command line options could not be loaded. The error was:\n") +
                    FromUtf8(options.LastError()));
    // The settings now hold a half-read command line: writing them into the
    // default file would replace the user's settings with them.
    saveDefaultFileOnShutdown_ = false;
    // Nothing ran: a script that asked for autorun must not read success.
    return {false, kExitCommandLineFailed};
  }

  if (options.autorun || options.autorunRor) {
    // A batch run from a script must not change the settings a user works
    // with: what it ran came from its own command line.
    saveDefaultFileOnShutdown_ = false;
  }
  if (!commandLineText.empty())
    settingsWarnings_.insert(settingsWarnings_.end(), options.Warnings().begin(), options.Warnings().end());
  ReportSettingsWarnings(settingsWarnings_);
  settingsWarnings_.clear();
  if (options.autorun) return {false, RunAutorun()};
  if (options.autorunRor) return {false, RunAutorunRiskOfRuin()};
  return {true, std::nullopt};
}

bool WinStart::LoadBetModules() {
  if (!session_.LoadBetModules(&ModuleHostServices())) {
    ShowMessage(this, MessageIcon::Error, QStringLiteral("No Bet Modules"),
                QStringLiteral("There are no Betting Modules (.so files) in the 'BetModules' subdirectory.\n"
                               "Uninstall, and rerun the installation program"));
    return false;
  }
  return true;
}

bool WinStart::LoadDefaultSettings() {
  RolvaneOptions& options = session_.Options();
  if (options.Load()) {
    settingsWarnings_ = options.Warnings();
    return true;
  }
  const QString loadError = FromUtf8(options.LastError());
  fs::path defaultFile;
  QString note;
  // The shipped start-up settings are no file of the user's to keep.
  if (options.GetSettingsPath(defaultFile)) KeepCopyOfFailedDefaultFile(defaultFile, note);
  ShowMessage(this, MessageIcon::Exclamation, QStringLiteral("Default options failed to load"),
              QStringLiteral("The default options could not be loaded. The error was:\n") + loadError + note);
  options.Clear(nullptr, false);
  return false;
}

// Values that a load refused and replaced by their defaults: the user hears
// which lines they were. An unattended run has nobody to answer a box.
void WinStart::ReportSettingsWarnings(const std::vector<std::string>& warnings) {
  if (warnings.empty()) return;
  QString text = QStringLiteral("Some settings values were refused and their defaults are used:\n");
  for (const std::string& warning : warnings) text += FromUtf8(warning) + QLatin1Char('\n');
  if (session_.Options().autorun || session_.Options().autorunRor) {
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
  return RunUnattended([this] { return std::optional<int32_t>(RunSimulationAndReport(*simulationWindow_, *this, false)); });
}

int WinStart::RunAutorunRiskOfRuin() {
  return RunUnattended([this] { return autorunRiskOfRuin_ ? autorunRiskOfRuin_() : std::nullopt; });
}

// Both unattended runs alike: a stop asked for by a signal is a cancel (the
// run ends through the engine and counts as failed), and the result, its
// errors, the first warnings and what became of the report are told to the
// script that started the run.
int WinStart::RunUnattended(const UnattendedRun& run) {
  showMinimized();
  StopSignals stopSignals([this] { CancelRuns(); });
  const std::optional<int32_t> result = run();
  if (!result) return 0;  // nothing ran
  status_ = ResultToTell(*result, session_.Simulation());
  CrapsSim* sim = session_.Simulation();
  const bool hasReport = !lastReportFile_.empty() && session_.CurrentSimSetup()->output_type != OUTPUT_NONE;
  const bool reportWritten = hasReport && RVReportWritten(sim) != 0;
  const std::string text =
      UnattendedResultText(*result, sim, hasReport ? lastReportFile_.string() : std::string(), reportWritten);
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
  if (reportWritten) {
    std::printf("Report written to: %s\n", lastReportFile_.c_str());
    std::fflush(stdout);
  }
  return *result == SIM_RESULT_ERRORS || stopSignals.Received() ? 0 : 1;
}

void WinStart::CancelRuns() {
  for (RunWindow* window : findChildren<RunWindow*>()) window->RequestCancel();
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
  RolvaneOptions& options = session_.Options();
  // An unattended run has nobody to answer the first-run windows.
  if (options.autorun || options.autorunRor) return;
  RunFirstActivation(options, firstActivation_);
}

void WinStart::ShutDown() {
  if (session_.Simulation() != nullptr && saveDefaultFileOnShutdown_ && !session_.Options().Save()) {
    // The old default file is kept; the user must hear that this session's
    // settings were not saved.
    ShowMessage(this, MessageIcon::Exclamation, QStringLiteral("Default options could not be saved"),
                QStringLiteral("The default options could not be saved. The error was:\n") +
                    FromUtf8(session_.Options().LastError()));
  }
  session_.Close();
  LeaveThreadApartment();
  if (gMainWindow == this) gMainWindow = nullptr;
}

}  // namespace rolvane
