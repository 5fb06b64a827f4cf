// What the Pro Test dialogs share: reports shown with the platform's line
// ends and scrolled to their end, number boxes with wrapping up-down
// buttons, and F1 for the dialog's help topic.
#pragma once

#include <QString>

#include <string>

class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;

namespace rolvane {

// The analysis texts end their lines with CR LF; Qt's text boxes want LF.
QString ShownText(const std::string& text);

// Replaces the text of box and scrolls it to its end (the warnings and the
// results are at the end of every report).
void ShowReportAtEnd(QPlainTextEdit& box, const std::string& text);

// Makes upDown step the number in box between lowest and highest, wrapping
// past either end; a number typed into box moves upDown with it.
void BindUpDown(QLineEdit& box, QScrollBar& upDown, int lowest, int highest);

}  // namespace rolvane
