/*
 * Carries texts between the double-barrier boxes and SolveDoubleBarrier, which does the reading,
 * checking and computing. Solve adds the calculator's current risk texts to the page's own, then
 * shows either the results or a message. The page keeps only a reference to the calculator, which
 * must therefore outlive it.
 */
#include "rorcalc/double_barrier_page.h"

#include "rorcalc/win_ror_calc.h"
#include "shell/help_topic.h"

#include <QKeyEvent>

namespace rolvane {

namespace {

constexpr int kHelpTopicDoubleBarrier = 116;

}  // namespace

DoubleBarrierPage::DoubleBarrierPage(WinRORCalc& calculator) : calculator_(calculator) {
  controls_.setupUi(this);
  controls_.checkbox_Rounds->setChecked(false);
  controls_.textb_PReach->setText(QStringLiteral("5.0"));
  // Solve passes the list's index on as a DoubleBarrierChoice, so the entries must stand in the
  // order of that enum.
  controls_.combo_SolveFor->setCurrentIndex(kSolvePReach);
  connect(controls_.cb_Solve, &QPushButton::clicked, this, &DoubleBarrierPage::Solve);
}

void DoubleBarrierPage::Solve() {
  DoubleBarrierTexts texts;
  texts.goal = controls_.textb_Goal->text();
  texts.rounds = controls_.textb_Rounds->text();
  texts.bankroll = controls_.textb_Bankroll->text();
  texts.preach = controls_.textb_PReach->text();
  texts.unlimited = controls_.checkbox_Rounds->isChecked();
  texts.solveFor = controls_.combo_SolveFor->currentIndex();
  const DoubleBarrierOutcome outcome = SolveDoubleBarrier(calculator_.CurrentRiskTexts(), texts, fields_);
  if (outcome.message) {
    // A message ends the solve here, so the results of an earlier one stay on show.
    calculator_.ShowInputProblem(this, outcome.messageOfCalculator, *outcome.message, BoxOf(outcome.message->focus));
    return;
  }
  controls_.textb_Results->setPlainText(outcome.results);
}

QLineEdit* DoubleBarrierPage::BoxOf(RorBox box) const {
  switch (box) {
    case RorBox::kGoal: return controls_.textb_Goal;
    case RorBox::kRounds: return controls_.textb_Rounds;
    case RorBox::kBankroll: return controls_.textb_Bankroll;
    case RorBox::kPReach: return controls_.textb_PReach;
    // The earnings and standard deviation boxes belong to the calculator, so their messages get no
    // box from this page.
    default: return nullptr;
  }
}

void DoubleBarrierPage::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::HelpContents)) {
    ShowHelpTopic(this, kHelpTopicDoubleBarrier);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace rolvane
