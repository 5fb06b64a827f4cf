/*
 * Connects the main window's menu actions, buttons and start-up hooks to the code that carries
 * them out. A button click triggers the action of the same command, so menu and button share one
 * handler and one enabled state. Commands implemented elsewhere start disabled and are switched on
 * through Provide, which also sets the wizard hooks of the first activation. The object is a child
 * of the window and filters its events, so that closing it can be refused while there are changes
 * to settle.
 */
#include "mainwindow/main_window_commands.h"

#include "dialogs/win_about.h"
#include "dialogs/win_clear_settings.h"
#include "dialogs/win_first_help.h"
#include "dialogs/win_first_time.h"
#include "dialogs/win_warning.h"
#include "help/help_topics.h"
#include "mainwindow/settings_file_commands.h"
#include "mainwindow/win_start.h"
#include "ror/run_ror_simulation.h"
#include "ror/win_ror_setup.h"
#include "ror/win_ror_sim.h"
#include "run/run_cancelled.h"
#include "run/run_simulation.h"
#include "shell/associated_program.h"
#include "shell/file_dialogs.h"
#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "shell/program_paths.h"
#include "shell/recording_sheets.h"
#include "shell/tossbook.h"

#include <rolvane_version.h>

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QShortcut>
#include <QStatusBar>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

constexpr int kHelpTopicProTest = 108;

// Looks only at the part after the last dot, in any case: "run.HTML" gives "html", which contains
// "htm" and counts, while "run.html.txt" gives "txt" and is opened as text.
bool IsHtmlReport(const QString& path) {
  return QFileInfo(path).suffix().toLower().contains(QLatin1String("htm"));
}

void OpenReport(QWidget* owner, const QString& path) {
  OpenOrSayWhatIsMissing(owner, path,
                         QLatin1String(IsHtmlReport(path) ? kHtmlMimeType : kTextMimeType));
}

}  // namespace

MainWindowCommands::MainWindowCommands(WinStart& window)
    : QObject(&window),
      window_(window),
      rorSetup_(new WinRORSetup(&window)),
      rorSim_(new WinRORSim(&window)),
      firstHelp_(new WinFirstHelp(window.CurrentSession().Options(), &window)),
      firstTime_(new WinFirstTime(&window)),
      clearSettings_(new WinClearSettings(&window)),
      about_(new WinAbout(&window)),
      warning_(new WinWarning(&window)) {
  setObjectName(QStringLiteral("MainWindowCommands"));
  // The order matters from here: the actions must exist before anything is connected to them, and
  // ConnectBuiltInCommands must have disabled the provider commands before ConnectButtons copies
  // the enabled states.
  actions_ = BuildMainMenu(window);
  window.statusBar();  // shows the menu items' help texts
  ConnectBuiltInCommands();
  ConnectButtons();
  InstallStartUpHooks();
  window.installEventFilter(this);
}

MainWindowCommands::~MainWindowCommands() = default;

// The command must have a row in the menu table, otherwise there is no action to connect to. Using
// this as the context ends the connection when the commands object is destroyed, so a handler
// cannot run on a dead object.
void MainWindowCommands::On(MainCommand command, std::function<void()> action) {
  connect(actions_.value(command), &QAction::triggered, this, [action = std::move(action)] { action(); });
}

void MainWindowCommands::ConnectBuiltInCommands() {
  WinStart& window = window_;
  On(kCmdOpenSettings, [&window] { OpenSettings(window); });
  On(kCmdSaveSettings, [&window] { SaveSettings(window); });
  On(kCmdSaveSettingsAs, [&window] { SaveSettingsAs(window); });
  On(kCmdClearSettings, [&window] { window.ClearSettings(true); });
  On(kCmdExit, [this] { Exit(); });
  On(kCmdRunSimulation, [this] { RunSimulation(); });
  On(kCmdRunRiskOfRuin, [this] { RunRiskOfRuin(); });
  On(kCmdViewReport, [&window] { window.ViewReport(); });
  On(kCmdViewOtherReport, [this] { ViewOtherReport(); });
  On(kCmdTossbook, [&window] { StartTossbook(&window); });
  On(kCmdRecordingSheetSpreadsheet,
     [&window] { OpenRecordingSheetExcel(window.CurrentSession().ProgramFolder(), &window); });
  On(kCmdRecordingSheetHtml, [&window] { OpenRecordingSheetHtml(window.CurrentSession().ProgramFolder(), &window); });
  On(kCmdHelpTopics, [&window] { ShowHelpTopic(&window, kHelpMainTopic); });
  On(kCmdGettingStarted, [this] { OpenWinFirstHelp(*firstHelp_, &window_, true); });
  On(kCmdHelpProTest, [&window] { ShowHelpTopic(&window, kHelpTopicProTest); });
  On(kCmdDocumentation, [&window] {
    OpenOrSayWhatIsMissing(&window, QLatin1String(kDocumentationAddress), QLatin1String(kWebAddressMimeType));
  });
  On(kCmdWebSite, [&window] {
    OpenOrSayWhatIsMissing(&window, QLatin1String(kProductWebAddress), QLatin1String(kWebAddressMimeType));
  });
  On(kCmdAbout, [this] { OpenWinAbout(*about_, &window_); });

  // Commands of windows built elsewhere wait for their provider.
  for (MainCommand command : {kCmdSetupWizard, kCmdProTestWizard, kCmdSimulationSetup, kCmdCrapsSetup,
                              kCmdBettingSystems, kCmdShooters, kCmdTableSpots, kCmdDiceSetOptimizer,
                              kCmdProTestSolver, kCmdRiskCalculators}) {
    actions_.value(command)->setEnabled(false);
    On(command, [this, command] {
      // Looked up when the command runs, not when it is connected, so a later Provide takes effect
      // without reconnecting. The copy keeps the callable alive even if Provide replaces it while
      // it is running.
      const Provider provider = providers_.value(command);
      if (!provider || !provider()) return;
      // Reached only after the provider answered true. The other provider commands leave the
      // modified mark as it is.
      if (command == kCmdSimulationSetup || command == kCmdCrapsSetup) {
        window_.CurrentSession().SetSettingsModified(true);
      }
    });
  }

}

