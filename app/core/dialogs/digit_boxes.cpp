/*
 * Limits typing through a regular-expression validator owned by the box: mostDigits 3 gives
 * [0-9]{0,3}, which also accepts an empty box.
 */
#include "dialogs/digit_boxes.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace rolvane {

void AcceptDigitsOnly(QLineEdit* box, int mostDigits) {
  const QString digits = mostDigits < 0 ? QStringLiteral("[0-9]*") : QStringLiteral("[0-9]{0,%1}").arg(mostDigits);
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(digits), box));
}

}  // namespace rolvane
