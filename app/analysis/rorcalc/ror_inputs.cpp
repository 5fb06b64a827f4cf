/*
 * Converts box texts to numbers in two degrees of strictness. ScanNumber and PlainNumber accept a
 * number followed by other text, while ReadWholeNumberText also reports whether the whole text was
 * used. ValidateRiskInputs builds on ScanNumber and stops at the first problem, so a caller gets
 * one message at a time.
 */
#include "rorcalc/ror_inputs.h"

#include "dialogs/whole_number_text.h"

#include <QRegularExpression>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace rolvane {

namespace {

// strtod in the C locale, whatever the process's numeric locale is.
double ConvertInCLocale(const QByteArray& bytes, const char** end) {
  // Created at the first call and kept for the life of the process. With it "1.5" reads as 1.5
  // under any user locale, while "1,5" stops at the comma and gives 1.
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  char* stop = nullptr;
  const double value = strtod_l(bytes.constData(), &stop, cLocale);
  *end = stop;
  return value;
}

}  // namespace

std::optional<double> ScanNumber(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  const char* end = nullptr;
  const double value = ConvertInCLocale(bytes, &end);
  // An end still at the start means nothing was converted. "1e999" overflows to infinity and so
  // counts as no number, as does "inf".
  if (end == bytes.constData() || !std::isfinite(value)) return std::nullopt;
  return value;
}

double PlainNumber(const QString& text) { return ScanNumber(text).value_or(0.0); }

bool ReadWholeNumberText(const QString& text, double& value) {
  const QByteArray bytes = text.toUtf8();
  const char* end = nullptr;
  const double converted = ConvertInCLocale(bytes, &end);
  value = std::isfinite(converted) ? converted : 0.0;
  // An empty text also ends at '\0', so the first test is needed to refuse it. "12x" and "12 "
  // both leave 12 in value but return false.
  return end != bytes.constData() && *end == '\0' && std::isfinite(converted);
}

bool ReadWholeNumberText(const QString& text, int64_t& value) {
  static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]+$"));
  value = ReadWholeNumber(text);
  // The pattern alone decides the result, whatever value holds. It refuses "1e3" and "1000.5",
  // which the double overload accepts.
  return whole.match(text).hasMatch();
}

RiskCheck ValidateRiskInputs(const QString& earnings, const QString& sd) {
  RiskCheck check;
  // Only a text of no characters counts as missing; a single blank goes on to the "Bad Earnings"
  // message.
  if (earnings.isEmpty()) {
    check.message = RorMessage{QStringLiteral("No Earnings"),
                               QStringLiteral("You must enter an earnings number in units\n(not dollars) into the "
                                              "'Earnings' field."),
                               RorBox::kEarnings};
    return check;
  }
  const std::optional<double> e = ScanNumber(earnings);
  if (!e) {
    check.message = RorMessage{QStringLiteral("Bad Earnings"),
                               QStringLiteral("You must enter a valid earnings number in units\n(not dollars) into "
                                              "the 'Earnings' field."),
                               RorBox::kEarnings};
    return check;
  }
  if (sd.isEmpty()) {
    check.message = RorMessage{QStringLiteral("No Standard Deviation"),
                               QStringLiteral("You must enter a standard deviation number in units\n(not dollars) "
                                              "into the 'Standard deviation' field."),
                               RorBox::kSd};
    return check;
  }
  const std::optional<double> s = ScanNumber(sd);
  if (!s) {
    check.message = RorMessage{QStringLiteral("Bad Stand Deviation"),
                               QStringLiteral("You must enter a valid standard deviation number in units\n(not "
                                              "dollars) into the 'Standard deviation' field."),
                               RorBox::kSd};
    return check;
  }
  // Reached only when both texts gave finite numbers; after a message the figures stay 0. Signs
  // are not checked, so negative earnings and a zero deviation pass.
  check.figures = {*e, *s};
  return check;
}

}  // namespace rolvane
