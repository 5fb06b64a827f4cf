// WinScriptBet: the dialog in which the user edits one script betting
// system: the script file and the subroutines it calls. Check and OK check
// the script through the script host; OK stores the names only after a
// passing check or an accepted error list.
#ifndef VELMORA_WIN_SCRIPT_BET_H
#define VELMORA_WIN_SCRIPT_BET_H

#include "bet_script.h"
#include "ui_ID_WinScriptBet.h"

#include <QDialog>

#include <array>
#include <string>

namespace velmora {

class WinScriptBet : public QDialog, public Ui::ID_WinScriptBet {
  Q_OBJECT

 public:
  static constexpr int kHelpTopic = 152;

  WinScriptBet(BetScript& script, QWidget* owner);

  // Runs the dialog modally; true when the user left it with OK.
  bool Open();

  // True while a check runs: the dialog waits for it and takes no command.
  bool Checking() const { return checking_; }

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The six names in host order: file, betting, simulation start and end,
  // walkup start and end.
  using Names = std::array<std::string, SCRIPT_NAME_COUNT>;

  void TakeNames();
  // Runs the host's check off the UI thread, so that a script whose top-level
  // code runs on (the host stops it after a time) leaves the window alive.
  bool TestScript();
  // Check and OK: the host's check, then the error list on failure; passes
  // when the script is clean, or when mayAccept and the user kept it anyway.
  bool CheckScript(bool mayAccept);
  void OnCheck();
  void OnEdit();
  void OnBrowse();
  void OnOk();

  BetScript& script_;
  Names names_;
  bool checking_ = false;
};

}  // namespace velmora

#endif
