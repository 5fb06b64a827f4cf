/*
 * Shows the payout pairs of a table rules record in text boxes and writes them back on OK. A table
 * of member pointers names the controls of each pair, and compile-time checks guard it against
 * missing or repeated entries. The constructor flattens that table into two arrays indexed by
 * value, which the form shares, so showing and reading the form are plain loops. OpenWinOdds must
 * run before the form is read, since it is what fills form_ and clears the result of the previous
 * run.
 */
#include "win_odds.h"

#include "dialogs/up_down.h"
#include "editor_dialogs.h"
#include "shell/modal_dialog.h"

#include <session/session.h>

namespace rolvane {

namespace {

constexpr int kHelpTopicOdds = 121;

// The boxes and up-downs of each payout pair, in the order of the pairs. One
// row a pair, so that a pair without its controls does not build.
using Form = Ui::ID_WinOdds;
// Pointers to members instead of widget pointers: the table can then be a compile-time constant,
// and the constructor applies it to the dialog's own controls_ once setupUi has created the
// widgets.
struct PairControls {
  QLineEdit* Form::*fromBox;
  QLineEdit* Form::*toBox;
  UpDown* Form::*fromUpDown;
  UpDown* Form::*toUpDown;
};
// A row's position is the pair's index in the form, so rows must keep the order of kPayoutPairs.
// The size check below notices a missing row but not two swapped ones.
constexpr auto kPairControls = std::to_array<PairControls>({
    {&Form::textb_Place68From, &Form::textb_Place68To, &Form::updown_Place68From, &Form::updown_Place68To},
    {&Form::textb_Place59From, &Form::textb_Place59To, &Form::updown_Place59From, &Form::updown_Place59To},
    {&Form::textb_Place410From, &Form::textb_Place410To, &Form::updown_Place410From, &Form::updown_Place410To},
    {&Form::textb_Field2From, &Form::textb_Field2To, &Form::updown_Frield2From, &Form::updown_Field2To},
    {&Form::textb_Field12From, &Form::textb_Field12To, &Form::updown_Field12From, &Form::updown_Field12To},
    {&Form::textb_Big68From, &Form::textb_Big68To, &Form::updown_Big68From, &Form::updown_Big68To},
    {&Form::textb_Hard410From, &Form::textb_Hard410To, &Form::updown_Hard410From, &Form::updown_Hard410To},
    {&Form::textb_Hard68From, &Form::textb_Hard68To, &Form::updown_Hard68From, &Form::updown_Hard68To},
    {&Form::textb_Any7From, &Form::textb_Any7To, &Form::updown_Any7From, &Form::updown_Any7To},
    {&Form::textb_AnyCrapsFrom, &Form::textb_AnyCrapsTo, &Form::updown_AnyCrapsFrom, &Form::updown_ANyCrapsTo},
    {&Form::textb_Craps2From, &Form::textb_Craps2To, &Form::updown_Craps2From, &Form::updown_Craps2To},
    {&Form::textb_Craps3From, &Form::textb_Craps3To, &Form::updown_Craps3From, &Form::updown_Craps3To},
    {&Form::textb_Craps12From, &Form::textb_Craps12To, &Form::updown_Craps12From, &Form::updown_Craps12To},
    {&Form::textb_Yo11From, &Form::textb_Yo11To, &Form::updown_Yo11From, &Form::updown_Yo11To},
    {&Form::textb_HopNonpairFrom, &Form::textb_HopNonpairTo, &Form::updown_HopNonpairFrom, &Form::updown_HopNonpairTo},
    {&Form::textb_HopPairFrom, &Form::textb_HopPairTo, &Form::updown_HopPairFrom, &Form::updown_HopPairTo},
});
constexpr bool EveryRowNamesFourControls() {
  for (const PairControls& row : kPairControls) {
    // A row written with fewer than four names still compiles, because aggregate initialization
    // leaves the remaining members null. This test is what turns such a row into a build error.
    if (!row.fromBox || !row.toBox || !row.fromUpDown || !row.toUpDown) return false;
  }
  return true;
}
// No control serves two values: a row copied over another and edited
// half-way does not build.
constexpr bool NoControlIsNamedTwice() {
  for (std::size_t i = 0; i < kPairControls.size(); ++i) {
    const PairControls& a = kPairControls[i];
    if (a.fromBox == a.toBox || a.fromUpDown == a.toUpDown) return false;
    // Starting at i + 1 compares each two rows once; equality is symmetric, so earlier rows need
    // no second look.
    for (std::size_t j = i + 1; j < kPairControls.size(); ++j) {
      const PairControls& b = kPairControls[j];
      // All four combinations are compared, since a box could also be repeated on the other side
      // of another pair, as the from box here and the to box there.
      if (a.fromBox == b.fromBox || a.fromBox == b.toBox || a.toBox == b.fromBox || a.toBox == b.toBox) return false;
      if (a.fromUpDown == b.fromUpDown || a.fromUpDown == b.toUpDown || a.toUpDown == b.fromUpDown ||
          a.toUpDown == b.toUpDown) {
        return false;
      }
    }
  }
  return true;
}
static_assert(kPairControls.size() == kPayoutPairs.size(), "the boxes and up-downs of every payout pair");
static_assert(EveryRowNamesFourControls(), "two boxes and two up-downs in each row");
static_assert(NoControlIsNamedTwice(), "each box and up-down serves one value");

}  // namespace

WinOdds::WinOdds(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
  controls_.setupUi(this);
  Ui::ID_WinOdds& c = controls_;
  // Each pair takes two neighbouring slots, from at the even index and to at the odd one: pair 3
  // fills slots 6 and 7. Form values are read and written by the same index.
  for (std::size_t pair = 0; pair < kPairControls.size(); ++pair) {
    const PairControls& controls = kPairControls[pair];
    boxes_[2 * pair] = c.*controls.fromBox;
    boxes_[2 * pair + 1] = c.*controls.toBox;
    upDowns_[2 * pair] = c.*controls.fromUpDown;
    upDowns_[2 * pair + 1] = c.*controls.toUpDown;
  }
  // Runs after the loop above because it needs both arrays filled.
  for (int i = 0; i < kPayoutValues; ++i) {
    upDowns_[i]->SetBuddy(boxes_[i]);
    upDowns_[i]->SetRange(1, kPayoutLargest);
  }
  connect(c.cb_OK, &QPushButton::clicked, this, &WinOdds::OnOk);
  connect(c.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The defaults reach only the form and the boxes; the simulation's rules stay as they are until
  // OK, so Cancel still discards them.
  connect(c.cb_Default, &QPushButton::clicked, this, [this] { ShowPayouts(DefaultTableRules()); });
  ConnectHelpTopic(*this, c.cb_Help, kHelpTopicOdds);
}

void WinOdds::ShowPayouts(const TableRules& source) {
  form_ = FillPayoutForm(source);
  ShowForm();
}

void WinOdds::ShowForm() {
  for (int i = 0; i < kPayoutValues; ++i) boxes_[i]->setText((*form_)[i]);
}

void WinOdds::TakeForm() {
  for (int i = 0; i < kPayoutValues; ++i) (*form_)[i] = boxes_[i]->text();
}

void WinOdds::OnOk() {
  TakeForm();
  StorePayoutForm(*form_, session_.CurrentSimSetup()->tableRules);
  result_ = true;
  accept();
}

// The dialog object is reused, so the result is cleared first: only OnOk sets it, and leaving by
// Cancel must not return true from an earlier run.
bool OpenWinOdds(WinOdds& dialog, QWidget* owner) {
  dialog.result_ = false;
  // Qt's setParent without flags would drop the window flags and embed the dialog in its owner as
  // a plain child, so the current flags are passed along.
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.ShowPayouts(dialog.session_.CurrentSimSetup()->tableRules);
  dialog.boxes_[0]->setFocus();
  ExecModal(dialog);
  return dialog.result_;
}

}  // namespace rolvane
