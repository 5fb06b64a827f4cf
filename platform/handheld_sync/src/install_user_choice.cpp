#include "install_user_choice.h"

#include <QListWidgetItem>
#include <QPushButton>

#include <algorithm>

namespace rolvane::handheld {

InstallUserChoice::InstallUserChoice(const std::vector<SyncUser>& users, const std::string& skippedLines) {
  controls_.setupUi(this);
  for (const SyncUser& user : users) {
    const auto sameName = [&user](const SyncUser& other) { return other.name == user.name; };
    QString label = QString::fromStdString(user.name);
    if (std::count_if(users.begin(), users.end(), sameName) > 1) {
      label += QStringLiteral(" (folder %1)").arg(QString::fromStdString(user.folder));
    }
    controls_.lb_users->addItem(label);
  }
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
