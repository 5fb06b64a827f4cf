/*
 * Shows the simulation's shooters in a modal list and carries out its add, edit and delete
 * commands. The buttons and the context menu lead to the same methods, which read the selection,
 * change the current SimSetup and then refill the list and mark the settings modified. Rows are
 * sorted by name, so a row's place can differ from the shooter's index in the setup, and the code
 * keeps the two apart. The options' lastShooter holds an index and picks the row selected at the
 * next opening.
 */
#include "win_shooters.h"

#include "editor_dialogs.h"
#include "list_dialogs.h"
#include "setup_arrays.h"
#include "setup_names.h"
#include "shell/modal_dialog.h"
#include "win_edit_shooter.h"

#include <session/session.h>

#include <QHeaderView>

#include <algorithm>

namespace rolvane {

namespace {

constexpr int kHelpTopicShooters = 128;

const char* ThrowStyleWord(int32_t style) {
  switch (style) {
    case THROW_PRO_TEST: return "Pro Test";
    case THROW_SRR: return "SRR";
    default: return "Random";
  }
}

constexpr int kNameColumnWidth = 160;  // the least the name gets: it stretches
constexpr int kSystemColumnWidth = 105;
constexpr int kWidestSystemColumn = 240;
constexpr int kThrowStyleColumnWidth = 90;

// The selected shooter's position, or -1 after telling the user none is.
int SelectedShooterOrWarn(QWidget* owner, const QTreeWidget* list) {
  return SelectedPositionOrWarn(owner, list, QStringLiteral("No shooter selected"),
                                QStringLiteral("There are no shooters selected, or none listed.\n"));
}

}  // namespace

// The editor is made once as a child of this dialog, so Qt deletes it with the dialog and each
// edit reuses it.
WinShooters::WinShooters(Session& session, ShooterEditorTools tools, QWidget* parent)
    : QDialog(parent), session_(session), editor_(new WinEditShooter(session, std::move(tools), this)) {
  controls_.setupUi(this);
  Ui::ID_WinShooters& c = controls_;
  SetColumns(c.lv_Shooters, {QStringLiteral("Name"), QStringLiteral("Bet system"), QStringLiteral("Throw style")},
             {kNameColumnWidth, kSystemColumnWidth, kThrowStyleColumnWidth});
  // The name takes the room the window gives: copies differ only at the end
  // of their names.
  c.lv_Shooters->header()->setStretchLastSection(false);
  c.lv_Shooters->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  c.lv_Shooters->sortByColumn(0, Qt::AscendingOrder);
  menu_ = SetUpCommandList(
      c.lv_Shooters, QStringLiteral("ID_WinShooters_popup_Shooters"),
      {QStringLiteral("New shooter"), QStringLiteral("Edit shooter..."), QStringLiteral("Delete shooter...")},
      [this] { AddShooter(); }, [this] { EditShooter(); }, [this] { DeleteShooter(); });
  connect(c.cb_NewShooter, &QPushButton::clicked, this, &WinShooters::AddShooter);
  connect(c.cb_EditShooter, &QPushButton::clicked, this, &WinShooters::EditShooter);
  connect(c.cb_DeleteShooter, &QPushButton::clicked, this, &WinShooters::DeleteShooter);
  // With nothing selected, 0 is stored. Leaving with Escape goes through reject instead and keeps
  // lastShooter as it was.
  connect(c.cb_Close, &QPushButton::clicked, this, [this] {
    const int selected = SelectedShooter();
    session_.Options().lastShooter = selected >= 0 ? selected : 0;
    accept();
  });
  ConnectHelpTopic(*this, c.cb_Help, kHelpTopicShooters);
}

int WinShooters::SelectedShooter() const { return SelectedPosition(controls_.lv_Shooters); }

void WinShooters::FillShooterList(int selection, bool byIndex) {
  QTreeWidget* list = controls_.lv_Shooters;
  list->clear();
  const SimSetup& setup = *session_.CurrentSimSetup();
  for (int32_t i = 0; i < setup.shooterCount; ++i) {
    const Shooter& shooter = setup.shooters[i];
    auto* row = new QTreeWidgetItem(
        list, {QString::fromUtf8(shooter.shooter_name),
               shooter.shooter_system ? QString::fromUtf8(shooter.shooter_system->name) : QStringLiteral("<none>"),
               QString::fromLatin1(ThrowStyleWord(shooter.shooter_throw_type))});
    // After sorting, the top row may hold shooter 3. This stored index is what leads from the row
    // back to setup.shooters.
    row->setData(0, Qt::UserRole, i);
  }
  list->sortItems(0, Qt::AscendingOrder);
  // Betting systems' names (the setup wizard's "Shooter 1 - any seven") are
  // shown whole up to a widest column, which the window makes room for.
  int systemWidth = kSystemColumnWidth;
  // The column follows its widest cell within limits: a hint of 180 gives 180, one of 300 is cut
  // to 240, and short names leave it at 105.
  for (int row = 0; row < list->topLevelItemCount(); ++row)
    systemWidth = std::max(systemWidth, list->sizeHintForIndex(list->model()->index(row, 1)).width());
  systemWidth = std::min(systemWidth, kWidestSystemColumn);
  list->setColumnWidth(1, systemWidth);
  FitListToColumns(list, {kNameColumnWidth, systemWidth, kThrowStyleColumnWidth});
  // After an add or edit the index is known but the row depends on the sorting. After a delete the
  // index is gone and only the row still has a meaning.
  if (byIndex) SelectCarrying(list, selection);
  else SelectPosition(list, selection);
}

void WinShooters::AddShooter() {
  SimSetup& setup = *session_.CurrentSimSetup();
  // Asked before anything is added, so a full list leaves the setup and the modified flag alone.
  if (!RoomForAnotherRecord(this, setup.shooterCount, QStringLiteral("shooters"))) return;
  const int source = SelectedShooter();
  // Walkups are saved by shooter name: the new shooter gets a name of its own.
  const std::string name =
      source >= 0 ? ShooterCopyName(setup, setup.shooters[source].shooter_name) : NewShooterName(setup);
  // A source of -1, when nothing is selected, asks for a new shooter instead of a copy, in step
  // with the choice of name above.
  const int32_t added = AddShooterRecord(setup, source);
  StoreName(setup.shooters[added].shooter_name, name);
  FillShooterList(added, true);
  session_.SetSettingsModified(true);
}

void WinShooters::EditShooter() {
  const int selected = SelectedShooterOrWarn(this, controls_.lv_Shooters);
  if (selected < 0) return;
  // Stored before the editor opens, so the shooter is remembered even when the edit is cancelled.
  session_.Options().lastShooter = selected;
  const bool confirmed = OpenWinEditShooter(*editor_, this, session_.CurrentSimSetup()->shooters[selected]);
  // The editor may have written the shooter before a cancel (Pro Test
  // warning, optimiser): the list and the settings keep that change.
  if (confirmed || editor_->ShooterWritten()) {
    FillShooterList(selected, true);
    session_.SetSettingsModified(true);
  }
}

void WinShooters::DeleteShooter() {
  const int selected = SelectedShooterOrWarn(this, controls_.lv_Shooters);
  if (selected < 0) return;
  SimSetup& setup = *session_.CurrentSimSetup();
  if (!AskOkCancel(this, QStringLiteral("Delete this shooter?"),
                   QStringLiteral("You are about to permanently delete the '%1' shooter.\n"
                                  "All walkups in table spots that reference this shooter\n"
                                  "will be deleted. Click on 'OK' if you are sure you\n"
                                  "want to delete this shooter.")
                       .arg(QString::fromUtf8(setup.shooters[selected].shooter_name)))) {
    return;
  }
  // The row must be read before the refill, which clears the list and its selection.
  int row = SelectedRow(controls_.lv_Shooters);
  // The qualified name is needed: a plain DeleteShooter would find this member, which takes no
  // arguments.
  rolvane::DeleteShooter(setup, selected, &session_.Options());
  // The next shooter moves up into the freed row, so the same row is selected again. Deleting the
  // last of five, row 4, leaves a count of 4 and selects row 3; deleting the only shooter gives
  // -1.
  if (row >= setup.shooterCount) row = setup.shooterCount - 1;
  FillShooterList(row, false);
  session_.SetSettingsModified(true);
}

void OpenWinShooters(WinShooters& dialog, QWidget* owner) {
  // The flags are passed along because setParent without them would clear the window flags and
  // turn the dialog into a plain child widget.
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  // The list is rebuilt at each opening, since the current setup may have changed since the last
  // one.
  dialog.FillShooterList(dialog.session_.Options().lastShooter, true);
  ExecModal(dialog);
}

}  // namespace rolvane
