// WinBetSystems: the list of the simulation's betting systems with New
// (through the chosen module's InstNew), Edit (the module's own dialog),
// Delete (with the shooters and walkups that use the system) and Rename.
#pragma once

#include "ui_ID_WinBetSystems.h"

#include <QDialog>

class QMenu;

namespace rolvane {

class WinNewSystem;
class WinRenameSystem;
class Session;

class WinBetSystems : public QDialog {
  Q_OBJECT

 public:
  explicit WinBetSystems(Session& session, QWidget* parent = nullptr);

  Ui::ID_WinBetSystems& Controls() { return controls_; }
  QMenu& ContextMenu() { return *menu_; }
  WinNewSystem& NewSystemDialog() { return *newSystem_; }
  WinRenameSystem& RenameDialog() { return *rename_; }

  void AddBetSystem();
  void EditBetSystem();
  void DeleteBetSystem();
  void RenameBetSystem();

 private:
  friend void OpenWinBetSystems(WinBetSystems& dialog, QWidget* owner);

  void FillBetSystemList(int selection, bool byIndex);
  // The selected system's index; warns and answers -1 when none is.
  int SelectedSystemOrWarn();

  Session& session_;
  Ui::ID_WinBetSystems controls_;
  QMenu* menu_;
  WinNewSystem* newSystem_;   // child
  WinRenameSystem* rename_;   // child
};

void OpenWinBetSystems(WinBetSystems& dialog, QWidget* owner);

}  // namespace rolvane
