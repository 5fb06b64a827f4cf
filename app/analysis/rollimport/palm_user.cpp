/*
 * Lets the user pick a handheld user and accepts the choice only if that user's backup folder
 * holds the Tossbook database. OpenPalmUser lends the lists to the form, fills the list box and
 * runs the dialog; OnOkPressed checks the file and stores the row in selected_, which is the
 * result. List rows, names and folders share one index, so their order must stay the same.
 */
#include "rollimport/palm_user.h"

#include "rollimport/handheld_roll_database.h"
#include "shell/help_topic.h"
#include "shell/message_box.h"
#include "shell/modal_dialog.h"

#include <handheld_sync/sync_folder.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

PalmUser::PalmUser(QWidget* parent) : QDialog(parent) {
  controls_.setupUi(this);
  connect(controls_.cb_OK, &QPushButton::clicked, this, &PalmUser::OnOkPressed);
  // A double click takes the same path as OK, so the database check cannot be bypassed; the slot
  // ignores the clicked item and reads the current row.
  connect(controls_.lb_users, &QListWidget::itemDoubleClicked, this, &PalmUser::OnOkPressed);
  connect(controls_.cb_cancel, &QPushButton::clicked, this, &QDialog::reject);
  AddHelpKey(*this, kHelpTopicImportPalm);
}

void PalmUser::OnOkPressed() {
  const int32_t row = controls_.lb_users->currentRow();
  // The row is -1 when nothing is selected, and folders_ is null outside a showing.
  if (folders_ == nullptr || row < 0 || static_cast<std::size_t>(row) >= folders_->size()) return;
  const fs::path database = fs::path((*folders_)[static_cast<std::size_t>(row)]) / kHandheldRollDatabaseName;
  std::error_code error;
  // With the error_code overload a folder that cannot be read counts as a missing database instead
  // of throwing.
  if (!fs::is_regular_file(database, error)) {
    ShowMessage(this, MessageIcon::Error, QStringLiteral("Tossbook database not found"),
                QStringLiteral("This function needs the Palm Tossbook to be installed on your Palm Pilot device:\r\n"
                               "%1\r\n"
                               "The Rolvane Roll roll set database could not be found for the selected user.\n"
                               "Please select the user Palm device on which the Tossbook is installed.")
                    .arg(QString::fromStdString(database.string())));
    // Without accept the dialog stays open, and another user can be chosen.
    return;
  }
  selected_ = row;
  accept();
}

int32_t OpenPalmUser(PalmUser& form, QWidget* owner, const std::vector<std::string>& names,
                     const std::vector<std::string>& folders, int32_t preselected) {
  form.names_ = &names;
  form.folders_ = &folders;
  // The form is reused, so an earlier choice must not survive a Cancel.
  form.selected_ = -1;
  // The flags are passed along because setParent with a parent alone resets them, and the dialog
  // would stop being a window.
  if (owner != form.parentWidget()) form.setParent(owner, form.windowFlags());
  const auto count = static_cast<int32_t>(std::min(names.size(), folders.size()));
  form.controls_.lb_users->clear();
  // Two users of one name are told apart by their folders, whose Backup
  // folders these are.
  std::vector<handheld::SyncUser> users;
  for (int32_t i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // The user's directory name is the part above Backup: "/sync/user7/Backup" gives "user7".
    users.push_back({fs::path(folders[at]).parent_path().filename().string(), names[at]});
  }
  for (const std::string& label : handheld::UserChoiceLabels(users)) {
    form.controls_.lb_users->addItem(QString::fromStdString(label));
  }
  form.controls_.lb_users->setCurrentRow(preselected >= 0 && preselected < count ? preselected : 0);
  ExecModal(form);
  // The lists belong to the caller and may be gone after the return.
  form.names_ = form.folders_ = nullptr;
  return form.selected_;
}

}  // namespace rolvane
