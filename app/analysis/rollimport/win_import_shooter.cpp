/*
 * Fills a list with one row per shooter, runs the dialog modally and records the row the user
 * picks. Each row carries its index into shooters_, and that index, not the row's position,
 * identifies the pick. shooters_ must point at a list before ShowShooters runs; OnOkPressed serves
 * both OK and a double click, and sets chosen_ and chosenIndex_ before it closes the dialog.
 */
#include "rollimport/win_import_shooter.h"

#include "shell/help_topic.h"
#include "shell/modal_dialog.h"

#include <QHeaderView>
#include <QTreeWidgetItem>

namespace rolvane {

WinImportShooter::WinImportShooter(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  QTreeWidget& list = *controls_.lv_Shooters;
  // The name takes the room the window gives; the counts keep narrow
  // columns, headed where their right-aligned figures stand.
  list.header()->setStretchLastSection(false);
  list.header()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < list.columnCount(); ++column) {
    list.setColumnWidth(column, 50);
    list.headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
  connect(controls_.cb_OK, &QPushButton::clicked, this, &WinImportShooter::OnOkPressed);
  connect(&list, &QTreeWidget::itemDoubleClicked, this, &WinImportShooter::OnOkPressed);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  AddOwnersHelpKey(*this);
}

void WinImportShooter::ShowShooters(QWidget* owner) {
  // Without the present flags, setParent would clear the window flag and embed the dialog in owner
  // as a plain child widget.
  if (owner != parentWidget()) setParent(owner, windowFlags());
  QTreeWidget& list = *controls_.lv_Shooters;
  list.clear();
  for (std::size_t i = 0; i < shooters_->size(); ++i) {
    const RecShooter& shooter = *(*shooters_)[i];
    int32_t pro1 = 0, pro2 = 0, pro3 = 0;
    // The counts come back through references with Pro 3 first, while the columns run 1, 2, 3.
    const int32_t rolls = CountProResults(shooter, pro3, pro1, pro2);
    auto* row = new QTreeWidgetItem(&list, {QString::fromStdString(shooter.name), QString::number(rolls),
                                            QString::number(pro1), QString::number(pro2), QString::number(pro3)});
    for (int column = 1; column < list.columnCount(); ++column) row->setTextAlignment(column, Qt::AlignRight);
    row->setData(0, Qt::UserRole, static_cast<int>(i));
  }
  // Preselecting the first row lets OK work at once; with an empty list OK does nothing.
  if (list.topLevelItemCount() > 0) list.setCurrentItem(list.topLevelItem(0));
  ExecModal(*this);
}

void WinImportShooter::OnOkPressed() {
  const QTreeWidgetItem* row = controls_.lv_Shooters->currentItem();
  if (shooters_ == nullptr || row == nullptr || !row->isSelected()) return;  // nothing chosen yet
  const int index = row->data(0, Qt::UserRole).toInt();
  if (index < 0 || static_cast<std::size_t>(index) >= shooters_->size()) return;
  chosen_ = true;
  chosenIndex_ = index;
  accept();
}

}  // namespace rolvane
