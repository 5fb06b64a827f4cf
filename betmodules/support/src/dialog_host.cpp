/*
 * Gives a module's dialogs their help, messages, file choice, folders and text editor, preferring
 * the host's own service and falling back to Qt. Each request looks its entry up in the kept table
 * at the moment of the call, so a table set or forgotten later takes effect at once. Text crosses
 * to the host as UTF-8 and comes back through buffers owned here. Once a host entry is found its
 * answer is final: a failure or a cancel there does not start the Qt fallback.
 */
#include "module_support/dialog_host.h"

#include "module_support/host_services.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>

#include <vector>

namespace module_support {

namespace {

// Longest path a file dialog hands back; the dialog is not asked twice.
constexpr int32_t kPathBufferSize = 4096;

// A folder from an entry that copies it into a buffer and answers its full
// length (the buffer grows once when the first was too short).
QString CopiedText(int32_t (*copy)(char*, int32_t)) {
  std::vector<char> buffer(1024);
  int32_t length = copy(buffer.data(), static_cast<int32_t>(buffer.size()));
  // The length leaves out the terminator: 1023 still fits the 1024 bytes, while 1024 does not, so
  // the buffer becomes 1025 and the entry is asked again.
  if (length >= static_cast<int32_t>(buffer.size())) {
    buffer.resize(static_cast<std::size_t>(length) + 1);
    length = copy(buffer.data(), static_cast<int32_t>(buffer.size()));
  }
  if (length <= 0) return {};
  return QString::fromUtf8(buffer.data());
}

QMessageBox::Icon QtIcon(RVMessageIcon icon) {
  switch (icon) {
    case RV_ICON_EXCLAMATION: return QMessageBox::Warning;
    case RV_ICON_STOP: return QMessageBox::Critical;
    case RV_ICON_QUESTION: return QMessageBox::Question;
    default: return QMessageBox::Information;
  }
}

}  // namespace

QWidget* OwnerWindow(const BetSystemEditContext* context) {
  if (context == nullptr) return nullptr;
  // The cast is unchecked, so the host must have stored a QWidget pointer here.
  if (context->ownerForm != nullptr) return static_cast<QWidget*>(context->ownerForm);
  return static_cast<QWidget*>(context->mainWindow);
}

void ShowHelp(QWidget* owner, int topic) {
  if (auto show = RV_HOST_ENTRY(ShowHelpTopic)) show(owner, topic);
}

void ConnectHelp(QDialog& dialog, int topic, const char* helpButton) {
  // The dialog is the shortcut's parent and deletes it. It is also the context of both
  // connections, so they end with the dialog and the captured reference is not used after it.
  auto* key = new QShortcut(QKeySequence::HelpContents, &dialog);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, &dialog, [&dialog, topic] { ShowHelp(&dialog, topic); });
  if (auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(helpButton))) {
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, topic] { ShowHelp(&dialog, topic); });
  }
}

int32_t ShowMessage(QWidget* owner, RVMessageIcon icon, RVMessageButtons buttons, const QString& title,
                    const QString& text) {
  if (auto show = RV_HOST_ENTRY(ShowMessage)) {
    // The temporary byte arrays last until the call returns, so the host must copy any text it
    // wants to keep.
    return show(owner, icon, buttons, title.toUtf8().constData(), text.toUtf8().constData());
  }
  const bool yesNo = buttons == RV_BUTTONS_YES_NO;
  QMessageBox box(QtIcon(icon), title, text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
  const int answer = box.exec();
  if (!yesNo) return RV_ANSWER_OK;
  // Whatever is not Yes counts as No, including a box closed without a choice.
  return answer == QMessageBox::Yes ? RV_ANSWER_YES : RV_ANSWER_NO;
}

std::optional<QString> ChooseOpenFile(QWidget* owner, const QString& title, const QString& filters,
                                      const QString& startPath) {
  if (auto choose = RV_HOST_ENTRY(ChooseOpenFile)) {
    const QByteArray titleText = title.toUtf8();
    const QByteArray filterText = filters.toUtf8();
    const QByteArray start = startPath.toUtf8();
    std::vector<char> buffer(kPathBufferSize);
    // The longest path taken is 4095 bytes, which leaves room for the terminator.
    const int32_t length =
        choose(owner, titleText.constData(), filterText.constData(), start.constData(), buffer.data(), kPathBufferSize);
    // A path cut to the buffer would name another file: taken as no choice.
    if (length <= 0 || length >= kPathBufferSize) return std::nullopt;
    return QString::fromUtf8(buffer.data(), length);
  }
  const QString chosen = QFileDialog::getOpenFileName(owner, title, startPath, filters);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

QString ProgramFolder() {
  // The current folder stands in only for a missing entry; an empty answer from the host stays
  // empty.
  if (auto folder = RV_HOST_ENTRY(ProgramFolder)) return CopiedText(folder);
  return QDir::currentPath();
}

QString UserDataFolder() {
  if (auto folder = RV_HOST_ENTRY(UserDataFolder)) return CopiedText(folder);
  return QDir::currentPath();
}

bool OpenTextEditor(QWidget* owner, const QString& path) {
  // This entry goes first because it alone receives the owner for its message box.
  if (auto open = RV_HOST_ENTRY(OpenTextEditorOrSayWhatIsMissing)) return open(owner, path.toUtf8().constData()) != 0;
  // A host built before that entry opens the file without a word.
  if (auto open = RV_HOST_ENTRY(OpenTextEditor)) return open(path.toUtf8().constData()) != 0;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace module_support
