// Help topics by number, as every window's Help button and F1 ask for them.
#pragma once

class QWidget;

namespace rolvane {

// Shows the help topic helpId (0 or below: the main topic) over owner.
void ShowHelpTopic(QWidget* owner, int helpId);

// F1 anywhere in owner shows the help topic helpId over it.
void AddHelpKey(QWidget& owner, int helpId);

}  // namespace rolvane
