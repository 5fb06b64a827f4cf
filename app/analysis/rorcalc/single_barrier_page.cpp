/*
 * Connects the page's four solve buttons to the solve functions, which work on plain texts. A
 * click empties the answer box of its own group, takes the earnings and standard deviation texts
 * from the calculator as they stand at that moment, and gives the outcome to Show. Show either
 * fills the answer box or has the calculator report the message, with BoxOf naming the input box
 * it concerns.
 */
#include "rorcalc/single_barrier_page.h"

#include "dialogs/digit_boxes.h"
#include "rorcalc/win_ror_calc.h"
#include "shell/help_topic.h"

#include <QKeyEvent>

namespace rolvane {

namespace {

constexpr int kHelpTopicSingleBarrier = 115;

}  // namespace

SingleBarrierPage::SingleBarrierPage(WinRORCalc& calculator) : calculator_(calculator) {
  // The boxes exist only after this call, so the digit filters and the connections have to follow
  // it.
  controls_.setupUi(this);
  AcceptDigitsOnly(controls_.textb_TripRORRounds);
  AcceptDigitsOnly(controls_.textb_TripBankrollRounds);

  Ui::ID_SB& c = controls_;
  connect(c.cb_SolveROR, &QPushButton::clicked, this, [this] {
    // Emptied before the solve, so that a refused input does not leave the figure of an earlier
    // click standing.
    controls_.textb_RORAnswer->clear();
    Show(SolveForRor(calculator_.CurrentRiskTexts(), controls_.textb_Bank->text()), controls_.textb_RORAnswer);
  });
  connect(c.cb_SolveBank, &QPushButton::clicked, this, [this] {
    controls_.textb_BankAnswer->clear();
    Show(SolveForBank(calculator_.CurrentRiskTexts(), controls_.textb_ROR->text()), controls_.textb_BankAnswer);
  });
  connect(c.cb_SolveTripROR, &QPushButton::clicked, this, [this] {
    controls_.textb_TripRORAnswer->clear();
    Show(SolveForTripRor(calculator_.CurrentRiskTexts(), controls_.textb_TripBank->text(),
                         controls_.textb_TripRORRounds->text()),
         controls_.textb_TripRORAnswer);
  });
  connect(c.cb_SolveTripBankroll, &QPushButton::clicked, this, [this] {
    controls_.textb_TripBankrollAnswer->clear();
    Show(SolveForTripBankroll(calculator_.CurrentRiskTexts(), controls_.textb_TripROR->text(),
                              controls_.textb_TripBankrollRounds->text()),
         controls_.textb_TripBankrollAnswer);
  });
}

void SingleBarrierPage::Show(const SolveOutcome& outcome, QLineEdit* answer) {
  if (outcome.message) {
    calculator_.ShowInputProblem(this, outcome.messageOfCalculator, *outcome.message, BoxOf(outcome.message->focus));
    return;
  }
  answer->setText(outcome.answer);
  // setText leaves the cursor at the end; from the start a long answer, such as the one for a
  // missing standard deviation, shows its first words.
  answer->setCursorPosition(0);
}

QLineEdit* SingleBarrierPage::BoxOf(RorBox box) const {
  switch (box) {
    case RorBox::kBank: return controls_.textb_Bank;
    case RorBox::kRor: return controls_.textb_ROR;
    case RorBox::kTripBank: return controls_.textb_TripBank;
    case RorBox::kTripRorRounds: return controls_.textb_TripRORRounds;
    case RorBox::kTripRor: return controls_.textb_TripROR;
    case RorBox::kTripBankrollRounds: return controls_.textb_TripBankrollRounds;
    // Any other value belongs to no box of this page.
    default: return nullptr;
  }
}

void SingleBarrierPage::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::HelpContents)) {
    ShowHelpTopic(this, kHelpTopicSingleBarrier);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace rolvane
