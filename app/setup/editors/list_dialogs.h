// What the spot list and the walkup list share: a single-selection list
// view whose rows carry their array position, its pop-up menu of three
// commands (new, edit, delete), double click to edit and the Delete key to
// delete, and their OK-or-Cancel warnings.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QTreeWidget;
class QWidget;

namespace rolvane {

struct ListCommands {
  QString newText;
  QString editText;
  QString deleteText;
};

// Titles and pixel widths of list's columns; the list is at least as wide
// as its columns.
void SetColumns(QTreeWidget* list, const QStringList& titles, const QList<int>& widths);
// The list is at least as wide as columns of these widths. The widths are
// given, not read from the list: a column that stretches to the window's
// width would make the window wider each time it is fitted.
void FitListToColumns(QTreeWidget* list, const QList<int>& widths);

// Builds the pop-up menu of list, named menuName, whose items are
// "menu_10000" to "menu_10002", and sends double click and Delete to the
// edit and delete commands.
QMenu* SetUpCommandList(QTreeWidget* list, const QString& menuName, const ListCommands& texts,
                        const std::function<void()>& onNew, const std::function<void()>& onEdit,
                        const std::function<void()>& onDelete);

// Adds one more command to a list's pop-up menu, as "menu_<id>".
void AddListCommand(QMenu* menu, int id, const QString& text, const std::function<void()>& command);

// The array position the selected row carries; -1 without a selection.
int SelectedPosition(const QTreeWidget* list);
// The same, but without a selection the warning (title, text) is shown.
int SelectedPositionOrWarn(QWidget* owner, const QTreeWidget* list, const QString& title, const QString& text);
// Selects and focuses the row at position (none when there is no such row).
void SelectPosition(QTreeWidget* list, int position);
// Selects and focuses the row that carries array index (none when no row
// does), whatever the list's sort order.
void SelectCarrying(QTreeWidget* list, int index);
// The list position of the selected row; -1 without a selection.
int SelectedRow(const QTreeWidget* list);

// A warning with OK and Cancel; true when the user chose OK.
bool AskOkCancel(QWidget* owner, const QString& title, const QString& text);
// A warning with OK only.
void WarnOk(QWidget* owner, const QString& title, const QString& text);

// True when a list of count records (what: "shooters") has room for one
// more that a settings file can still hold; otherwise tells the user the
// limit and answers false.
bool RoomForAnotherRecord(QWidget* owner, int count, const QString& what);

}  // namespace rolvane
