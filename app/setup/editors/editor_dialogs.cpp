/*
 * Routes a dialog's Help button and help key to one topic, and shows refused numbers as
 * exclamation messages.
 */
#include "editor_dialogs.h"

#include "shell/help_topic.h"
#include "shell/message_box.h"

#include <QDialog>
#include <QPushButton>

namespace rolvane {

void ConnectHelpTopic(QDialog& dialog, QPushButton* helpButton, int helpTopic) {
  QDialog* owner = &dialog;
  // With the dialog as context, destroying it also drops this connection.
  QObject::connect(helpButton, &QPushButton::clicked, owner, [owner, helpTopic] { ShowHelpTopic(owner, helpTopic); });
  AddHelpKey(dialog, helpTopic);
}

void ShowRangeMessage(QWidget* owner, const RangeMessage& message) {
  ShowMessage(owner, MessageIcon::Exclamation, message.title, message.text);
}

}  // namespace rolvane
