/*
 * Builds the main menu bar from a constant table of popups and items. BuildMainMenu walks the
 * table in order, creates one action for each item that has a command number, and returns those
 * actions keyed by that number. The caller connects behaviour to the actions afterwards; nothing
 * here runs a command. Table order is screen order, and the command numbers tie a row to its
 * handler.
 */
#include "mainwindow/main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace rolvane {

namespace {

// Must differ from every command number, since the builder tells separators apart by id alone.
constexpr int kSeparator = 0;

struct MenuItem {
  int id;  // kSeparator: a separator line
  const char* caption;
  const char* helpText;
};

struct MenuPopup {
  const char* caption;
  const char* helpText;
  // The list does not own its items. Their array lives as long as kMenu because the table is
  // brace-initialised at namespace scope; assigning a temporary list to this member later would
  // leave it dangling.
  std::initializer_list<MenuItem> items;
};

// Captions and help texts are read as Latin-1, so a UTF-8 character outside ASCII would show
// garbled. Each command number may appear once: a second row with the same number would replace
// the first in the returned hash.
const MenuPopup kMenu[] = {
    {"&File",
     "General operations",
     {
         {kCmdOpenSettings, "Open settings...", "Replace current settings from saved file"},
         {kCmdSaveSettings, "Save settings", "Save current settings to file"},
         {kCmdSaveSettingsAs, "Save settings as...", "Save current settings to new file"},
         {kSeparator, nullptr, nullptr},
         {kCmdClearSettings, "Clear settings...", nullptr},
         {kSeparator, nullptr, nullptr},
         {kCmdSetupWizard, "Simulation wizard...", nullptr},
         {kCmdProTestWizard, "Pro Test Wizard...", nullptr},
         {kSeparator, nullptr, nullptr},
         {kCmdExit, "E&xit", "Quit this program"},
     }},
    {"&Settings",
     nullptr,
     {
         {kCmdSimulationSetup, "Simulation setup...", "Setup simulation options"},
         {kCmdCrapsSetup, "Craps setup...", "Setup craps game options"},
         {kCmdBettingSystems, "Betting systems...", "Configure betting systems"},
         {kCmdShooters, "Shooters...", "Setup craps shooters"},
         {kCmdTableSpots, "Table/spots...", "Setup shooters at the table spots"},
     }},
    {"Simulation",
     nullptr,
     {
         {kCmdRunSimulation, "Run simulation", nullptr},
         {kCmdRunRiskOfRuin, "Run ROR simulation...", nullptr},
         {kSeparator, nullptr, nullptr},
         {kCmdViewReport, "View current report...", nullptr},
         {kCmdViewOtherReport, "View other report...", nullptr},
     }},
    {"&Tools",
     nullptr,
     {
         {kCmdDiceSetOptimizer, "Pro Test dice set optimizer...", nullptr},
         {kCmdProTestSolver, "Pro Test solver...", nullptr},
         {kSeparator, nullptr, nullptr},
         {kCmdTossbook, "Switch to Tossbook...", nullptr},
         {kCmdRecordingSheetSpreadsheet, "Pro Test Recording Sheet (spreadsheet)...", nullptr},
         {kCmdRecordingSheetHtml, "Pro Test Recording Sheet (HTML)", nullptr},
         {kSeparator, nullptr, nullptr},
         {kCmdRiskCalculators, "ROR calculator...", nullptr},
     }},
    {"&Help",
     "Help on the program",
     {
         {kCmdHelpTopics, "Help &topics...", "Help on using the program"},
         {kCmdGettingStarted, "Getting  started with Rolvane...", nullptr},
         {kCmdHelpProTest, "Help with Pro Test...", nullptr},
         {kSeparator, nullptr, nullptr},
         {kCmdDocumentation, "PDF documentation (Internet download)...", nullptr},
         {kCmdWebSite, "&Web site...", "Bring up web site about this program"},
         {kSeparator, nullptr, nullptr},
         {kCmdAbout, "&About...", "About this program"},
     }},
};

}  // namespace

QHash<int, QAction*> BuildMainMenu(QMainWindow& window) {
  QHash<int, QAction*> actions;
  QMenuBar* bar = window.menuBar();
  bar->setObjectName(QStringLiteral("ID_WinStart_menu_Main"));
  for (const MenuPopup& popup : kMenu) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(popup.caption));
    // The tip of a popup hangs on its menuAction, the entry shown in the bar. A null text sets no
    // tip.
    if (popup.helpText) menu->menuAction()->setStatusTip(QString::fromLatin1(popup.helpText));
    for (const MenuItem& item : popup.items) {
      if (item.id == kSeparator) {
        // Separators get no object name and no entry in the hash.
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString::fromLatin1(item.caption));
      // The name follows from the command number: Exit, 1009, becomes "menu_1009". Renumbering a
      // command therefore renames its action for anything that looks it up by name.
      action->setObjectName(QStringLiteral("menu_%1").arg(item.id));
      if (item.helpText) action->setStatusTip(QString::fromLatin1(item.helpText));
      actions.insert(item.id, action);
    }
  }
  return actions;
}

}  // namespace rolvane
