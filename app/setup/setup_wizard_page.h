// What the seven setup wizard pages share: a result preset to Cancel (a page
// closed by its frame cancels), Previous / Next / Finish / Cancel buttons
// that store the page's answers and close it, and F1 for the page's help.
#pragma once

#include "setup_wizard_answers.h"
#include "setup_wizard_flow.h"

#include <QDialog>
#include <QString>

class QPushButton;

namespace rolvane {

class SetupWizardPage : public QDialog {
  Q_OBJECT

 public:
  SetupWizardPage(QWidget* owner, SetupWizardAnswers& answers, int helpTopic);

  // Runs the page modally; answers 0 Next, 1 Cancel, 2 Previous, 3 Finish.
  int32_t Run();
  int32_t Result() const { return result_; }

 protected:
  // Connects the page's buttons; any may be null.
  void ConnectButtons(QPushButton* previous, QPushButton* next, QPushButton* finish, QPushButton* cancel);
  // Puts the page's answers into the block before it closes with result
  // (Next, Previous or Finish). False keeps the page open: a check failed
  // and said so. Previous keeps what cannot be stored instead of failing.
  virtual bool Store(int32_t result) = 0;
  // Shows why an answer cannot be taken.
  void RefuseAnswer(const std::string& message);

  SetupWizardAnswers& answers_;

 private:
  void Close(int32_t result);

  int32_t result_ = kWizardCancel;
};

// A shooter page's title: the resource title with the shooter's number.
QString ShooterPageTitle(const QString& title, int32_t shooterIndex);

}  // namespace rolvane
