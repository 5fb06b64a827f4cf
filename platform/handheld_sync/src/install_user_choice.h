// The install library's choice of the handheld user to install for.
#pragma once

#include "handheld_sync/sync_folder.h"
#include "ui_ID_InstallUser.h"

#include <QDialog>

#include <string>
#include <vector>

namespace rolvane::handheld {

// The users in list order (a name that two users share carries its folder,
// so they can be told apart), and the damaged lines of the user list when
// some were passed over.
class InstallUserChoice : public QDialog {
 public:
  InstallUserChoice(const std::vector<SyncUser>& users, const std::string& skippedLines);

  // The chosen user's place in the list, or -1 when the user cancelled.
  int Choose();

 private:
  Ui::ID_InstallUser controls_;
};

}  // namespace rolvane::handheld
