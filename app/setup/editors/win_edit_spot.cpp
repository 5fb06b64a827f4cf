/*
 * Lists the walkups of one table spot and lets the user add, copy, edit and delete them directly
 * in the current setup. OpenWinEditSpot sets the spot and the setup, which every command relies
 * on, before it fills the list and runs the dialog. A completed command marks the settings
 * modified and rebuilds the list, so that rows and array positions stay the same. Changes take
 * effect at once, and closing the dialog undoes none of them.
 */
#include "win_edit_spot.h"

#include "editor_dialogs.h"
#include "list_dialogs.h"
#include "shell/modal_dialog.h"
#include "spot_records.h"
#include "win_edit_walkup.h"

#include <session/session.h>

#include <algorithm>

namespace rolvane {

namespace {

constexpr int kHelpTopicSpot = 136;
constexpr int kNumberColumnWidth = 80;

}  // namespace

// The walkup editor is created once as a child of this dialog, so Qt deletes it along with it, and
// each edit reuses it.
WinEditSpot::WinEditSpot(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), walkupEditor_(new WinEditWalkup(session, this)) {
  controls_.setupUi(this);
  Ui::ID_WinEditSpot& c = controls_;
  SetColumns(c.lv_Walkups, {QStringLiteral("Walkup #"), QStringLiteral("Shooter"), QStringLiteral("Betting")},
             {kNumberColumnWidth, 120, 100});
  menu_ = SetUpCommandList(
      c.lv_Walkups, QStringLiteral("ID_WinEditSpot_popup_EditSpot"),
      {QStringLiteral("New walkup"), QStringLiteral("Edit walkup..."), QStringLiteral("Delete walkup...")},
      [this] { AddWalkup(); }, [this] { EditWalkup(); }, [this] { DeleteWalkup(); });
  connect(c.cb_NewWalkup, &QPushButton::clicked, this, &WinEditSpot::AddWalkup);
  connect(c.cb_EditWalkup, &QPushButton::clicked, this, &WinEditSpot::EditWalkup);
  connect(c.cb_DeleteWalkup, &QPushButton::clicked, this, &WinEditSpot::DeleteWalkup);
  connect(c.cb_Close, &QPushButton::clicked, this, &WinEditSpot::OnClose);
  ConnectHelpTopic(*this, c.cb_Help, kHelpTopicSpot);
}

void WinEditSpot::FillWalkupList(int row) {
  QTreeWidget* list = controls_.lv_Walkups;
  list->clear();
  for (int j = 0; j < spot_->walkupCount; ++j) {
    const WalkupRow described = DescribeWalkup(*setup_, spot_->walkups[j], j);
    auto* item = new QTreeWidgetItem(list, {described.number, described.shooter, described.betting});
    // Keeps the zero-based array position with the row, as the visible number counts from one.
    item->setData(0, Qt::UserRole, j);
  }
  // Numbers run up to four digits, the longest in the last row: the column
  // widens to show it whole.
  if (spot_->walkupCount > 0) {
    const QModelIndex last = list->model()->index(spot_->walkupCount - 1, 0);
    list->setColumnWidth(0, std::max(kNumberColumnWidth, list->sizeHintForIndex(last).width()));
  }
  SelectPosition(list, row);
}

int WinEditSpot::SelectedWalkup() {
  return SelectedPositionOrWarn(this, controls_.lv_Walkups, QStringLiteral("No walkup selected"),
                                QStringLiteral("There is no walkup selected, or none listed.\n"));
}

void WinEditSpot::AddWalkup() {
  if (!RoomForAnotherRecord(this, spot_->walkupCount, QStringLiteral("walkups per table spot"))) return;
  // Asks for the selection without a warning, because having none is a valid case here: it adds a
  // default walkup instead of a copy.
  const int selected = SelectedPosition(controls_.lv_Walkups);
  const int added =
      AppendWalkup(*setup_, *spot_, selected >= 0 ? std::optional<int>(selected) : std::nullopt);
  FillWalkupList(added);
  session_.SetSettingsModified(true);
}

void WinEditSpot::EditWalkup() {
  const int selected = SelectedWalkup();
  if (selected < 0) return;
  // A cancelled edit ends here, with neither the modified flag nor the list touched.
  if (!OpenWinEditWalkup(*walkupEditor_, this, spot_->walkups[selected])) return;
  session_.SetSettingsModified(true);
  FillWalkupList(selected);
}

void WinEditSpot::DeleteWalkup() {
  const int selected = SelectedWalkup();
  if (selected < 0) return;
  if (!AskOkCancel(this, QStringLiteral("Delete this walkup?"),
                   QStringLiteral("You are about to permanently delete walkup #%1.\n"
                                  "Click on 'OK' if you are sure you\n"
                                  "want to delete this walkup.")
                       .arg(selected + 1)))
    return;
  // RemoveWalkup returns the row to select next, so repeated deletions need no new selection.
  FillWalkupList(RemoveWalkup(*spot_, selected));
  session_.SetSettingsModified(true);
}

void WinEditSpot::OnClose() {
  // OK means going back to add a walkup, so a true answer keeps the dialog open. Cancel accepts
  // the empty spot and closes.
  if (spot_->walkupCount <= 0 &&
      AskOkCancel(this, QStringLiteral("No walkups defined"),
                  QStringLiteral("Each betting spot requires at least one walkup.\n"
                                 "Return and click the 'New walkup' button,\n"
                                 "or click 'Cancel' to leave the setup as is")))
    return;
  accept();
}

void OpenWinEditSpot(WinEditSpot& dialog, QWidget* owner, TableSpot& spot) {
  dialog.spot_ = &spot;
  dialog.setup_ = dialog.session_.CurrentSimSetup();
  // setParent without flags would clear the window flags and embed the dialog in its owner, so the
  // present flags are passed along.
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.FillWalkupList(0);
  ExecModal(dialog);
}

}  // namespace rolvane
