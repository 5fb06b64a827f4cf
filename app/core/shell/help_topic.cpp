#include "shell/help_topic.h"

namespace rolvane {

// The help window and its pages come with the main window's commands; until
// then a help request shows nothing.
void ShowHelpTopic(QWidget* /*owner*/, int /*helpId*/) {}

}  // namespace rolvane
