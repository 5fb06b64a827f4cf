#include "shell/message_box.h"

#include <QGuiApplication>

#include <cstdio>
#include <utility>

namespace rolvane {

namespace {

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
  QMessageBox box(ToQtIcon(request.icon), request.title, request.text, request.buttons, owner);
  box.setDefaultButton(DefaultAnswer(request));
  return static_cast<QMessageBox::StandardButton>(box.exec());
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
