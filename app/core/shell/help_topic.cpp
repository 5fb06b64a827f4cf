#include "shell/help_topic.h"

#include "help/help_topics.h"
#include "help/help_window.h"
#include "mainwindow/win_start.h"

#include <modules/program_folder.h>

#include <QKeySequence>
#include <QShortcut>

#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

// The main window knows the help folder; without one (a tool run on its
// own) it is the "help" folder of the program folder.
fs::path HelpFolder() {
  if (const WinStart* main = TheMainWindow(); main && !main->HelpFilePath().empty()) return main->HelpFilePath();
  return ProgramFolderFor(CurrentExecutablePath()) / "help";
}

}  // namespace

void ShowHelpTopic(QWidget* owner, int helpId) {
  if (helpId <= 0) helpId = kHelpMainTopic;
  // A missing topic shows the help without one: the main page.
  const HelpPage page = HelpPageOf(FindHelpTopic(HelpTopicTable(), helpId));
  TheHelpWindow(owner).ShowPage(HelpFolder(), page.file, page.anchor);
}

void AddHelpKey(QWidget& owner, int helpId) {
  auto* key = new QShortcut(QKeySequence::HelpContents, &owner);
  QObject::connect(key, &QShortcut::activated, &owner, [&owner, helpId] { ShowHelpTopic(&owner, helpId); });
}

}  // namespace rolvane
