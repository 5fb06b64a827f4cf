// WinWarning: a warning the user may choose never to see again. The choice
// is kept in one of the warning flags of the options.
#pragma once

#include "ui_ID_WinWarning.h"

#include <QDialog>

class RolvaneOptions;

namespace rolvane {

// The warnings by index, in the order of their flags in the options.
enum WarningIndex : int32_t { kWarnProTest = 0, kWarnFirstHelp = 1, kWarnWizard = 2, kWarnFirstTime = 3 };

class WinWarning : public QDialog {
  Q_OBJECT

 public:
  explicit WinWarning(QWidget* parent = nullptr);

  Ui::ID_WinWarning& Controls() { return controls_; }

 private:
  friend bool OpenWinWarning(WinWarning& dialog, QWidget* owner, int32_t warningIndex, const QString& text,
                             RolvaneOptions& options);
  void OnOkPressed();

  Ui::ID_WinWarning controls_;
  RolvaneOptions* options_ = nullptr;
  int32_t warningIndex_ = kWarnProTest;
  bool result_ = false;
};

// The flag of a warning index (0 to 3); null for any other index.
bool* WarningFlag(RolvaneOptions& options, int32_t warningIndex);

// True at once when the user turned this warning off; otherwise shows the
// heading of the index and text, and answers true only after OK. OK with
// "Don't warn me about this again" ticked turns the warning off.
bool OpenWinWarning(WinWarning& dialog, QWidget* owner, int32_t warningIndex, const QString& text,
                    RolvaneOptions& options);
// The same with the open session's options.
bool OpenWinWarning(WinWarning& dialog, QWidget* owner, int32_t warningIndex, const QString& text);

}  // namespace rolvane
