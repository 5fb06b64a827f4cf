// Help topics by number, as every window's Help button and F1 ask for them.
#pragma once

class QWidget;

namespace rolvane {

// Shows the help topic helpId (0 or below: the main topic) over owner.
void ShowHelpTopic(QWidget* owner, int helpId);

// F1 anywhere in owner shows the help topic helpId over it; the windows
// owner opens take it as their owner's topic.
void AddHelpKey(QWidget& owner, int helpId);

// Makes helpId the owner's topic of the windows that window opens, without
// giving window an F1 of its own.
void SetOwnersHelpTopic(QWidget& window, int helpId);

// The topic of the window that opened dialog: the nearest window above it
// with a topic; the main topic when none has one.
int OwnersHelpTopic(const QWidget& dialog);

// F1 in dialog shows its owner's topic, looked up when F1 is pressed: a
// dialog shown from several windows helps with the one it was opened from.
void AddOwnersHelpKey(QWidget& dialog);

}  // namespace rolvane
