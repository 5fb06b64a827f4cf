// The main window's menu: its items by command number, and the menu bar
// built from them.
#pragma once

#include <QHash>

class QAction;
class QMainWindow;

namespace rolvane {

enum MainCommand : int {
  kCmdOpenSettings = 1001,
  kCmdSaveSettings = 1002,
  kCmdSaveSettingsAs = 1003,
  kCmdClearSettings = 1005,
  kCmdSetupWizard = 1006,
  kCmdProTestWizard = 1007,
  kCmdExit = 1009,
  kCmdSimulationSetup = 1011,
  kCmdCrapsSetup = 1012,
  kCmdBettingSystems = 1013,
  kCmdShooters = 1014,
  kCmdTableSpots = 1015,
  kCmdRunSimulation = 1017,
  kCmdRunRiskOfRuin = 1018,
  kCmdViewReport = 1020,
  kCmdViewOtherReport = 1021,
  kCmdDiceSetOptimizer = 1023,
  kCmdProTestSolver = 1024,
  kCmdTossbook = 1026,
  kCmdRecordingSheetSpreadsheet = 1027,
  kCmdRecordingSheetHtml = 1028,
  kCmdRiskCalculators = 1030,
  kCmdHelpTopics = 1032,
  kCmdGettingStarted = 1033,
  kCmdHelpProTest = 1034,
  kCmdDocumentation = 1035,
  kCmdWebSite = 1040,
  kCmdAbout = 1041,
};

// Builds the menu bar "ID_WinStart_menu_Main" of window. Each item's action
// is named "menu_<number>" and carries its help text as status tip.
QHash<int, QAction*> BuildMainMenu(QMainWindow& window);

}  // namespace rolvane
