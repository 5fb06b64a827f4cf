// WinSpots: the table spot list: spots created, opened for their walkups and
// deleted. Its Close asks about spots without walkups.
#pragma once

#include "ui_ID_WinSpots.h"

#include <rolvane/bet_module.h>

#include <QDialog>

class QMenu;

namespace rolvane {

class WinEditSpot;
class Session;

class WinSpots : public QDialog {
  Q_OBJECT

 public:
  explicit WinSpots(Session& session, QWidget* parent = nullptr);

  Ui::ID_WinSpots& Controls() { return controls_; }
  QMenu& ContextMenu() { return *menu_; }
  WinEditSpot& SpotEditor() { return *spotEditor_; }

  void AddSpot();
  void EditSpot();
  void DeleteSpot();
  // False when the user chose to go back and give a spot its walkups.
  bool CheckSpotsHaveWalkups();

 private:
  friend void OpenWinSpots(WinSpots& dialog, QWidget* owner);

  void FillSpotList(int row);
  // The selected spot's position; -1 after telling the user there is none.
  int SelectedSpot();

  Session& session_;
  Ui::ID_WinSpots controls_;
  QMenu* menu_;
  WinEditSpot* spotEditor_;  // child
  SimSetup* setup_ = nullptr;
};

// Runs the spot list modally over owner on the current simulation.
void OpenWinSpots(WinSpots& dialog, QWidget* owner);

}  // namespace rolvane
