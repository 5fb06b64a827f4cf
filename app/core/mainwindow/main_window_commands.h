// The main window's commands: its menu, its buttons, and the dialogs it owns
// for them (risk-of-ruin setup and run, welcome, getting-started help,
// clear-settings confirmation, About, warning). Installed on a WinStart by
// the application before start-up, so that the start-up paths (first
// activation, autorun_ror) reach the same dialogs.
#pragma once

#include "mainwindow/main_menu.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QPushButton;

namespace rolvane {

class WinAbout;
class WinClearSettings;
class WinFirstHelp;
class WinFirstTime;
class WinRORSetup;
class WinRORSim;
class WinStart;
class WinWarning;

class MainWindowCommands : public QObject {
  Q_OBJECT

 public:
  explicit MainWindowCommands(WinStart& window);
  ~MainWindowCommands() override;

  // Windows of other parts of the program (setup editors, wizards,
  // calculators) plug in here; a command nobody provides stays disabled.
  // The provider answers whether the user confirmed; a confirmed simulation
  // or craps setup marks the settings as changed.
  using Provider = std::function<bool()>;
  void Provide(MainCommand command, Provider provider);

  QAction* Action(MainCommand command) const { return actions_.value(command); }
  WinStart& Window() { return window_; }
  void Trigger(MainCommand command);

  // --- Commands.
  void RunSimulation();
  void RunRiskOfRuin();
  // The risk-of-ruin setup and, when confirmed, the run without the
  // result dialog (autorun_ror); true when confirmed.
  std::optional<int32_t> RunRiskOfRuinUnattended();
  void ViewOtherReport();
  void SaveDefaultOptions();
  // Exit: asks about unsaved changes of a settings file, then closes.
  void Exit();
  // The question of Exit; false when the window is to stay open.
  bool MayClose();

  // --- Dialogs the main window owns.
  WinRORSetup& RorSetup() { return *rorSetup_; }
  WinRORSim& RorSim() { return *rorSim_; }
  WinFirstHelp& FirstHelp() { return *firstHelp_; }
  WinFirstTime& FirstTime() { return *firstTime_; }
  WinClearSettings& ClearSettingsDialog() { return *clearSettings_; }
  WinAbout& About() { return *about_; }
  WinWarning& Warning() { return *warning_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ConnectBuiltInCommands();
  void ConnectButtons();
  void InstallStartUpHooks();
  void On(MainCommand command, std::function<void()> action);

  WinStart& window_;
  QHash<int, QAction*> actions_;
  QHash<int, Provider> providers_;
  QHash<int, QPushButton*> buttons_;
  // Children of the main window, deleted with it.
  WinRORSetup* rorSetup_;
  WinRORSim* rorSim_;
  WinFirstHelp* firstHelp_;
  WinFirstTime* firstTime_;
  WinClearSettings* clearSettings_;
  WinAbout* about_;
  WinWarning* warning_;
};

// Creates the commands of window (a child of it) and answers them.
MainWindowCommands& InstallMainWindowCommands(WinStart& window);

// The commands installed on window; null when none are.
MainWindowCommands* CommandsOf(WinStart& window);

}  // namespace rolvane
