/*
 * Shows help pages from a local folder in a modeless window with back, forward and contents
 * buttons. ShowPage settles the path, checks that the page exists and sets it as the browser's
 * source; the browser then fetches the page and its pictures through HelpBrowser::loadResource,
 * which reads local files itself under a size limit. TheHelpWindow creates the window at first use
 * and hands out the same one while it lives.
 */
#include "help/help_window.h"

#include "help/help_topics.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QFile>
#include <QVBoxLayout>

#include <regular_file/regular_file.h>

#include <system_error>

namespace fs = std::filesystem;

namespace rolvane {

namespace {

constexpr const char* kMainPage = "idh_main.htm";

// A help page or picture is read whole: one that is no regular file (a
// device, a pipe) or larger than any page of ours is refused unread. Local
// files are read here, so a pipe never holds the open.
constexpr qint64 kMaxHelpFileSize = 4 * 1024 * 1024;

class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override {
    // A picture is named relative to its page, so the name is resolved against the page now shown.
    const QUrl url = source().resolved(name);
    if (!url.isLocalFile()) return QTextBrowser::loadResource(type, name);
    const QString path = url.toLocalFile();
    const OpenedRegularFile opened = OpenRegularFile(QFile::encodeName(path).constData());
    if (opened.result == RegularFileOpen::kNotOpened) return {};
    if (opened.result != RegularFileOpen::kOpened || opened.size > static_cast<std::uintmax_t>(kMaxHelpFileSize)) {
      // Not a null answer: on that the document would open the file itself.
      if (type != QTextDocument::HtmlResource) return QByteArray();
      return QStringLiteral("<h2>Help page refused</h2><p>The help page <b>%1</b> is not a regular file or is "
                            "larger than 4 MB.</p>")
          .arg(path.toHtmlEscaped());
    }
    QFile file;
    // The QFile only borrows the handle and does not close it; opened must live until the read is
    // done.
    if (!file.open(opened.file.get(), QIODevice::ReadOnly)) return {};
    // The limit applies again because the file may have grown since its size was taken.
    return file.read(kMaxHelpFileSize);
  }
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ID_WinHelp"));
  setWindowTitle(QStringLiteral("Rolvane Help"));
  setModal(false);
  resize(720, 560);

  browser_ = new HelpBrowser(this);
  browser_->setObjectName(QStringLiteral("textb_Page"));
  browser_->setOpenExternalLinks(true);
  back_ = new QPushButton(QStringLiteral("< Back"), this);
  forward_ = new QPushButton(QStringLiteral("Forward >"), this);
  contents_ = new QPushButton(QStringLiteral("Contents"), this);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  // A new browser has no history; later the two availability signals switch these buttons.
  back_->setEnabled(false);
  forward_->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(contents_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);

  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  // folder_ is read at the click, so Contents opens the main page of the folder last asked for.
  connect(contents_, &QPushButton::clicked, this,
          [this] { ShowPage(folder_, QString::fromLatin1(kMainPage), QString()); });
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void HelpWindow::ShowPage(const fs::path& folder, const QString& file, const QString& anchor) {
  folder_ = folder;
  const QString page = file.isEmpty() ? QString::fromLatin1(kMainPage) : file;
  const fs::path path = folder / page.toStdString();
  std::error_code error;
  // With an error code passed in, a failed query gives false instead of throwing and ends in the
  // message below.
  if (!fs::is_regular_file(path, error)) {
    // Names are escaped so that a '<' or '&' in them shows as text. Both go into one arg call, so
    // a "%2" within the page name is not replaced.
    browser_->setHtml(QStringLiteral("<h2>Help page not found</h2><p>The help page <b>%1</b> is not in the "
                                     "help folder <b>%2</b>. Reinstall the program to restore its help.</p>")
                          .arg(page.toHtmlEscaped(), QString::fromStdString(folder.string()).toHtmlEscaped()));
  } else {
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(fs::absolute(path, error).string()));
    if (!anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
  }
  show();
  raise();
  activateWindow();
}

HelpWindow& TheHelpWindow(QWidget* owner) {
  // The QPointer turns null when the window is destroyed, for instance along with its owner; the
  // next call then builds a new one.
  static QPointer<HelpWindow> window;
  QWidget* ownerWindow = owner ? owner->window() : nullptr;
  if (!window) {
    window = new HelpWindow(ownerWindow);
    window->setWindowFlags(Qt::Window);
    // An open help window does not keep the program running.
    window->setAttribute(Qt::WA_QuitOnClose, false);
  } else if (window->parentWidget() != ownerWindow && ownerWindow != window) {
    // A call from the help window itself does not get here, as a widget cannot be its own parent.
    // setParent also hides the window, and ShowPage shows it again.
    window->setParent(ownerWindow, Qt::Window);
  }
  return *window;
}

}  // namespace rolvane