void MainWindowCommands::ConnectButtons() {
  Ui::ID_WinStart& controls = window_.Controls();
  const std::pair<QPushButton*, MainCommand> buttons[] = {
      {controls.cb_WizardProText, kCmdProTestWizard}, {controls.cb_WizardSim, kCmdSetupWizard},
      {controls.cb_Tossbook, kCmdTossbook},           {controls.cb_RunSim, kCmdRunSimulation},
      {controls.cb_RunRORSim, kCmdRunRiskOfRuin},     {controls.cb_ViewReport, kCmdViewReport},
      {controls.cb_Sim, kCmdSimulationSetup},         {controls.cb_Craps, kCmdCrapsSetup},
      {controls.cb_Betting, kCmdBettingSystems},      {controls.cb_Shooter, kCmdShooters},
      {controls.cb_Table, kCmdTableSpots},            {controls.cb_DiceCalc, kCmdDiceSetOptimizer},
      {controls.cb_RORCalc, kCmdRiskCalculators},     {controls.cb_ProTestSolver, kCmdProTestSolver},
  };
  for (const auto& [button, command] : buttons) {
    QAction* action = actions_.value(command);
    // enabledChanged reports changes only, so the present state has to be copied once by hand.
    button->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    // The click goes through the action rather than straight to the handler, so a button does
    // exactly what its menu item does.
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    buttons_.insert(command, button);
  }
  // The hidden button keeps its key: Alt+$ saves the default file.
  connect(controls.cb_SaveOptions, &QPushButton::clicked, this, &MainWindowCommands::SaveDefaultOptions);
  auto* saveDefault = new QShortcut(QKeySequence(QStringLiteral("Alt+$")), &window_);
  // click() does nothing on a disabled button, so the shortcut works only while cb_SaveOptions
  // stays enabled.
  connect(saveDefault, &QShortcut::activated, controls.cb_SaveOptions, &QPushButton::click);
}

// Sets the hooks for the chooser, the first help, the clear confirmation and the unattended
// risk-of-ruin run. The two wizard hooks are left to Provide.
void MainWindowCommands::InstallStartUpHooks() {
  FirstActivationWindows& hooks = window_.FirstActivationHooks();
  hooks.chooseFirstTime = [this] { return static_cast<int>(OpenWinFirstTime(*firstTime_, &window_)); };
  hooks.openFirstHelp = [this](bool besideOwner) { OpenWinFirstHelp(*firstHelp_, &window_, besideOwner); };
  window_.ConfirmClearSettingsHook() = [this](bool& resetWarnings) {
    // The address of the caller's flag is handed on, so that the dialog can answer through it as
    // well as through the return value.
    return OpenWinClearSettings(*clearSettings_, &window_, &resetWarnings);
  };
  window_.AutorunRiskOfRuinHook() = [this] { return RunRiskOfRuinUnattended(); };
}

void MainWindowCommands::Provide(MainCommand command, Provider provider) {
  // Read before the move below, after which provider can no longer be asked whether it was set.
  const bool provided = static_cast<bool>(provider);
  providers_.insert(command, std::move(provider));
  if (QAction* action = actions_.value(command)) action->setEnabled(provided);
  // The first activation offers the wizards only once they exist.
  FirstActivationWindows& hooks = window_.FirstActivationHooks();
  // The hook triggers the command instead of calling the provider, so the first activation takes
  // the same path as the menu. An empty provider disables the action and clears the hook again,
  // and RunFirstActivation then skips that wizard.
  const auto run = [this, command] { Trigger(command); };
  if (command == kCmdSetupWizard) hooks.runSetupWizard = provided ? std::function<void()>(run) : nullptr;
  if (command == kCmdProTestWizard) hooks.runProTestWizard = provided ? std::function<void()>(run) : nullptr;
}

