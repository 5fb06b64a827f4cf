/*
 * Sets up tree lists with a command menu and moves between two ways of naming a row: its place in
 * the list and the array position it carries in Qt::UserRole of column 0. The two differ once the
 * list is sorted, so callers must not mix them. Menu items, double click and the Delete key run
 * the callbacks given at setup, which are copied into the handlers. The remaining functions ask or
 * warn through the shared message box.
 */
#include "list_dialogs.h"

#include "shell/message_box.h"

#include <settings/setup_limits.h>

#include <QAction>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidget>

#include <functional>
#include <numeric>

namespace rolvane {

namespace {

// Delete in the list deletes the selected row.
class DeleteKeyFilter : public QObject {
 public:
  DeleteKeyFilter(QObject* parent, std::function<void()> onDelete) : QObject(parent), onDelete_(std::move(onDelete)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
      onDelete_();
      // Answering true consumes the key press, so the list does not handle it as well.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onDelete_;
};

}  // namespace

// The titles go first because they create the columns that the widths then apply to.
void SetColumns(QTreeWidget* list, const QStringList& titles, const QList<int>& widths) {
  list->setHeaderLabels(titles);
  for (int column = 0; column < widths.size(); ++column) list->setColumnWidth(column, widths[column]);
  FitListToColumns(list, widths);
}

void FitListToColumns(QTreeWidget* list, const QList<int>& widths) {
  const int total = std::accumulate(widths.begin(), widths.end(), 0);
  // Frame and scroll bar are added so that a vertical scroll bar does not cut into the columns:
  // widths 100 and 150, a frame of 1 and a bar of 17 give 250 + 2 + 17 = 269.
  list->setMinimumWidth(total + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width());
}

QMenu* SetUpCommandList(QTreeWidget* list, const QString& menuName, const ListCommands& texts,
                        const std::function<void()>& onNew, const std::function<void()>& onEdit,
                        const std::function<void()>& onDelete) {
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setRootIsDecorated(false);
  list->setContextMenuPolicy(Qt::CustomContextMenu);

  auto* menu = new QMenu(list);
  menu->setObjectName(menuName);
  // These pairs only refer to the caller's texts and callbacks, which is enough because
  // AddListCommand copies each command before this function returns.
  const std::pair<const QString&, const std::function<void()>&> items[] = {
      {texts.newText, onNew}, {texts.editText, onEdit}, {texts.deleteText, onDelete}};
  int id = 10000;
  for (const auto& [text, command] : items) AddListCommand(menu, id++, text, command);
  // The requested point is in viewport coordinates, below the header, so it is mapped from the
  // viewport and not from the list itself.
  QObject::connect(list, &QWidget::customContextMenuRequested, menu,
                   [list, menu](const QPoint& at) { menu->popup(list->viewport()->mapToGlobal(at)); });
  QObject::connect(list, &QTreeWidget::itemDoubleClicked, list, [onEdit] { onEdit(); });
  list->installEventFilter(new DeleteKeyFilter(list, onDelete));
  return menu;
}

// Answers the carried array position, not the row. If the rows carry 2, 0, 1 and the middle one is
// selected, this gives 0 while SelectedRow gives 1.
int SelectedPosition(const QTreeWidget* list) {
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return -1;
  return selected.constFirst()->data(0, Qt::UserRole).toInt();
}

int SelectedPositionOrWarn(QWidget* owner, const QTreeWidget* list, const QString& title, const QString& text) {
  const int position = SelectedPosition(list);
  if (position < 0) WarnOk(owner, title, text);
  return position;
}

void SelectPosition(QTreeWidget* list, int position) {
  // Clearing first means that a position without a row, such as -1 after the last record is
  // removed, leaves nothing selected.
  list->clearSelection();
  if (position < 0 || position >= list->topLevelItemCount()) return;
  QTreeWidgetItem* item = list->topLevelItem(position);
  list->setCurrentItem(item);
  item->setSelected(true);
  list->setFocus();
}

void AddListCommand(QMenu* menu, int id, const QString& text, const std::function<void()>& command) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QStringLiteral("menu_%1").arg(id));
  QObject::connect(action, &QAction::triggered, menu, [command] { command(); });
}

// Searches the rows for the carried index and hands the row found to SelectPosition, which takes
// rows. With rows carrying 2, 0, 1, index 2 selects row 0.
void SelectCarrying(QTreeWidget* list, int index) {
  for (int row = 0; row < list->topLevelItemCount(); ++row) {
    if (list->topLevelItem(row)->data(0, Qt::UserRole).toInt() == index) {
      SelectPosition(list, row);
      list->scrollToItem(list->topLevelItem(row));
      return;
    }
  }
  list->clearSelection();
}

int SelectedRow(const QTreeWidget* list) {
  const QList<QTreeWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.constFirst());
}

bool AskOkCancel(QWidget* owner, const QString& title, const QString& text) {
  MessageBoxRequest request;
  request.icon = MessageIcon::Exclamation;
  request.title = title;
  request.text = text;
  request.buttons = QMessageBox::Ok | QMessageBox::Cancel;
  request.defaultButton = QMessageBox::Ok;
  // Any answer other than OK counts as a refusal.
  return ShowMessageBox(owner, request) == QMessageBox::Ok;
}

void WarnOk(QWidget* owner, const QString& title, const QString& text) {
  ShowMessage(owner, MessageIcon::Exclamation, title, text);
}

bool RoomForAnotherRecord(QWidget* owner, int count, const QString& what) {
  // A count equal to the limit is already full, since the caller is about to add one.
  if (count < kMostSetupRecords) return true;
  WarnOk(owner, QStringLiteral("Limit reached"),
         QStringLiteral("A settings file holds at most %1 %2, so no more can be added.\n"
                        "Delete one before you add another.")
             .arg(QLocale(QLocale::English).toString(kMostSetupRecords), what));
  return false;
}

}  // namespace rolvane
