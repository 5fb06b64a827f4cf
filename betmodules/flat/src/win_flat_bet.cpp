/*
 * Shows one flat betting system in a modal dialog and writes it back on OK. The constructor fills
 * the lists and then shows the form made from the bet; the order matters, because the form selects
 * items by position. From then on the controls alone hold the edits, until OK takes them back as a
 * form and stores that in the bet. Cancel stores nothing.
 */
#include "win_flat_bet.h"

#include <module_support/dialog_host.h>

#include <QRegularExpressionValidator>

namespace pondrel {

namespace {

constexpr int kFrontFaceForm = 2;
// Whole dollars and counts: nine digits always fit in 32 bits.
constexpr int kLongestNumber = 9;

QString NumberListText(int value) { return QString::number(value); }

// Adds the numbers in rising order without gaps, because the form turns a position into lowest +
// position: in the point list, which starts at 2, position 4 is the point 6.
void FillNumbers(QComboBox* list, int lowest, int highest) {
  for (int value = lowest; value <= highest; ++value) list->addItem(NumberListText(value), value);
}

// The pattern also admits an empty text, so readers of the field must expect one. A minus sign
// cannot be typed; the -1 for the table minimum comes from its option button.
void AcceptDigitsOnly(QLineEdit* edit) {
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  edit->setMaxLength(kLongestNumber);
}

}  // namespace

// OK writes into `bet`, so it must outlive the dialog.
WinFlatBet::WinFlatBet(RVFlatBet& bet, QWidget* owner)
    : QDialog(owner), bet_(bet) {
  setupUi(this);
  // Rows follow the form's phases and columns its sides, since ShowForm and TakeForm use the same
  // two indices for this table and for diceSetIndex.
  diceSetLists_ = {{{combo_SetSingleLeft, combo_SetSingleRight},
                    {combo_SetComeOutLeft, combo_SetComeOutRight},
                    {combo_Set410Left, combo_Set410Right},
                    {combo_Set59Left, combo_Set59Right},
                    {combo_Set68Left, combo_Set68Right}}};
  for (QLineEdit* edit : {textb_MaxBets, textb_BetOddsAmount, textb_BetAmount}) AcceptDigitsOnly(edit);
  FillLists();
  ShowForm(FormFromBet(bet_));

  module_support::ConnectHelp(*this, kHelpTopic);
  // Qt emits clicked for the user's click but not for setChecked, so ShowForm and OnMaxBetsEdited
  // do not set off this handler.
  connect(checkbox_MaxBets, &QCheckBox::clicked, this, &WinFlatBet::OnMaxBetsClicked);
  // Only the user's typing checks the limit box: the dialog's own filling
  // must not turn "no limit" into a limit of 0.
  connect(textb_MaxBets, &QLineEdit::textEdited, this, &WinFlatBet::OnMaxBetsEdited);
  connect(cb_OK, &QPushButton::clicked, this, &WinFlatBet::OnOk);
  connect(cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool WinFlatBet::Open() {
  return exec() == QDialog::Accepted;
}

void WinFlatBet::FillLists() {
  for (const auto& pair : diceSetLists_) {
    for (QComboBox* list : pair) {
      for (int orientation = 0; orientation < kOrientationCount; ++orientation) {
        list->addItem(QString::fromUtf8(RVGetDieSetStr(orientation, kFrontFaceForm)), orientation);
      }
    }
  }
  // Positions differ from the type numbers because some types are left out, so the list must be
  // filled from the same vector the form searches.
  for (const int32_t type : OfferedBetTypes()) combo_BetType->addItem(QString::fromUtf8(RVGetBetTypeStr(type)), type);
  FillNumbers(combo_Point, kLowestPoint, kHighestPoint);
  FillNumbers(combo_Die1, 1, 6);
  FillNumbers(combo_Die2, 1, 6);
  // The texts must stand in value order from SRR_ROLL_MINIMUM to SRR_ROLL_RANDOM, as the form adds
  // the position to SRR_ROLL_MINIMUM.
  for (QComboBox* list : {combo_SRRComeOut, combo_SRRPoint}) {
    list->addItems({QStringLiteral("Minimum SRR"), QStringLiteral("Maximum SRR"), QStringLiteral("Random roll")});
  }
}

void WinFlatBet::ShowForm(const FlatBetForm& form) {
  for (int phase = 0; phase < 5; ++phase) {
    for (int side = 0; side < 2; ++side) diceSetLists_[phase][side]->setCurrentIndex(form.diceSetIndex[phase][side]);
  }
  combo_BetType->setCurrentIndex(form.betTypeIndex);
  combo_Point->setCurrentIndex(form.pointIndex);
  combo_Die1->setCurrentIndex(form.die1Index);
  combo_Die2->setCurrentIndex(form.die2Index);

  optb_BetOddsNone->setChecked(form.odds == OddsChoice::None);
  optb_BetOddsMax->setChecked(form.odds == OddsChoice::Maximum);
  optb_BetOddsAmount->setChecked(form.odds == OddsChoice::Amount);
  textb_BetOddsAmount->setText(QString::fromStdString(form.oddsAmountText));
  // Both buttons of a pair are set, because unchecking one does not check the other.
  optb_BetMin->setChecked(form.betMinimum);
  optb_BetAmount->setChecked(!form.betMinimum);
  textb_BetAmount->setText(QString::fromStdString(form.betAmountText));

  optb_DiceSetSingle->setChecked(form.singleSet);
  optb_DiceSetState->setChecked(!form.singleSet);
  checkbox_Working->setChecked(form.working);
  optb_BetFreqAlways->setChecked(form.betAlways);
  optb_BetFreqComeOut->setChecked(!form.betAlways);
  combo_SRRComeOut->setCurrentIndex(form.srrComeOutIndex);
  combo_SRRPoint->setCurrentIndex(form.srrPointIndex);
  checkbox_MaxBets->setChecked(form.limitBets);
  textb_MaxBets->setText(QString::fromStdString(form.maxBetsText));
}

// The reverse of ShowForm. A list with nothing selected gives -1, which StoreForm replaces with a
// default.
FlatBetForm WinFlatBet::TakeForm() const {
  FlatBetForm form;
  for (int phase = 0; phase < 5; ++phase) {
    for (int side = 0; side < 2; ++side) form.diceSetIndex[phase][side] = diceSetLists_[phase][side]->currentIndex();
  }
  form.betTypeIndex = combo_BetType->currentIndex();
  form.pointIndex = combo_Point->currentIndex();
  form.die1Index = combo_Die1->currentIndex();
  form.die2Index = combo_Die2->currentIndex();
  form.odds = optb_BetOddsNone->isChecked()  ? OddsChoice::None
              : optb_BetOddsMax->isChecked() ? OddsChoice::Maximum
                                             : OddsChoice::Amount;
  // The texts are taken even when their option is off; StoreForm reads them only for the option
  // chosen.
  form.oddsAmountText = textb_BetOddsAmount->text().toStdString();
  form.betMinimum = optb_BetMin->isChecked();
  form.betAmountText = textb_BetAmount->text().toStdString();
  form.singleSet = optb_DiceSetSingle->isChecked();
  form.working = checkbox_Working->isChecked();
  form.betAlways = optb_BetFreqAlways->isChecked();
  form.srrComeOutIndex = combo_SRRComeOut->currentIndex();
  form.srrPointIndex = combo_SRRPoint->currentIndex();
  form.limitBets = checkbox_MaxBets->isChecked();
  form.maxBetsText = textb_MaxBets->text().toStdString();
  return form;
}

// Ticking the box beside an empty text fills in 1, as StoreForm would take an empty limit for no
// limit. A number already there is kept, and unticking leaves it alone.
void WinFlatBet::OnMaxBetsClicked(bool checked) {
  if (checked && textb_MaxBets->text().isEmpty()) textb_MaxBets->setText(QStringLiteral("1"));
}

// Deleting the text is an edit too and leaves the box ticked; StoreForm then still stores no
// limit.
void WinFlatBet::OnMaxBetsEdited() { checkbox_MaxBets->setChecked(true); }

// Stores before accepting, so the bet is up to date when Open returns true.
void WinFlatBet::OnOk() {
  StoreForm(TakeForm(), bet_);
  accept();
}

}  // namespace pondrel
