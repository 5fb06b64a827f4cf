// GoogleTest with a QApplication: the windows under test need one. Runs on
// Qt's offscreen platform unless the environment chooses another.
#include <gtest/gtest.h>

#include <QApplication>

#include <clocale>
#include <cstdlib>

#include "qt_pool_threads.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rolvane"));
  std::setlocale(LC_NUMERIC, "C");
  testing::InitGoogleTest(&argc, argv);
  const int threadsBeforeTests = rolvane::CountProcessThreads();
  const int result = RUN_ALL_TESTS();
  rolvane::LetQtPoolThreadsEnd(threadsBeforeTests);
  return result;
}
