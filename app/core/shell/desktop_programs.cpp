/*
 * Asks the xdg-mime tool for the default program of a MIME type, unless a replacement lookup is
 * installed. Doubt counts as yes, so that the caller still tries to open.
 */
#include "shell/desktop_programs.h"

#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace rolvane {

namespace {

DesktopProgramLookup& InstalledLookup() {
  static DesktopProgramLookup lookup;
  return lookup;
}

constexpr int kLookupTimeoutMs = 5000;

}  // namespace

bool DesktopHasProgramFor(const QString& mimeType) {
  if (InstalledLookup()) return InstalledLookup()(mimeType);
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return true;
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
  // A timeout or a crash leaves the question open; only a query that ended normally with blank
  // output means no program.
  if (!query.waitForFinished(kLookupTimeoutMs) || query.exitStatus() != QProcess::NormalExit) return true;
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

void SetDesktopProgramLookup(DesktopProgramLookup lookup) { InstalledLookup() = std::move(lookup); }

}  // namespace rolvane
