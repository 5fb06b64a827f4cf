// WinStart: the main window and the application's controller. It owns the
// session (simulation, betting modules, settings, program folder, changed
// flag), starts and ends it, and shows the last run's report summary.
#pragma once

#include "mainwindow/first_activation.h"
#include "ui_ID_WinStart.h"

#include <rolvane/bet_module.h>
#include <session/session.h>

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

class WinSimulation;

// SimResult-like status before the first run.
inline constexpr int32_t kStatusNoRunYet = 7;
// The summary shows a report path of at most this many characters.
inline constexpr int kShortenedPathLength = 60;

class WinStart : public QMainWindow {
  Q_OBJECT

 public:
  // How start-up ended: the window stays open for the user, or the program
  // ends now (autorun done, or a failure that was reported). An exit code
  // is given by the autorun paths and by a command line that failed.
  struct StartUpResult {
    bool keepOpen = true;
    std::optional<int> exitCode;
  };

  explicit WinStart(QWidget* parent = nullptr);
  ~WinStart() override;  // shuts down: saves the default file, unloads the modules

  // Runs the start-up sequence. executablePath decides the program folder.
  StartUpResult StartUp(const std::string& commandLineText, const std::filesystem::path& executablePath);

  // The simulation, modules and settings the dialogs edit.
  Session& CurrentSession() { return session_; }
  const Session& CurrentSession() const { return session_; }

  // Empties the settings into a new simulation; with ask, the user confirms first.
  void ClearSettings(bool ask);

  const std::filesystem::path& LastReportFile() const { return lastReportFile_; }
  // Text of the last report file; stays valid until the next SetLastReportFile.
  const char* LastReportFileText() const { return lastReportFileText_.c_str(); }
  void SetLastReportFile(const std::filesystem::path& path);

  int32_t Status() const { return status_; }
  // Tells the user of settings values a load refused (replaced by their
  // defaults): a message box, or standard error in an unattended run.
  void ReportSettingsWarnings(const std::vector<std::string>& warnings);
  void SetStatus(int32_t status) { status_ = status; }

  Ui::ID_WinStart& Controls() { return controls_; }
  WinSimulation& SimulationWindow() { return *simulationWindow_; }

  // --- Windows built elsewhere, plugged in by their owners.
  FirstActivationWindows& FirstActivationHooks() { return firstActivation_; }
  // The clear-settings confirmation: false on Cancel; resetWarnings tells
  // whether the warning flags are to be set again.
  std::function<bool(bool& resetWarnings)>& ConfirmClearSettingsHook() { return confirmClearSettings_; }
  // The risk-of-ruin setup dialog and run of autorun_ror: the run's
  // SimResult when the user confirmed the setup (the run then follows
  // without result dialog), none when not.
  using UnattendedRun = std::function<std::optional<int32_t>()>;
  UnattendedRun& AutorunRiskOfRuinHook() { return autorunRiskOfRuin_; }

  // --- Main-window commands (their own file).
  // Shows the last run's results, read from the simulation right after the
  // run, and hands the risk-of-ruin calculator its figures. Settings that
  // replace the simulation (a wizard's Finish, Open or Clear settings) leave
  // the results as they were until the next run.
  void UpdateReportSummary();
  void UpdateWindowTitle();
  void ViewReport();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void RunFirstActivationOnce();
  bool LoadBetModules();
  bool LoadDefaultSettings();
  void KeepCopyOfFailedDefaultFile(const std::filesystem::path& file, QString& note);
  int RunAutorun();
  int RunAutorunRiskOfRuin();
  int RunUnattended(const UnattendedRun& run);
  void CancelRuns();
  void ShutDown();

  Ui::ID_WinStart controls_;
  WinSimulation* simulationWindow_ = nullptr;  // child of this window
  Session session_;
  std::filesystem::path lastReportFile_;
  std::string lastReportFileText_;
  int32_t status_ = kStatusNoRunYet;
  bool firstActivationPending_ = true;
  // False when a default file that failed to load could not be kept aside,
  // or when the command line failed half-way: then shutdown must not write
  // over the default file.
  bool saveDefaultFileOnShutdown_ = true;
  // Refused values of the default file and the command line, told once both
  // are read (whether the run is unattended is known only then).
  std::vector<std::string> settingsWarnings_;

  FirstActivationWindows firstActivation_;
  std::function<bool(bool&)> confirmClearSettings_;
  UnattendedRun autorunRiskOfRuin_;
};

// The main window, set during start-up; null before and after its life.
WinStart* TheMainWindow();

}  // namespace rolvane
