/*
 * Lets the user pick a bet system from a sorted list and hands the eight dice orientations of the
 * edge calculator to that system's module. CopyDiceSetsToSystem reads the orientations, runs the
 * dialog through OpenWinCopyDiceSets and passes them on if a system was chosen. The dialog object
 * is used again for each opening, so its list and its answer are set up anew every time. The last
 * choice is kept in the options and selected at the next opening.
 */
#include "pro_test/win_copy_dice_sets.h"

#include "pro_test/win_ktest_edge_calc.h"
#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"
#include "pro_test/dialog_support.h"

#include <rolvane/bet_module.h>
#include <settings/rolvane_options.h>

namespace rolvane {

namespace {

constexpr int kHelpTopicCopyDiceSets = 138;

}  // namespace

WinCopyDiceSets::WinCopyDiceSets(RolvaneOptions& options, QWidget* parent) : QDialog(parent), options_(options) {
  controls_.setupUi(this);
  connect(controls_.cb_OK, &QPushButton::clicked, this, &WinCopyDiceSets::OnOK);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(controls_.cb_Help, &QPushButton::clicked, this, [this] { ShowHelpTopic(this, kHelpTopicCopyDiceSets); });
  // A double click counts as choosing the item and pressing OK.
  connect(controls_.lb_BetSystem, &QListWidget::itemDoubleClicked, this, &WinCopyDiceSets::OnOK);
  AddHelpKey(*this, kHelpTopicCopyDiceSets);
}

void WinCopyDiceSets::Fill(const SimSetup& setup) {
  QListWidget& list = *controls_.lb_BetSystem;
  list.clear();
  for (int32_t i = 0; i < setup.betSystemCount; ++i) {
    auto* item = new QListWidgetItem(QString::fromUtf8(setup.betSystems[i].name));
    // The list sorts its items, so a row number says nothing about the place in betSystems; the
    // index travels with the item.
    item->setData(Qt::UserRole, i);
    list.addItem(item);  // sorted by the list
  }
  // The first row is the fallback when the remembered system is not in this setup. An empty list
  // leaves nullptr, and so no current item.
  QListWidgetItem* selected = list.count() > 0 ? list.item(0) : nullptr;
  for (int row = 0; row < list.count(); ++row) {
    if (list.item(row)->data(Qt::UserRole).toInt() == options_.lastBetSystem) selected = list.item(row);
  }
  list.setCurrentItem(selected);
}

void WinCopyDiceSets::OnOK() {
  const QListWidgetItem* selected = controls_.lb_BetSystem->currentItem();
  // With nothing selected the answer is -1, the same as for Cancel, and -1 is also what the
  // options then remember.
  chosen_ = selected ? selected->data(Qt::UserRole).toInt() : -1;
  options_.lastBetSystem = chosen_;
  accept();
}

int32_t OpenWinCopyDiceSets(WinCopyDiceSets& dialog, QWidget* owner, const SimSetup& setup) {
  // Cancel never touches chosen_, so without this reset it would answer with the choice of an
  // earlier run.
  dialog.chosen_ = -1;
  // The window flags are passed along because setParent with a parent alone clears them, and the
  // dialog would become a child widget inside its owner.
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.Fill(setup);
  dialog.controls_.lb_BetSystem->setFocus();
  ExecModal(dialog);
  return dialog.chosen_;
}

void CopyDiceSetsToSystem(WinKTestEdgeCalc& calculator) {
  const std::array<DieOrientation, 8> o = calculator.SelectedOrientations();
  SimSetup* setup = calculator.Setup();
  if (setup == nullptr) return;
  const int32_t index = OpenWinCopyDiceSets(calculator.CopyDiceSets(), &calculator, *setup);
  // Covers Cancel, which answers -1, as well as an index outside the setup.
  if (index < 0 || index >= setup->betSystemCount) return;
  BetSystem& system = setup->betSystems[index];
  const BetModule* module = system.module;
  // A system without a module, a module without a Sets function and a Sets call that answers 0 all
  // count as a refusal and lead to the message below. The orientations go in the order of
  // DiceSetLists: come-out, 4/10, 5/9 and 6/8, left before right.
  const bool taken = module != nullptr && module->Sets != nullptr &&
                     module->Sets(&system, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7]) != 0;
  if (taken) return;
  ShowMessage(&calculator, MessageIcon::Error, QStringLiteral("Dice setting not allowed"),
              QStringLiteral("The selected bet system '%1' does not allow copying of dice sets.\n"
                             "Select a different bet system")
                  .arg(QString::fromUtf8(system.name)));
}

}  // namespace rolvane
