// The roll import: source, handheld user, recordings, shooter, counts.
#include "rollimport/handheld_roll_database.h"
#include "rollimport/handheld_users.h"
#include "rollimport/recorder_file.h"
#include "rollimport/win_import_shooter.h"

#include "shell/message_box.h"
#include "shell/tossbook.h"

#include <session/session.h>

#include <QStringList>

#include <filesystem>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

// Reads the desktop Tossbook's data file into data; false when the Tossbook
// is not installed (what was not found in notFound), or its file failed to
// load (said in a message box).
bool ReadWindowsTossbook(TossbookData& data, QWidget* owner, QString& notFound) {
  fs::path folder;
  if (!GetTossbookDir(folder, &notFound)) return false;
  if (ReadRecorderFile(data, folder / kRecorderFileName)) return true;
  ShowMessage(owner, MessageIcon::Exclamation, QStringLiteral("Options failed to load"),
              QStringLiteral("The desktop Tossbook options could not be loaded.\r\n"
                             "Make sure you have run the Tossbook and created a\r\n"
                             "roll set for at least one shooter.\r\n"
                             "The error was:\r\n%1")
                  .arg(QString::fromStdString(data.errorText)));
  return false;
}

// Neither source is there. What each source that was looked for lacks is
// said in the one message: the desktop Tossbook's settings file or install
// folder, the handheld-sync folder's file and value to mend. The handheld
// desktop's own error codes keep their message first.
void SayTossbookNotInstalled(QWidget* owner, const QString& desktopNotFound, const HotSyncLookupNotes& handheld) {
  QStringList parts = {
      QStringLiteral("The Tossbook program for Palm and/or the desktop\r\nwas not found on your computer.")};
  if (!desktopNotFound.isEmpty()) parts << desktopNotFound;
  if (!handheld.problem.isEmpty()) {
    parts << handheld.problem;
  } else if (handheld.code != kNoHotSyncUsers) {
    ShowHandheldDesktopError(handheld.code);
  }
  parts << TossbookIsSeparateText() + QStringLiteral(" Install and run the Tossbook.");
  ShowMessage(owner, MessageIcon::Error, QStringLiteral("Tossbook not installed"),
              parts.join(QStringLiteral("\r\n\r\n")));
}

}  // namespace

std::optional<ImportedProTest> ImportTossbookShooter(WinImportShooter& form, Session& session, QWidget* owner,
                                                     bool allowWindows, bool allowHandheld) {
  form.shooters_ = nullptr;
  form.handheldList_.clear();
  form.windowsData_.shooters.clear();

  QString desktopNotFound;
  const bool windows = allowWindows && ReadWindowsTossbook(form.windowsData_, owner, desktopNotFound);
  HotSyncUserList users;
  HotSyncLookupNotes handheldNotes;
  // The handheld lookup says nothing yet: whoever imports from the data
  // file does not hear about the handheld first.
  const bool handheld = allowHandheld && FindHotSyncUsers(session.ProgramFolder(), users, handheldNotes);
  if (!windows && !handheld) {
    SayTossbookNotInstalled(owner, desktopNotFound, allowHandheld ? handheldNotes : HotSyncLookupNotes{});
    return std::nullopt;
  }

  bool useWindows = windows;
  if (windows && handheld && !OpenWinChooseTossbook(form.chooseTossbook_, owner, useWindows, session.Options())) {
    return std::nullopt;
  }

  if (useWindows) {
    form.shooters_ = &form.windowsData_.shooters;
  } else {
    if (!handheldNotes.skippedLines.isEmpty()) {
      ShowMessage(owner, MessageIcon::Exclamation, QStringLiteral("Handheld user list"), handheldNotes.skippedLines);
    }
    const int32_t user = users.names.size() == 1 ? 0 : OpenPalmUser(form.palmUser_, owner, users.names, users.folders, 0);
    if (user < 0) return std::nullopt;
    const fs::path database = fs::path(users.folders[static_cast<std::size_t>(user)]) / kHandheldRollDatabaseName;
    std::string why;
    std::optional<RecShooterList> list = ReadHandheldRollDatabase(database, &why);
    if (!list) {
      // The fixed advice, then what was wrong with the file.
      ShowMessage(owner, MessageIcon::Error, QStringLiteral("Could not read Palm Tossbook"),
                  QStringLiteral("The Palm Tossbook database was not valid. Make sure\r\n"
                                 "that you installed the Palm Tossbook program,\r\n"
                                 "created a shooter and roll set with it, then synchronized\r\n"
                                 "with this desktop computer.") +
                      QStringLiteral("\r\n\r\n") + QString::fromStdString(why));
      return std::nullopt;
    }
    form.handheldList_ = std::move(*list);
    form.shooters_ = &form.handheldList_;
  }

  form.chosen_ = false;
  form.chosenIndex_ = -1;
  if (!form.shooters_->empty()) {
    form.ShowShooters(owner);
  } else {
    ShowMessage(owner, MessageIcon::Error, QStringLiteral("No shooters defined"),
                QStringLiteral("There are no shooters yet defined in the Tossbook.\r\n"
                               "Run the Tossbook, create a shooter and a roll set,\r\n"
                               "then you will be able to import data."));
  }

  std::optional<ImportedProTest> imported;
  if (form.chosen_) {
    const RecShooter& shooter = *(*form.shooters_)[static_cast<std::size_t>(form.chosenIndex_)];
    imported.emplace();
    imported->rolls = CountProResults(shooter, imported->pro3Failures, imported->pro1Passes, imported->pro2Passes);
    imported->name = shooter.name;
  }
  form.handheldList_.clear();
  form.shooters_ = nullptr;
  return imported;
}

}  // namespace rolvane