// An unknown or disabled command is ignored.
void MainWindowCommands::Trigger(MainCommand command) {
  if (QAction* action = actions_.value(command); action && action->isEnabled()) action->trigger();
}

void MainWindowCommands::RunSimulation() {
  const int32_t result = RunSimulationAndReport(window_.SimulationWindow(), window_, true);
  window_.SetStatus(ResultToTell(result, window_.CurrentSession().Simulation()));
  window_.UpdateReportSummary();
}

void MainWindowCommands::RunRiskOfRuin() {
  if (!OpenWinRORSetup(*rorSetup_, &window_, *window_.CurrentSession().CurrentSimSetup())) return;
  // Remembered before the run, because the run may point the window at a new report file.
  const fs::path reportBefore = window_.LastReportFile();
  RunRORSimulationAndReport(*rorSim_, window_, true);
  // A run that left no report (cancelled, its empty file removed) leaves the
  // main window's View report on the report it had.
  std::error_code error;
  // With the error code, exists() does not throw; a path that cannot be examined counts as missing
  // and brings the earlier report back.
  if (!fs::exists(window_.LastReportFile(), error)) window_.SetLastReportFile(reportBefore);
}

// Empty means the setup was not confirmed and nothing ran. Otherwise the value is the run's result
// code, so callers must test has_value() and not the number, which may be zero.
std::optional<int32_t> MainWindowCommands::RunRiskOfRuinUnattended() {
  if (!OpenWinRORSetup(*rorSetup_, &window_, *window_.CurrentSession().CurrentSimSetup())) return std::nullopt;
  return RunRORSimulationAndReport(*rorSim_, window_, false);
}

void MainWindowCommands::ViewOtherReport() {
  // Reports are written to the per-user folder unless the report file
  // names a folder of its own.
  fs::path start(window_.CurrentSession().Options().outputFile);
  // "report.txt" has no folder and becomes report.txt in the user data folder; "out/report.txt"
  // has one and is left as it is.
  if (!start.has_parent_path()) start = GetUserDataFolder() / start;
  FileDialogRequest request;
  request.mode = FileDialogRequest::Mode::Open;
  request.title = QStringLiteral("Simulation result file");
  request.startPath = QString::fromStdString(start.string());
  request.filters = QStringList{QStringLiteral("Text report (.txt) (*.txt)"),
                                QStringLiteral("HTML report (.html) (*.html)"), QStringLiteral("All files (*.*)")};
  // A cancelled dialog gives no value, and nothing is opened.
  if (const std::optional<QString> chosen = AskForFile(&window_, request)) OpenReport(&window_, *chosen);
}

void MainWindowCommands::SaveDefaultOptions() {
  Session& session = window_.CurrentSession();
  if (!session.Options().Save()) {
    ShowMessage(&window_, MessageIcon::Error, QStringLiteral("Options not saved"),
                QStringLiteral("The current settings could not be saved to the local 'rolvane.dat' file. "
                               "The error was:\n") +
                    QString::fromStdString(session.Options().LastError()));
    return;
  }
  ShowMessage(&window_, MessageIcon::Information, QStringLiteral("Options saved"),
              QStringLiteral("The current settings have been saved to the local 'rolvane.dat' file"));
}

bool MainWindowCommands::MayClose() {
  // The default file is saved when the program ends anyway.
  if (window_.CurrentSession().Options().currentSettingsFile.empty()) return true;
  // Called only when a settings file is named, and its answer decides whether the window may
  // close.
  return OfferToSaveChanges(window_);
}

// Does not call MayClose itself: close() sends a close event, which passes through eventFilter,
// and asking here too would put the question twice.
void MainWindowCommands::Exit() { window_.close(); }

// The close box asks the same question as Exit.
bool MainWindowCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Close && !MayClose()) {
    // Both steps are needed: ignore() tells Qt that the close was refused, and returning true
    // keeps the event from reaching the window's own handler.
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

MainWindowCommands& InstallMainWindowCommands(WinStart& window) {
  // A second call for the same window returns the existing object. Without this check every
  // command would be connected twice and run twice per click.
  if (MainWindowCommands* installed = CommandsOf(window)) return *installed;
  // Not leaked: the constructor makes the window its parent, which deletes it.
  return *new MainWindowCommands(window);
}

// Searches direct children only, so commands installed on a window nested inside this one are not
// mistaken for its own.
MainWindowCommands* CommandsOf(WinStart& window) {
  return window.findChild<MainWindowCommands*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace rolvane
