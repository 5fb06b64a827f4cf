/*
 * Fills a modal dialog with one row per user and hands back the chosen row, which the caller uses
 * as an index into the same users vector.
 */
#include "install_user_choice.h"

#include <QListWidgetItem>
#include <QPushButton>

namespace rolvane::handheld {

InstallUserChoice::InstallUserChoice(const std::vector<SyncUser>& users, const std::string& skippedLines) {
  controls_.setupUi(this);
  for (const std::string& label : UserChoiceLabels(users)) controls_.lb_users->addItem(QString::fromStdString(label));
  // Preselects user 0 for a plain OK; an empty list has no current row, so Choose then returns -1
  // as if cancelled.
  controls_.lb_users->setCurrentRow(0);
  controls_.label_Skipped->setText(QString::fromStdString(skippedLines));
  controls_.label_Skipped->setVisible(!skippedLines.empty());
  connect(controls_.cb_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(controls_.lb_users, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(controls_.cb_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int InstallUserChoice::Choose() {
  if (exec() != QDialog::Accepted) return -1;
  // The row itself, never a lookup by name: two users may share one.
  return controls_.lb_users->currentRow();
}

}  // namespace rolvane::handheld
