// The Pro Test wizard's first pages: the welcome, the choice of recording
// method, one page of instructions per method, and the pages where the
// counts of the test are typed in or imported from the Tossbook.
#pragma once

#include "pro_test_wizard_page.h"
#include "rollimport/win_import_shooter.h"
#include "ui_ID_WinWizardPTRecord.h"
#include "ui_ID_WinWizardPTRecordExcel.h"
#include "ui_ID_WinWizardPTRecordHTML.h"
#include "ui_ID_WinWizardPTRecordManual.h"
#include "ui_ID_WinWizardPTRecordTossbook.h"
#include "ui_ID_WinWizardPTResultExcel.h"
#include "ui_ID_WinWizardPTResultHTML.h"
#include "ui_ID_WinWizardPTWelcome.h"

#include <filesystem>

namespace rolvane {

class Session;

class WinWizardPTWelcome : public ProTestPage {
  Q_OBJECT

 public:
  WinWizardPTWelcome(QWidget* owner, ProTestWizardData& data);
  Ui::ID_WinWizardPTWelcome& Controls() { return controls_; }

 private:
  Ui::ID_WinWizardPTWelcome controls_;
};

class WinWizardPTRecord : public ProTestPage {
  Q_OBJECT

 public:
  WinWizardPTRecord(QWidget* owner, ProTestWizardData& data);
  Ui::ID_WinWizardPTRecord& Controls() { return controls_; }

 protected:
  bool Store(int32_t result) override;

 private:
  Ui::ID_WinWizardPTRecord controls_;
};

// The recording sheets are opened from the program folder; a sheet that
// cannot be opened ends the wizard (its message has been shown).
class WinWizardPTRecordExcel : public ProTestPage {
  Q_OBJECT

 public:
  WinWizardPTRecordExcel(QWidget* owner, ProTestWizardData& data, std::filesystem::path programFolder);
  Ui::ID_WinWizardPTRecordExcel& Controls() { return controls_; }

 private:
  Ui::ID_WinWizardPTRecordExcel controls_;
};

class WinWizardPTRecordHTML : public ProTestPage {
  Q_OBJECT

 public:
  WinWizardPTRecordHTML(QWidget* owner, ProTestWizardData& data, std::filesystem::path programFolder);
  Ui::ID_WinWizardPTRecordHTML& Controls() { return controls_; }

 private:
  Ui::ID_WinWizardPTRecordHTML controls_;
};

class WinWizardPTRecordManual : public ProTestPage {
  Q_OBJECT

 public:
  WinWizardPTRecordManual(QWidget* owner, ProTestWizardData& data);
  Ui::ID_WinWizardPTRecordManual& Controls() { return controls_; }

 private:
  Ui::ID_WinWizardPTRecordManual controls_;
};

// The four count boxes of an entry page.
struct ProTestCountBoxes {
  QLineEdit* rolls;
  QLineEdit* pro1;
  QLineEdit* pro2;
  QLineEdit* pro3;
};

// What both entry pages do: show the counts (0 as an empty box), read them
// back on Previous and Next, and check them on Next.
class ProTestEntryPage : public ProTestPage {
  Q_OBJECT

 public:
  using ProTestPage::ProTestPage;

 protected:
  void SetUpBoxes(const ProTestCountBoxes& boxes);
  bool Store(int32_t result) override;

 private:
  ProTestCountBoxes boxes_{};
};

class WinWizardPTResultExcel : public ProTestEntryPage {
  Q_OBJECT

 public:
  WinWizardPTResultExcel(QWidget* owner, ProTestWizardData& data);
  Ui::ID_WinWizardPTResultExcel& Controls() { return controls_; }

 private:
  Ui::ID_WinWizardPTResultExcel controls_;
};

// After the printed sheet and after recording by hand.
class WinWizardPTResultHTML : public ProTestEntryPage {
  Q_OBJECT

 public:
  WinWizardPTResultHTML(QWidget* owner, ProTestWizardData& data);
  Ui::ID_WinWizardPTResultHTML& Controls() { return controls_; }

 private:
  Ui::ID_WinWizardPTResultHTML controls_;
};

// Next imports a Tossbook shooter's counts (from the session's program
// folder and Tossbook choice); the page stays open when the user gives up
// or the counts do not hold.
class WinWizardPTRecordTossbook : public ProTestPage {
  Q_OBJECT

 public:
  WinWizardPTRecordTossbook(QWidget* owner, ProTestWizardData& data, Session& session);
  Ui::ID_WinWizardPTRecordTossbook& Controls() { return controls_; }
  WinImportShooter& Importer() { return importer_; }

 protected:
  bool Store(int32_t result) override;

 private:
  Ui::ID_WinWizardPTRecordTossbook controls_;
  Session& session_;
  WinImportShooter importer_;
};

}  // namespace rolvane
