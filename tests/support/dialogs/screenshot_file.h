// The screenshot tools' pictures: <folder>/<name>.png, the path printed so
// that whoever ran the tool can look at each one.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace rolvane::testing {

inline void SaveScreenshot(QWidget& widget, const QString& folder, const QString& name) {
  const QString path = folder + "/" + name + ".png";
  widget.grab().save(path);
  std::printf("%s\n", path.toLocal8Bit().constData());
}

// The shown widget at its default size, then half as large again
// (<name>_large.png): texts must neither clip nor overlap at either. The
// widget goes back to its default size, for what the tool does next.
inline void SaveScreenshotsAtTwoSizes(QWidget& widget, const QString& folder, const QString& name) {
  constexpr int kSettleMs = 150;
  QTest::qWait(kSettleMs);
  SaveScreenshot(widget, folder, name);
  const QSize size = widget.size();
  widget.resize(size * 3 / 2);
  QTest::qWait(kSettleMs);
  SaveScreenshot(widget, folder, name + "_large");
  widget.resize(size);
}

// The folder a screenshot tool writes to: its first argument, else the
// current folder.
inline QString ScreenshotFolder(int argc, char** argv) {
  return argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
}

}  // namespace rolvane::testing
