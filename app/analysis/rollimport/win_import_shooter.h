// WinImportShooter: the shooters recorded with the Tossbook, with their
// rolls and Pro counts, one to import. The form also carries what one
// import needs: the Windows data, the source and user dialogs.
#pragma once

#include "rollimport/palm_user.h"
#include "rollimport/tossbook_data.h"
#include "rollimport/win_choose_tossbook.h"
#include "ui_ID_WinImportShooter.h"

#include <settings/imported_pro_test.h>

#include <QDialog>

#include <optional>
#include <string>

namespace rolvane {

class Session;

class WinImportShooter : public QDialog {
  Q_OBJECT

 public:
  explicit WinImportShooter(QWidget* parent = nullptr);

  Ui::ID_WinImportShooter& Controls() { return controls_; }
  WinChooseTossbook& ChooseTossbook() { return chooseTossbook_; }
  PalmUser& PalmUserForm() { return palmUser_; }

 private:
  friend std::optional<ImportedProTest> ImportTossbookShooter(WinImportShooter& form, Session& session, QWidget* owner,
                                                              bool allowWindows, bool allowHandheld);
  // Fills the list from shooters_ and runs the dialog.
  void ShowShooters(QWidget* owner);
  void OnOkPressed();

  Ui::ID_WinImportShooter controls_;
  TossbookData windowsData_;
  WinChooseTossbook chooseTossbook_;
  PalmUser palmUser_;
  const RecShooterList* shooters_ = nullptr;
  bool chosen_ = false;
  int32_t chosenIndex_ = -1;
  RecShooterList handheldList_;
};

// Lets the user pick a Tossbook shooter (asking for the source when both
// are allowed and present, and for the handheld user when there are
// several) and answers his name, rolls and Pro 1, 2, 3 counts over the
// included roll sets; nothing when no shooter was imported. Every failure
// has had its message box. The handheld users are looked up from the
// session's program folder; its options hold the choice of source.
std::optional<ImportedProTest> ImportTossbookShooter(WinImportShooter& form, Session& session, QWidget* owner,
                                                     bool allowWindows, bool allowHandheld);

}  // namespace rolvane
