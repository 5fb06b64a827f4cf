// WinShooters: the list of the simulation's shooters with New (a copy of
// the selected one, or a new shooter), Edit and Delete. Deleting a shooter
// deletes the walkups that use it.
#pragma once

#include "shooter_editor_tools.h"
#include "ui_ID_WinShooters.h"

#include <QDialog>

class QMenu;

namespace rolvane {

class WinEditShooter;
class Session;

class WinShooters : public QDialog {
  Q_OBJECT

 public:
  WinShooters(Session& session, ShooterEditorTools tools, QWidget* parent = nullptr);

  Ui::ID_WinShooters& Controls() { return controls_; }
  QMenu& ContextMenu() { return *menu_; }
  WinEditShooter& Editor() { return *editor_; }

  void AddShooter();
  void EditShooter();
  void DeleteShooter();

 private:
  friend void OpenWinShooters(WinShooters& dialog, QWidget* owner);

  // Refills the list and selects the row carrying shooter index (byIndex)
  // or the row at that list position.
  void FillShooterList(int selection, bool byIndex);
  int SelectedShooter() const;

  Session& session_;
  Ui::ID_WinShooters controls_;
  QMenu* menu_;
  WinEditShooter* editor_;  // child
};

void OpenWinShooters(WinShooters& dialog, QWidget* owner);

}  // namespace rolvane
