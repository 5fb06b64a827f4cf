/*
 * Lists the table spots of the current simulation and changes them directly in the setup, with no
 * form in between and nothing to undo on leaving. Each command takes the selected position, acts
 * on the setup and then rebuilds the whole list with a row to select. OpenWinSpots must set setup_
 * first, because every command reads it. Adding and deleting also mark the settings as modified.
 */
#include "win_spots.h"

#include "editor_dialogs.h"
#include "list_dialogs.h"
#include "shell/modal_dialog.h"
#include "spot_records.h"
#include "win_edit_spot.h"

#include <session/session.h>

namespace rolvane {

namespace {

constexpr int kHelpTopicSpots = 135;

}  // namespace

// The spot editor is a child made once and reused for whichever spot is opened.
WinSpots::WinSpots(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), spotEditor_(new WinEditSpot(session, this)) {
  controls_.setupUi(this);
  Ui::ID_WinSpots& c = controls_;
  SetColumns(c.lv_Spots, {QStringLiteral("Spot #"), QStringLiteral("# of walkups")}, {80, 80});
  c.lv_Spots->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  // The context menu runs the same three methods as the buttons, so both ways share the same
  // checks.
  menu_ = SetUpCommandList(
      c.lv_Spots, QStringLiteral("ID_WinSpots_popup_spots"),
      {QStringLiteral("New spot"), QStringLiteral("Edit spot..."), QStringLiteral("Delete spot...")},
      [this] { AddSpot(); }, [this] { EditSpot(); }, [this] { DeleteSpot(); });
  connect(c.cb_NewSpot, &QPushButton::clicked, this, &WinSpots::AddSpot);
  connect(c.cb_EditSpot, &QPushButton::clicked, this, &WinSpots::EditSpot);
  connect(c.cb_DeleteSpot, &QPushButton::clicked, this, &WinSpots::DeleteSpot);
  connect(c.cb_Close, &QPushButton::clicked, this, [this] {
    // Close ends the dialog only when the check lets it; otherwise the list stays open for the
    // user to continue.
    if (CheckSpotsHaveWalkups()) accept();
  });
  ConnectHelpTopic(*this, c.cb_Help, kHelpTopicSpots);
}

void WinSpots::FillSpotList(int row) {
  QTreeWidget* list = controls_.lv_Spots;
  // Clearing deletes the items and with them the selection, which is why callers pass the row to
  // select afterwards.
  list->clear();
  for (int i = 0; i < setup_->spotCount; ++i) {
    auto* item = new QTreeWidgetItem(
        list, {QStringLiteral("Spot #%1").arg(i + 1), QString::number(setup_->spots[i].walkupCount)});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // The item keeps the zero-based position while its label counts from one: spots[2] is shown as
    // "Spot #3" and carries 2.
    item->setData(0, Qt::UserRole, i);
  }
  SelectPosition(list, row);
}

int WinSpots::SelectedSpot() {
  return SelectedPositionOrWarn(this, controls_.lv_Spots, QStringLiteral("No spot selected"),
                                QStringLiteral("There is no spot selected, or none listed.\n"));
}

void WinSpots::AddSpot() {
  // The room check comes before the append, so a full setup is left unchanged and unmodified.
  if (!RoomForAnotherRecord(this, setup_->spotCount, QStringLiteral("table spots"))) return;
  FillSpotList(AppendSpot(*setup_));
  session_.SetSettingsModified(true);
}

void WinSpots::EditSpot() {
  const int selected = SelectedSpot();
  if (selected < 0) return;
  // The editor works on the spot inside the setup, not on a copy. The refill afterwards brings the
  // walkup count in the second column up to date and keeps the same row selected.
  OpenWinEditSpot(*spotEditor_, this, setup_->spots[selected]);
  FillSpotList(selected);
}

void WinSpots::DeleteSpot() {
  const int selected = SelectedSpot();
  if (selected < 0) return;
  if (!AskOkCancel(this, QStringLiteral("Delete this spot?"),
                   QStringLiteral("You are about to permanently delete spot #%1.\n"
                                  "All walkups in in this spot will be deleted.\n"
                                  "Click on 'OK' if you are sure you\n"
                                  "want to delete this spot.")
                       .arg(selected + 1)))
    return;
  // The positions of later spots may shift after a removal, so the list is rebuilt from the setup
  // and selects the row RemoveSpot returns.
  FillSpotList(RemoveSpot(*setup_, selected));
  session_.SetSettingsModified(true);
}

// In both questions OK means going back, hence a true answer returns false, and Cancel accepts the
// setup as it is. If positions 1 and 3 lack walkups, the user is asked about spot #2 and, after
// Cancel, about spot #4; a second Cancel returns true.
bool WinSpots::CheckSpotsHaveWalkups() {
  if (setup_->spotCount <= 0 &&
      AskOkCancel(this, QStringLiteral("No spots defined"),
                  QStringLiteral("A simulation required at least one betting spot\n"
                                 "with one or more walkups. Return and click the 'New spot'\n"
                                 "button, or click 'Cancel' to leave the setup as is")))
    return false;
  for (const int position : SpotsWithoutWalkups(*setup_)) {
    if (AskOkCancel(this, QStringLiteral("Spot without walkups"),
                    QStringLiteral("Spot #%1 has no walkups defined. Each spot requires at\n"
                                   "least one walkup. Edit the spot to define walkups\n"
                                   "or click 'Cancel' to leave the setup as is")
                        .arg(position + 1)))
      return false;
  }
  return true;
}

void OpenWinSpots(WinSpots& dialog, QWidget* owner) {
  // Fetched anew at each opening, as the current setup may differ from last time, and before
  // FillSpotList, which reads it.
  dialog.setup_ = dialog.session_.CurrentSimSetup();
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.FillSpotList(0);
  ExecModal(dialog);
}

}  // namespace rolvane
