// The screenshot tools' pictures: <folder>/<name>.png, the path printed so
// that whoever ran the tool can look at each one.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdio>

namespace rolvane::testing {

inline void SaveScreenshot(QWidget& widget, const QString& folder, const char* name) {
  const QString path = folder + "/" + name + ".png";
  widget.grab().save(path);
  std::printf("%s\n", path.toLocal8Bit().constData());
}

}  // namespace rolvane::testing
