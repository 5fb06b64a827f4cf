#include "shell/help_topic.h"

#include "help/help_topics.h"
#include "help/help_window.h"

#include <modules/program_folder.h>
#include <session/session.h>

#include <QKeySequence>
#include <QShortcut>
#include <QVariant>

#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

// The session knows the help folder; without one (a tool run on its own)
// it is the "help" folder of the program folder.
fs::path HelpFolder() {
  const Session* session = TheSession();
  if (session != nullptr && !session->HelpFilePath().empty()) return session->HelpFilePath();
  return ProgramFolderFor(CurrentExecutablePath()) / "help";
}

// The dynamic property that holds a window's topic for the windows it opens.
constexpr const char* kOwnersHelpTopicProperty = "rolvaneOwnersHelpTopic";

}  // namespace

void ShowHelpTopic(QWidget* owner, int helpId) {
  if (helpId <= 0) helpId = kHelpMainTopic;
  // A missing topic shows the help without one: the main page.
  const HelpPage page = HelpPageOf(FindHelpTopic(HelpTopicTable(), helpId));
  TheHelpWindow(owner).ShowPage(HelpFolder(), page.file, page.anchor);
}

void AddHelpKey(QWidget& owner, int helpId) {
  SetOwnersHelpTopic(owner, helpId);
  auto* key = new QShortcut(QKeySequence::HelpContents, &owner);
  QObject::connect(key, &QShortcut::activated, &owner, [&owner, helpId] { ShowHelpTopic(&owner, helpId); });
}

void SetOwnersHelpTopic(QWidget& window, int helpId) {
  window.setProperty(kOwnersHelpTopicProperty, helpId);
}

int OwnersHelpTopic(const QWidget& dialog) {
  for (const QWidget* owner = dialog.parentWidget(); owner != nullptr; owner = owner->parentWidget()) {
    const QVariant topic = owner->property(kOwnersHelpTopicProperty);
    if (topic.isValid()) return topic.toInt();
  }
  return kHelpMainTopic;
}

void AddOwnersHelpKey(QWidget& dialog) {
  auto* key = new QShortcut(QKeySequence::HelpContents, &dialog);
  QObject::connect(key, &QShortcut::activated, &dialog,
                   [&dialog] { ShowHelpTopic(&dialog, OwnersHelpTopic(dialog)); });
}

}  // namespace rolvane
