/*
 * Runs the calculators' dialog around two figures, earnings and standard deviation, which the
 * pages read through CurrentRiskTexts. OpenWinRORCalc resets a reusable dialog, runs it modally
 * and copies the figures out only if OnOkPressed set ok_. The pages report bad input through
 * ShowInputProblem.
 */
#include "rorcalc/win_ror_calc.h"

#include "rorcalc/double_barrier_page.h"
#include "rorcalc/single_barrier_page.h"
#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"

#include <QKeyEvent>

namespace rolvane {

namespace {

constexpr int kHelpTopicRorCalc = 114;

}  // namespace

WinRORCalc::WinRORCalc(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  connect(controls_.cb_OK, &QPushButton::clicked, this, &WinRORCalc::OnOkPressed);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(controls_.cb_Help, &QPushButton::clicked, this, [this] { ShowHelpTopic(this, kHelpTopicRorCalc); });
  RebuildPages();
}

RiskTexts WinRORCalc::CurrentRiskTexts() const {
  return {controls_.textb_Earnings->text(), controls_.textb_SD->text()};
}

void WinRORCalc::ShowInputProblem(QWidget* page, bool ofCalculator, const RorMessage& message,
                                  QLineEdit* pageBox) {
  // The message comes before the focus change, so the user returns to the box at fault. A fault in
  // earnings or deviation overrides pageBox, which may be null.
  ShowMessage(ofCalculator ? this : page, MessageIcon::Error, message.title, message.text);
  QLineEdit* box = pageBox;
  if (message.focus == RorBox::kEarnings) box = controls_.textb_Earnings;
  if (message.focus == RorBox::kSd) box = controls_.textb_SD;
  if (box) box->setFocus();
}

void WinRORCalc::keyPressEvent(QKeyEvent* event) {
  // F1 that no page took: the calculators' own topic.
  if (event->matches(QKeySequence::HelpContents)) {
    ShowHelpTopic(this, kHelpTopicRorCalc);
    return;
  }
  QDialog::keyPressEvent(event);
}

void WinRORCalc::RebuildPages() {
  QTabWidget* tabs = controls_.tabctrl_RORCalc;
  while (tabs->count() > 0) {
    QWidget* page = tabs->widget(0);
    // removeTab only detaches the page, so it must be deleted here.
    tabs->removeTab(0);
    delete page;
  }
  singleBarrier_ = new SingleBarrierPage(*this);
  doubleBarrier_ = new DoubleBarrierPage(*this);
  // The tab widget becomes the pages' parent and owner; the two members only point at them and
  // change at every rebuild.
  tabs->addTab(singleBarrier_, QStringLiteral("Single Barrier"));
  tabs->addTab(doubleBarrier_, QStringLiteral("Double Barrier"));
}

void WinRORCalc::OnOkPressed() {
  ok_ = true;
  earnings_ = PlainNumber(controls_.textb_Earnings->text());
  sd_ = PlainNumber(controls_.textb_SD->text());
  accept();
}

bool OpenWinRORCalc(WinRORCalc& dialog, QWidget* owner, double& earnings, double& sd) {
  // Setting a parent without flags would reset the window flags, so the present ones are passed
  // along.
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.earnings_ = earnings;
  dialog.sd_ = sd;
  // Without this an OK from an earlier opening would make a later Cancel count as OK.
  dialog.ok_ = false;
  dialog.RebuildPages();
  // Six decimals limit what OK can return: 0.0123456 is shown, and stored, as 0.012346.
  dialog.controls_.textb_Earnings->setText(QString::asprintf("%lf", earnings));
  dialog.controls_.textb_SD->setText(QString::asprintf("%lf", sd));
  dialog.controls_.tabctrl_RORCalc->setCurrentIndex(0);
  ExecModal(dialog);
  if (!dialog.ok_) return false;
  earnings = dialog.earnings_;
  sd = dialog.sd_;
  return true;
}

}  // namespace rolvane
