// What every setup editor dialog does alike: its Help button and F1 show its
// help topic, its number boxes take digits only, and a refused number is
// shown in a message box.
#pragma once

#include "dialogs/digit_boxes.h"
#include "form_numbers.h"

class QDialog;
class QPushButton;
class QWidget;

namespace rolvane {

void ConnectHelpTopic(QDialog& dialog, QPushButton* helpButton, int helpTopic);
void ShowRangeMessage(QWidget* owner, const RangeMessage& message);

}  // namespace rolvane
