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
// (<name>_large.png): texts must neither clip nor overlap at either.
inline void SaveScreenshotsAtTwoSizes(QWidget& widget, const QString& folder, const QString& name) {
  constexpr int kSettleMs = 150;
  QTest::qWait(kSettleMs);
  SaveScreenshot(widget, folder, name);
  widget.resize(widget.size() * 3 / 2);
  QTest::qWait(kSettleMs);
  SaveScreenshot(widget, folder, name + "_large");
}

}  // namespace rolvane::testing
