// Takes pictures of the Pro Test wizard's pages at their default size and
// larger, for a look by eye (run under a real display or xvfb-run; not a
// test): pro_test_wizard_screenshots <folder>.
#include "pro_test_wizard_flow.h"
#include "pro_test_wizard_results.h"
#include "win_wizard_pt_record_pages.h"
#include "win_wizard_pt_result_pages.h"

#include "screenshot_file.h"

#include <session/session.h>

#include <QApplication>
#include <QTest>

#include <clocale>
#include <cstdio>

using namespace rolvane;

namespace {

// Set once in main, before the first picture is saved.
QString gFolder;

// Uses show and not exec, so the program goes on without waiting for anyone to answer the page.
void SaveBothSizes(QDialog& page, const char* name) {
  page.show();
  testing::SaveScreenshotsAtTwoSizes(page, gFolder, QString::fromLatin1(name));
  page.hide();
}

// Makes one page on the shared data. What a page needs besides the data, such as a folder or a
// session, is passed on by reference and so has to be a named object that outlives the call.
template <typename Page, typename... Extra>
void Save(ProTestWizardData& data, const char* name, Extra&... extra) {
  Page page(nullptr, data, extra...);
  SaveBothSizes(page, name);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Has to follow the QApplication, whose construction takes over the locale of the environment on
  // Unix; numbers then keep their decimal point.
  std::setlocale(LC_NUMERIC, "C");
  gFolder = rolvane::testing::ScreenshotFolder(argc, argv);
  ProTestWizardData data;
  data.rolls = 300, data.pro1Passes = 150, data.pro2Passes = 37, data.pro3Failures = 38;
  // Fills in the thresholds and marks the later pages show. The page it returns is ignored, as
  // every page is pictured with these same counts.
  EvaluateProTestWizard(data);
  const std::filesystem::path folder = ".";
  Save<WinWizardPTWelcome>(data, "pt_welcome");
  Save<WinWizardPTRecord>(data, "pt_record");
  Save<WinWizardPTRecordExcel>(data, "pt_record_excel", folder);
  Save<WinWizardPTResultExcel>(data, "pt_result_excel");
  Save<WinWizardPTRecordHTML>(data, "pt_record_html", folder);
  Save<WinWizardPTResultHTML>(data, "pt_result_html");
  Save<WinWizardPTRecordManual>(data, "pt_record_manual");
  Session session;  // the page only shows; nothing is imported
  Save<WinWizardPTRecordTossbook>(data, "pt_record_tossbook", session);
  Save<WinWizardPTFail>(data, "pt_fail");
  Save<WinWizardPTWarn>(data, "pt_warn");
  Save<WinWizardPTBet>(data, "pt_bet");
  // Changed only after the bet page was pictured, which therefore shows the defaults.
  data.bet = kWizardBetDontPass;
  data.odds = 2;
  Save<WinWizardPTResults>(data, "pt_results");
  WinEdgeCalcSummary details;
  // This dialog is not given the wizard's data, so its text is put in here, with bare line feeds
  // as line ends.
  details.Controls().textb_Report->setPlainText(QString::fromStdString(data.results.report).remove(QLatin1Char('\r')));
  SaveBothSizes(details, "pt_edge_calc_summary");
  return 0;
}
