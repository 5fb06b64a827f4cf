// WinEditSpot: the walkup list of one table spot: walkups created (new or
// as a copy of the selected one), edited and deleted.
#pragma once

#include "ui_ID_WinEditSpot.h"

#include <rolvane/bet_module.h>

#include <QDialog>

class QMenu;

namespace rolvane {

class WinEditWalkup;
class Session;

class WinEditSpot : public QDialog {
  Q_OBJECT

 public:
  explicit WinEditSpot(Session& session, QWidget* parent = nullptr);

  Ui::ID_WinEditSpot& Controls() { return controls_; }
  QMenu& ContextMenu() { return *menu_; }
  WinEditWalkup& WalkupEditor() { return *walkupEditor_; }

  void AddWalkup();
  void EditWalkup();
  void DeleteWalkup();

 private:
  friend void OpenWinEditSpot(WinEditSpot& dialog, QWidget* owner, TableSpot& spot);

  void FillWalkupList(int row);
  // The selected walkup's position; -1 after telling the user there is none.
  int SelectedWalkup();
  void OnClose();

  Session& session_;
  Ui::ID_WinEditSpot controls_;
  QMenu* menu_;
  WinEditWalkup* walkupEditor_;  // child
  TableSpot* spot_ = nullptr;
  SimSetup* setup_ = nullptr;
};

// Runs the walkup list of spot modally over owner.
void OpenWinEditSpot(WinEditSpot& dialog, QWidget* owner, TableSpot& spot);

}  // namespace rolvane
