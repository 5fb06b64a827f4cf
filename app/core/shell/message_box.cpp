/*
 * Answers each message request by the first of three routes that applies: the installed answerer,
 * a print to standard error when there is no display, or a real modal box. ShowMessage only fills
 * in a request and joins the same path. The answerer is state shared by the whole process and
 * stays in force until it is replaced.
 */
#include "shell/message_box.h"

#include "shell/help_topic.h"

#include <QGuiApplication>

#include <cstdio>
#include <utility>

namespace rolvane {

namespace {

// Built on first use, so it exists whenever it is first asked for. It starts empty, which tests as
// false.
MessageBoxAnswerer& InstalledAnswerer() {
  static MessageBoxAnswerer answerer;
  return answerer;
}

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// The button an unattended run takes: the default one, else the only one.
QMessageBox::StandardButton DefaultAnswer(const MessageBoxRequest& request) {
  if (request.defaultButton != QMessageBox::NoButton) return request.defaultButton;
  return QMessageBox::Ok;
}

QMessageBox::StandardButton PrintToStandardError(const MessageBoxRequest& request) {
  const QByteArray title = request.title.toLocal8Bit();
  const QByteArray text = request.text.toLocal8Bit();
  std::fprintf(stderr, "%s\n%s\n", title.constData(), text.constData());
  std::fflush(stderr);
  return DefaultAnswer(request);
}

}  // namespace

bool RunsWithoutDisplay() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

QMessageBox::StandardButton ShowMessageBox(QWidget* owner, const MessageBoxRequest& request) {
  if (InstalledAnswerer()) return InstalledAnswerer()(request);
  if (RunsWithoutDisplay()) return PrintToStandardError(request);
  // exec() returns the pressed standard button as an int, hence the cast. The temporary owner of
  // the box lives to the end of this statement, so the box outlasts its own event loop.
  return static_cast<QMessageBox::StandardButton>(MakeMessageBox(owner, request)->exec());
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, const MessageBoxRequest& request) {
  // The box has two owners, the Qt parent and the returned pointer. Release it before owner is
  // destroyed; its destructor then takes it off the parent's list.
  auto box = std::make_unique<QMessageBox>(ToQtIcon(request.icon), request.title, request.text, request.buttons, owner);
  box->setDefaultButton(DefaultAnswer(request));
  // The owner's F1 does not reach past a modal box: the box takes it up.
  AddOwnersHelpKey(*box);
  return box;
}

void ShowMessage(QWidget* owner, MessageIcon icon, const QString& title, const QString& text) {
  MessageBoxRequest request;
  request.icon = icon;
  request.title = title;
  request.text = text;
  ShowMessageBox(owner, request);
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { InstalledAnswerer() = std::move(answerer); }

}  // namespace rolvane
