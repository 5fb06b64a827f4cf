#include "shell/associated_program.h"

#include <QDesktopServices>

#include <utility>

namespace rolvane {

namespace {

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

}  // namespace

bool OpenWithAssociatedProgram(const QString& /*extension*/, const QString& target, bool /*quote*/) {
  if (target.isEmpty()) return false;
  const QUrl url = TargetUrl(target);
  if (InstalledOpener()) return InstalledOpener()(url);
  return QDesktopServices::openUrl(url);
}

void SetAssociatedProgramOpener(AssociatedProgramOpener opener) { InstalledOpener() = std::move(opener); }

}  // namespace rolvane
