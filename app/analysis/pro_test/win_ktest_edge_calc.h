// WinKTestEdgeCalc: the Pro Test edge calculator and dice-set optimiser.
// For a Pro Test shooter of the current simulation it computes the
// pass-line edge of the dice sets chosen per roll phase, finds the optimal
// sets for the pass line or the don't pass, ranks the sets for a payoff per
// dice sum, and hands the chosen sets to a betting system.
#pragma once

#include "pro_test/dice_set_optimizer.h"
#include "ui_ID_WinKTestEdgeCalc.h"

#include <QDialog>

#include <array>
#include <optional>

namespace rolvane {

class WinCopyDiceSets;
class Session;

class WinKTestEdgeCalc : public QDialog {
  Q_OBJECT

 public:
  explicit WinKTestEdgeCalc(Session& session, QWidget* parent = nullptr);

  Ui::ID_WinKTestEdgeCalc& Controls() { return controls_; }
  WinCopyDiceSets& CopyDiceSets() { return *copyDiceSets_; }
  // The simulation setup taken when the dialog opened.
  SimSetup* Setup() const { return setup_; }
  // The orientations selected in the eight dice-set lists, in block order.
  std::array<DieOrientation, 8> SelectedOrientations() const;

 private:
  friend void OpenWinKTestEdgeCalc(WinKTestEdgeCalc& form, QWidget* owner);

  // Fills the lists from the setup and the settings; false when no shooter
  // throws by Pro Test.
  bool Fill();
  void SelectOrientations(const std::array<DieOrientation, 8>& orientations);
  // The selected shooter, when its figures can give an edge; says why not.
  std::optional<EdgeShooter> SelectEdgeShooter();
  // The eleven returns typed, stored into the settings; empty (and said)
  // when one is out of range.
  std::optional<PayoffVector> TakeReturns();
  void ShowResults(const std::string& report);

  void OnCalculateEdge();
  void OnOptimize();
  void OnOptimalSetsForReturns();
  void OnComeOutSetReturn();
  void OnCopyToClipboard();
  void OnClose();

  std::array<QComboBox*, 8> DiceSetLists() const;
  std::array<QLineEdit*, 11> ReturnBoxes() const;

  Ui::ID_WinKTestEdgeCalc controls_;
  Session& session_;
  SimSetup* setup_ = nullptr;
  WinCopyDiceSets* copyDiceSets_;  // child, reused for every copy
};

// Runs the calculator modally over owner, on the current simulation's
// shooters; it starts on the shooter the settings' last_shooter names.
void OpenWinKTestEdgeCalc(WinKTestEdgeCalc& form, QWidget* owner);

}  // namespace rolvane
