/*
 * Fills report boxes and ties a number box to a scroll bar used as an up-down control. The tie
 * runs both ways, and each direction silences the control it writes to, so a change crosses over
 * once and stops.
 */
#include "pro_test/dialog_support.h"

#include "shell/help_topic.h"

#include <datafile/typed_numbers.h>

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>

namespace rolvane {

QString ShownText(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void ShowReportAtEnd(QPlainTextEdit& box, const std::string& text) {
  box.setPlainText(ShownText(text));
  box.moveCursor(QTextCursor::End);
  box.ensureCursorVisible();
}

void BindUpDown(QLineEdit& box, QScrollBar& upDown, int lowest, int highest) {
  // One step beyond either end stands for the wrap to the other end.
  upDown.setRange(lowest - 1, highest + 1);
  upDown.setSingleStep(1);
  upDown.setPageStep(1);
  upDown.setFixedWidth(upDown.sizeHint().width());
  upDown.setFixedHeight(std::max(box.sizeHint().height(), 2 * upDown.sizeHint().width()));
  const auto follow = [&box, &upDown, lowest, highest] {
    // Text that is no whole number in range moves the bar to lowest but stays in the box as typed.
    const std::optional<int32_t> typed = ReadBoundedWholeNumber(box.text().toStdString(), lowest, highest);
    const QSignalBlocker quiet(upDown);
    upDown.setValue(typed ? *typed : lowest);
  };
  QObject::connect(&box, &QLineEdit::textChanged, &upDown, follow);
  QObject::connect(&upDown, &QScrollBar::valueChanged, &box, [&box, &upDown, lowest, highest](int value) {
    // With 1 to 6 the bar spans 0 to 7: reaching 7 puts both controls at 1, reaching 0 puts both
    // at 6.
    if (value < lowest || value > highest) {
      value = value < lowest ? highest : lowest;
      const QSignalBlocker quiet(upDown);
      upDown.setValue(value);
    }
    const QSignalBlocker quiet(box);
    box.setText(QString::number(value));
  });
  follow();
}

}  // namespace rolvane
