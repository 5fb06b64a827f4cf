/*
 * Turns a target into a URL and hands it to the installed opener, or to the desktop when none is
 * installed. The variant with a message first asks whether the desktop has a program for the MIME
 * type, and shows one box for both failures: no program, or one that did not start.
 */
#include "shell/associated_program.h"

#include "shell/desktop_programs.h"
#include "shell/message_box.h"

#include <QDesktopServices>

#include <utility>

namespace rolvane {

namespace {

// Returned by reference so that the setter and the callers share one object, created at first use;
// an empty function means the desktop.
AssociatedProgramOpener& InstalledOpener() {
  static AssociatedProgramOpener opener;
  return opener;
}

// An address keeps its scheme; anything else is a local file.
QUrl TargetUrl(const QString& target) {
  const QUrl url(target, QUrl::StrictMode);
  if (url.isValid() && url.scheme().size() > 1) return url;  // one letter would be a drive
  return QUrl::fromLocalFile(target);
}

QString ProgramToInstallFor(const QString& mimeType) {
  if (mimeType == QLatin1String(kTextMimeType)) return QStringLiteral("a text editor");
  if (mimeType == QLatin1String(kSpreadsheetMimeType)) {
    // The closing comma belongs to the message, where "and make it the desktop's program" follows.
    return QStringLiteral("a spreadsheet program that opens OpenDocument spreadsheets, such as LibreOffice Calc,");
  }
  return QStringLiteral("a web browser");
}

}  // namespace

bool OpenWithAssociatedProgram(const QString& /*extension*/, const QString& target, bool /*quote*/) {
  if (target.isEmpty()) return false;
  const QUrl url = TargetUrl(target);
  if (InstalledOpener()) return InstalledOpener()(url);
  return QDesktopServices::openUrl(url);
}

bool OpenOrSayWhatIsMissing(QWidget* owner, const QString& target, const QString& mimeType) {
  return OpenOrSayWhatIsMissing(owner, target, mimeType,
                                [](const QString& file) { return OpenWithAssociatedProgram(QString(), file); });
}

bool OpenOrSayWhatIsMissing(QWidget* owner, const QString& target, const QString& mimeType,
                            const std::function<bool(const QString& target)>& open) {
  // Without a program, open is not called at all.
  if (DesktopHasProgramFor(mimeType) && open(target)) return true;
  const QString program = ProgramToInstallFor(mimeType);
  // The arg call with several strings fills all places in one pass, so a "%2" in a file name stays
  // as it is.
  ShowMessage(owner, MessageIcon::Exclamation, QStringLiteral("No program to open the file"),
              QStringLiteral("There is no program on this desktop to open:\n%1\n\n"
                             "Install %2 and make it the desktop's program for this kind of file (%3).")
                  .arg(target, program, mimeType));
  return false;
}

void SetAssociatedProgramOpener(AssociatedProgramOpener opener) { InstalledOpener() = std::move(opener); }

}  // namespace rolvane
