// The main window's report summary, title and report viewing.
#include "mainwindow/win_start.h"

#include "shell/associated_program.h"
#include "shell/message_box.h"
#include "shell/viewing_copy.h"

#include <algorithm>
#include <cstdio>

namespace rolvane {

namespace {

const char kProductName[] = "Rolvane";

QString StatusText(int32_t status) {
  // Codes without a text of their own, kStatusNoRunYet (7) among them, give an empty label.
  switch (status) {
    case 0: return QStringLiteral("Simulation completed successfuly");
    case 1: return QStringLiteral("Simulation cancelled before completed");
    case 2: return QStringLiteral("Simulation had errors. See report file");
    case 3: return QStringLiteral("Simulation completed, but with warnings");
    case 4: return QStringLiteral("Simulation not yet run");
    default: return QString();
  }
}

// Long paths keep their start and their end.
QString ShortenedPath(const QString& path) {
  if (path.size() <= kShortenedPathLength) return path;
  // 25 + 5 + 30 characters make exactly kShortenedPathLength: of an 80-character path the middle
  // 25 are dropped. The right part follows the constant; the 25 and the separator do not.
  return path.left(25) + QStringLiteral(" ... ") + path.right(kShortenedPathLength - 30);
}

}  // namespace

void WinStart::UpdateReportSummary() {
  controls_.label_Status->setText(StatusText(status_));
  // Without results to show, the labels are emptied and the calculator's figures in the options
  // stay as they were.
  if (status_ == SIM_RESULT_ERRORS || status_ == kStatusNoRunYet) {
    controls_.label_ReportFile->clear();
    controls_.label_Expectation->clear();
    controls_.label_EarningsHour->clear();
    controls_.label_RoundsDone->clear();
    return;
  }
  const SimSetup& setup = *session_.CurrentSimSetup();
  const QString reportPath = QString::fromStdString(lastReportFile_.string());
  controls_.label_ReportFile->setText(ShortenedPath(reportPath));
  controls_.label_ReportFile->setToolTip(reportPath);
  // A null text shows as an empty label.
  controls_.label_RoundsDone->setText(QString::fromUtf8(setup.roundsCompletedText ? setup.roundsCompletedText : ""));
  controls_.label_EarningsHour->setText(
      QString::fromUtf8(setup.earningsPerHourText ? setup.earningsPerHourText : ""));
  char text[64];
  // The expectation is a fraction: -0.0141 shows as -1.410000%.
  std::snprintf(text, sizeof text, "%.6lf%%", setup.expectation * 100.0);
  controls_.label_Expectation->setText(QString::fromLatin1(text));
  QPalette colours = controls_.label_Expectation->palette();
  // Both cases set the colour, so a non-negative result takes back the dark red of an earlier
  // negative one.
  colours.setColor(QPalette::WindowText, setup.expectation < 0.0 ? QColor(128, 0, 0) : palette().color(QPalette::WindowText));
  controls_.label_Expectation->setPalette(colours);
  session_.Options().rorcalcEarnings = setup.betStats.mean;
  session_.Options().rorcalcSd = setup.betStats.standardDeviation;
}

void WinStart::UpdateWindowTitle() {
  QString name = QString::fromStdString(session_.Options().currentSettingsFile).trimmed();
  if (name.isEmpty()) {
    setWindowTitle(QStringLiteral("%1: default file").arg(QLatin1String(kProductName)));
    return;
  }
  // A name over 30 characters keeps its last 27, where the file name stands, behind three dots: 30
  // in all.
  if (name.size() > 30) name = QStringLiteral("...") + name.right(27);
  setWindowTitle(QStringLiteral("%1: %2").arg(QLatin1String(kProductName), name));
}

void WinStart::ViewReport() {
  if (lastReportFile_.empty()) {
    ShowMessage(this, MessageIcon::Error, QStringLiteral("No report file"),
                QStringLiteral("You have not yet run a simulation to get a report file to view"));
    return;
  }
  std::filesystem::path report = lastReportFile_;
  // A bare file name is looked for in the program folder; a path with a folder part, even a
  // relative one, is used as it is.
  if (!report.has_parent_path()) report = session_.ProgramFolder() / report;
  // Every output type but OUTPUT_TEXT is opened as HTML.
  const bool html = session_.CurrentSimSetup()->output_type != OUTPUT_TEXT;
  OpenOrSayWhatIsMissing(this, QString::fromStdString(MakeViewingCopy(report).string()),
                         QLatin1String(html ? kHtmlMimeType : kTextMimeType));
}

}  // namespace rolvane
