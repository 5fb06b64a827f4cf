// PalmUser: the choice of the handheld user whose synchronised Tossbook
// database is imported.
#pragma once

#include "ui_ID_PalmUser.h"

#include <QDialog>

#include <string>
#include <vector>

namespace rolvane {

inline constexpr int kHelpTopicImportPalm = 182;

class PalmUser : public QDialog {
  Q_OBJECT

 public:
  explicit PalmUser(QWidget* parent = nullptr);

  Ui::ID_PalmUser& Controls() { return controls_; }

 private:
  friend int32_t OpenPalmUser(PalmUser& form, QWidget* owner, const std::vector<std::string>& names,
                              const std::vector<std::string>& folders, int32_t preselected);
  void OnOkPressed();

  Ui::ID_PalmUser controls_;
  const std::vector<std::string>* names_ = nullptr;    // borrowed for one showing
  const std::vector<std::string>* folders_ = nullptr;
  int32_t selected_ = -1;
};

// Shows the users (names, each with its backup folder in folders) with the
// preselected one chosen (the first when it lies outside); the index chosen
// with OK, whose backup folder holds the database, or -1 on Cancel.
int32_t OpenPalmUser(PalmUser& form, QWidget* owner, const std::vector<std::string>& names,
                     const std::vector<std::string>& folders, int32_t preselected);

}  // namespace rolvane
