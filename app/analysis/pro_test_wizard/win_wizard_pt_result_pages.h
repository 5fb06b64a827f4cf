// The Pro Test wizard's pages after the evaluation: no passing test, the
// warning of results that pass nothing but beat a random shooter, the
// choice of bet, and the optimal dice sets and edge for it.
#pragma once

#include "pro_test/win_pro_test_summary.h"
#include "pro_test_wizard_page.h"
#include "ui_ID_WinWizardPTBet.h"
#include "ui_ID_WinWizardPTFail.h"
#include "ui_ID_WinWizardPTResults.h"
#include "ui_ID_WinWizardPTWarn.h"
#include "win_edge_calc_summary.h"

namespace rolvane {

class WinWizardPTFail : public ProTestPage {
  Q_OBJECT

 public:
  WinWizardPTFail(QWidget* owner, ProTestWizardData& data);
  Ui::ID_WinWizardPTFail& Controls() { return controls_; }
  WinProTestSummary& Summary() { return summary_; }

 private:
  Ui::ID_WinWizardPTFail controls_;
  WinProTestSummary summary_;
};

class WinWizardPTWarn : public ProTestPage {
  Q_OBJECT

 public:
  WinWizardPTWarn(QWidget* owner, ProTestWizardData& data);
  Ui::ID_WinWizardPTWarn& Controls() { return controls_; }

 private:
  Ui::ID_WinWizardPTWarn controls_;
};

// Next keeps the bet, odds and point chosen; Previous drops them.
class WinWizardPTBet : public ProTestPage {
  Q_OBJECT

 public:
  WinWizardPTBet(QWidget* owner, ProTestWizardData& data);
  Ui::ID_WinWizardPTBet& Controls() { return controls_; }
  WinProTestSummary& Summary() { return summary_; }

 protected:
  bool Store(int32_t result) override;

 private:
  Ui::ID_WinWizardPTBet controls_;
  WinProTestSummary summary_;
};

// Computes the results for the chosen bet whenever it is shown; nothing
// reaches the settings until the wizard finishes.
class WinWizardPTResults : public ProTestPage {
  Q_OBJECT

 public:
  WinWizardPTResults(QWidget* owner, ProTestWizardData& data);
  Ui::ID_WinWizardPTResults& Controls() { return controls_; }
  WinEdgeCalcSummary& Details() { return details_; }

 private:
  Ui::ID_WinWizardPTResults controls_;
  WinEdgeCalcSummary details_;
};

}  // namespace rolvane
