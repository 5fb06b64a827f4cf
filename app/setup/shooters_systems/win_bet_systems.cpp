/*
 * Runs the modal list of bet systems and carries its New, Edit, Delete and Rename commands through
 * to the current simulation setup. Rows are sorted by name, so each row carries its index in the
 * setup's betSystems array, and the commands work on that index rather than on the row. Commands
 * that change the array refill the list and mark the settings as modified. OpenWinBetSystems fills
 * the list before showing it, and the Close button stores the selection for the next opening.
 */
#include "win_bet_systems.h"

#include "editor_dialogs.h"
#include "list_dialogs.h"
#include "setup_arrays.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"
#include "win_new_system.h"
#include "win_rename_system.h"

#include <session/session.h>
#include <settings/setup_records.h>
#include <settings/stored_name.h>

#include <QMenu>


namespace rolvane {

namespace {

constexpr int kHelpTopicBetSystems = 122;

}  // namespace

// Both helper dialogs are children of this one, so Qt destroys them with it and they are reused
// for every New or Rename. Menu entries and buttons call the same methods, so a change to a
// command reaches both.
WinBetSystems::WinBetSystems(Session& session, QWidget* parent)
    : QDialog(parent),
      session_(session),
      newSystem_(new WinNewSystem(this)),
      rename_(new WinRenameSystem(this)) {
  controls_.setupUi(this);
  Ui::ID_WinBetSystems& c = controls_;
  SetColumns(c.lv_Systems, {QStringLiteral("Name"), QStringLiteral("Betting module")}, {200, 105});
  c.lv_Systems->sortByColumn(0, Qt::AscendingOrder);
  menu_ = SetUpCommandList(
      c.lv_Systems, QStringLiteral("ID_WinBetSystems_popup_Systems"),
      {QStringLiteral("New system..."), QStringLiteral("Edit system..."), QStringLiteral("Delete system...")},
      [this] { AddBetSystem(); }, [this] { EditBetSystem(); }, [this] { DeleteBetSystem(); });
  AddListCommand(menu_, 10003, QStringLiteral("Rename system..."), [this] { RenameBetSystem(); });
  connect(c.cb_NewSystem, &QPushButton::clicked, this, &WinBetSystems::AddBetSystem);
  connect(c.cb_EditSystem, &QPushButton::clicked, this, &WinBetSystems::EditBetSystem);
  connect(c.cb_DeleteSystem, &QPushButton::clicked, this, &WinBetSystems::DeleteBetSystem);
  connect(c.cb_RenameSystem, &QPushButton::clicked, this, &WinBetSystems::RenameBetSystem);
  // The selected array index is kept for the next opening, with 0 standing in when nothing is
  // selected. Leaving through Escape runs reject instead and keeps the earlier value.
  connect(c.cb_Close, &QPushButton::clicked, this, [this] {
    const int selected = SelectedPosition(controls_.lv_Systems);
    session_.Options().lastBetSystem = selected >= 0 ? selected : 0;
    accept();
  });
  ConnectHelpTopic(*this, c.cb_Help, kHelpTopicBetSystems);
}

// With byIndex, selection is an array index and the row carrying it is selected; otherwise it is a
// row number in the sorted list.
void WinBetSystems::FillBetSystemList(int selection, bool byIndex) {
  QTreeWidget* list = controls_.lv_Systems;
  list->clear();
  const SimSetup& setup = *session_.CurrentSimSetup();
  for (int32_t i = 0; i < setup.betSystemCount; ++i) {
    const BetSystem& system = setup.betSystems[i];
    auto* row = new QTreeWidgetItem(list, {QString::fromUtf8(system.name),
                                           system.module ? QString::fromUtf8(system.module->name) : QString()});
    // Sorting separates row from array position: with Zeta at index 0 and Alpha at index 1, Alpha
    // ends up in row 0 but still carries 1.
    row->setData(0, Qt::UserRole, i);
  }
  list->sortItems(0, Qt::AscendingOrder);
  if (byIndex) SelectCarrying(list, selection);
  else SelectPosition(list, selection);
}

int WinBetSystems::SelectedSystemOrWarn() {
  return SelectedPositionOrWarn(this, controls_.lv_Systems, QStringLiteral("No systems selected"),
                                QStringLiteral("There are no bet systems selected, or none listed.\n"));
}

void WinBetSystems::AddBetSystem() {
  SimSetup& setup = *session_.CurrentSimSetup();
  if (!RoomForAnotherRecord(this, setup.betSystemCount, QStringLiteral("betting systems"))) return;
  std::string name;
  const int32_t module = OpenWinNewSystem(*newSystem_, this, setup, name);
  // A cancelled dialog answers -1.
  if (module < 0 || module >= setup.moduleCount) return;
  // The module makes the instance before the system joins the array, so a
  // module that cannot leaves no system without instance behind.
  BetSystem record{};
  ClearBetSystem(record);
  StoreName(record.name, name);
  record.module = &setup.modules[module];
  // Creation counts as successful only if InstNew exists, returns non-zero and has filled in the
  // instance. Until then the record is a local, so failure leaves the setup unchanged.
  if (record.module->InstNew == nullptr || record.module->InstNew(&record) == 0 || record.instance == nullptr) {
    ShowMessage(this, MessageIcon::Error, QStringLiteral("Betting system not created"),
                QStringLiteral("The betting module '%1' could not create the new betting system.")
                    .arg(QString::fromUtf8(record.module->name)));
    return;
  }
  // The new record's array index drives the selection, because its row depends on where its name
  // sorts.
  FillBetSystemList(AddBetSystemRecord(setup, record), true);
  session_.SetSettingsModified(true);
}

void WinBetSystems::EditBetSystem() {
  const int selected = SelectedSystemOrWarn();
  if (selected < 0) return;
  BetSystem& system = session_.CurrentSimSetup()->betSystems[selected];
  // A module without an editor makes the command do nothing.
  if (system.module == nullptr || system.module->InstEdit == nullptr) return;
  BetSystemEditContext context{};
  // The list opens over the main window.
  context.mainWindow = static_cast<void*>(parentWidget());
  context.ownerForm = static_cast<void*>(static_cast<QWidget*>(this));
  context.systemIndex = selected;
  // Here 0 is the answer that marks the settings modified, unlike InstNew, where 0 means failure.
  // The casts go through QWidget first because the type is lost in the integer and void pointers,
  // so the address must already be that of the QWidget.
  if (system.module->InstEdit(reinterpret_cast<intptr_t>(static_cast<QWidget*>(this)), &system, &context) == 0) {
    session_.SetSettingsModified(true);
  }
}

void WinBetSystems::DeleteBetSystem() {
  const int selected = SelectedSystemOrWarn();
  if (selected < 0) return;
  SimSetup& setup = *session_.CurrentSimSetup();
  if (!AskOkCancel(this, QStringLiteral("Delete this bet system?"),
                   QStringLiteral("You are about to permanently delete the '%1' bet system.\n"
                                  "All shooters and corresponding walkups that reference this system\n"
                                  "will be deleted. Click on 'OK' if you are sure you\n"
                                  "want to delete this betting system.")
                       .arg(QString::fromUtf8(setup.betSystems[selected].name)))) {
    return;
  }
  // The row is kept so that the selection stays at the same place in the list. Deleting row 2 of
  // three leaves a count of 2, so row becomes 1; deleting the only system gives -1.
  int row = SelectedRow(controls_.lv_Systems);
  // The qualifier is needed because the member function of the same name hides the free one.
  rolvane::DeleteBetSystem(setup, selected, &session_.Options());
  if (row >= setup.betSystemCount) row = setup.betSystemCount - 1;
  FillBetSystemList(row, false);
  session_.SetSettingsModified(true);
}

void WinBetSystems::RenameBetSystem() {
  const int selected = SelectedSystemOrWarn();
  if (selected < 0) return;
  if (!OpenWinRenameSystem(*rename_, this, *session_.CurrentSimSetup(), selected)) return;
  // A new name can move the row, so the system is found again by its array index.
  FillBetSystemList(selected, true);
  session_.SetSettingsModified(true);
}

void OpenWinBetSystems(WinBetSystems& dialog, QWidget* owner) {
  // Passing the window flags keeps the dialog a separate window; setParent with the parent alone
  // would clear them and embed it in the owner.
  if (owner != dialog.parentWidget()) dialog.setParent(owner, dialog.windowFlags());
  dialog.FillBetSystemList(dialog.session_.Options().lastBetSystem, true);
  ExecModal(dialog);
}

}  // namespace rolvane
