/*
 * Picks Qt's offscreen platform through the environment and silences Qt's lesser messages there.
 * UseOffscreenPlatformWithoutDisplay has to run first, because QuietQtNoticesWithoutDisplay reads
 * the variable it sets.
 */
#include "app/display_platform.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rolvane {

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

void DropNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  const QString text = qFormatLogMessage(type, context, message);
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace

void QuietQtNoticesWithoutDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr) return;
  if (std::strcmp(platform, "offscreen") != 0 && std::strcmp(platform, "minimal") != 0) return;
  qInstallMessageHandler(DropNotices);
}

void UseOffscreenPlatformWithoutDisplay() {
  if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return;
  // Overwriting matters: a variable that exists but is empty counts as unset in IsSet, and would
  // otherwise stay empty.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

}  // namespace rolvane
