// WinCopyDiceSets: picks the betting system that the edge calculator's dice
// sets are copied to.
#pragma once

#include "ui_ID_WinCopyDiceSets.h"

#include <tumblecore/tumblecore.h>

#include <QDialog>

class RolvaneOptions;

namespace rolvane {

class WinKTestEdgeCalc;

class WinCopyDiceSets : public QDialog {
  Q_OBJECT

 public:
  WinCopyDiceSets(RolvaneOptions& options, QWidget* parent = nullptr);

  Ui::ID_WinCopyDiceSets& Controls() { return controls_; }

 private:
  friend int32_t OpenWinCopyDiceSets(WinCopyDiceSets& dialog, QWidget* owner, const SimSetup& setup);

  void Fill(const SimSetup& setup);
  void OnOK();

  Ui::ID_WinCopyDiceSets controls_;
  RolvaneOptions& options_;
  int32_t chosen_ = -1;
};

// Runs the dialog modally over owner on the betting systems of setup;
// answers the index of the system chosen with OK, -1 on Cancel or when none
// was chosen.
int32_t OpenWinCopyDiceSets(WinCopyDiceSets& dialog, QWidget* owner, const SimSetup& setup);

// The edge calculator's "Copy dice sets to bet system...": the eight
// orientations of its lists go to the chosen system's module, which may
// refuse them.
void CopyDiceSetsToSystem(WinKTestEdgeCalc& calculator);

}  // namespace rolvane
