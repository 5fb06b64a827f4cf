// The one way the program shows a message box. Tests install an answerer to
// see and answer the boxes; without a display the box is printed to standard
// error and its default button is taken, so an unattended run never blocks.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace rolvane {

enum class MessageIcon { Information, Exclamation, Error, Question };

struct MessageBoxRequest {
  MessageIcon icon = MessageIcon::Information;
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
};

// Shows the box modally over owner and answers the button pressed.
QMessageBox::StandardButton ShowMessageBox(QWidget* owner, const MessageBoxRequest& request);

// The box ShowMessageBox shows, not yet shown; F1 in it helps with owner.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const MessageBoxRequest& request);

// The common case: one OK button.
void ShowMessage(QWidget* owner, MessageIcon icon, const QString& title, const QString& text);

// Replaces the box for every later call (tests); an empty answerer restores
// the real one.
using MessageBoxAnswerer = std::function<QMessageBox::StandardButton(const MessageBoxRequest&)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

// True when the program runs without a display (the offscreen or minimal
// platform): nobody could answer a window.
bool RunsWithoutDisplay();

}  // namespace rolvane
