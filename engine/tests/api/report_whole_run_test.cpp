// The report of a whole run: its sections in order, and the figures that the
// main program reads back agreeing with the lines they came from.
#include "run_test_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

size_t Find(const std::string& text, const std::string& part) { return text.find(part); }

TEST(ReportWholeRun, SectionsInOrderAndFiguresReadBack) {
  RunHarness run;
  run.UsePassLineGame();
  run.setup->num_rounds = 20'000;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const std::string report = run.ReportText();

  const size_t header = Find(report, "This is a generated craps simulation report file.\n");
  const size_t setupSection = Find(report, "\nSIMULATION SETUP\n====================\n");
  const size_t system = Find(report, "     1) pass line\n        - Betting module: Scripted Test Module\n");
  const size_t results = Find(report, "\nSIMULATION RESULTS\n====================\n");
  const size_t runDice = Find(report, "\nDice roll statistics (by sum, all shooters):\n");
  const size_t shooter = Find(report, "\nFor shooter: 'Random Randy'\n");
  const size_t table = Find(report, "\nIterative bankroll statistics:\n");
  ASSERT_NE(header, std::string::npos);
  ASSERT_NE(setupSection, std::string::npos);
  ASSERT_NE(system, std::string::npos);
  ASSERT_NE(results, std::string::npos);
  ASSERT_NE(runDice, std::string::npos);
  ASSERT_NE(shooter, std::string::npos);
  ASSERT_NE(table, std::string::npos);
  EXPECT_LT(header, setupSection);
  EXPECT_LT(setupSection, system);
  EXPECT_LT(system, results);
  EXPECT_LT(results, runDice);
  EXPECT_LT(runDice, shooter);
  EXPECT_LT(shooter, table);

  ASSERT_NE(run.setup->roundsCompletedText, nullptr);
  // The run stops at the end of the hand that reaches the rounds asked for.
  std::string completed = run.setup->roundsCompletedText;
  EXPECT_EQ(completed.find(','), 2u);
  std::erase(completed, ',');
  EXPECT_EQ(std::stoll(completed), run.setup->progress);
  EXPECT_GE(run.setup->progress, 20'000);
  EXPECT_NE(Find(report, std::string("    Actual # of rounds completed: ") + run.setup->roundsCompletedText + "\n"),
            std::string::npos);
  ASSERT_NE(run.setup->earningsPerHourText, nullptr);
  EXPECT_NE(Find(report, std::string("    Average earnings/loss per hour: ") + run.setup->earningsPerHourText + "\n"),
            std::string::npos);

  char expectation[80];
  std::snprintf(expectation, sizeof expectation, "    *** Expectation: %.6f%%\n", run.setup->expectation * 100.0);
  EXPECT_NE(Find(report, expectation), std::string::npos);
  // Pass line without odds, 20,000 throws of the fixed seed (the game's
  // -1.41% give or take their spread).
  EXPECT_STREQ(expectation, "    *** Expectation: -4.318374%\n");
  EXPECT_EQ(Find(report, "nan"), std::string::npos);
}

TEST(ReportWholeRun, HtmlReportEscapesNamesFromTheSettings) {
  // Debug lines name the shooter and the betting system too.
  for (const int32_t debugOutput : {DEBUG_NONE, DEBUG_FIRST_10000}) {
    SCOPED_TRACE(debugOutput);
    RunHarness run;
    run.AddSystem("A<B>&C");
    run.AddShooter("<script>Sam</script>", 0);
    run.AddSpot({WalkupSpec{}});
    run.setup->output_type = OUTPUT_HTML;
    run.setup->debug_output = debugOutput;
    ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
    const std::string report = run.ReportText();
    EXPECT_NE(Find(report, " 1) A&lt;B&gt;&amp;C<br>\n"), std::string::npos);
    EXPECT_NE(Find(report, " 1) &lt;script&gt;Sam&lt;/script&gt;:<br>\n"), std::string::npos);
    EXPECT_NE(Find(report, "For shooter: '&lt;script&gt;Sam&lt;/script&gt;'<br>\n"), std::string::npos);
    if (debugOutput != DEBUG_NONE) {
      EXPECT_NE(Find(report, "- Shooter at walkup is '&lt;script&gt;Sam&lt;/script&gt;'. "), std::string::npos);
      EXPECT_NE(Find(report, "- You are betting as the shooter bets: 'A&lt;B&gt;&amp;C' betting system"),
                std::string::npos);
    }
    EXPECT_EQ(Find(report, "A<B>"), std::string::npos);
    EXPECT_EQ(Find(report, "<script>"), std::string::npos);
  }
}

// A browser takes a document without a declared character set for Latin-1
// and shows "André" as "AndrÃ©": the report says UTF-8 first and keeps the
// name's UTF-8 bytes as they came from the settings.
TEST(ReportWholeRun, HtmlReportSaysUtf8AndKeepsANonAsciiNameAsUtf8) {
  const std::string andre = "Andr\xC3\xA9";
  RunHarness run;
  run.AddSystem("flat");
  run.AddShooter(andre, 0);
  run.AddSpot({WalkupSpec{}});
  run.setup->output_type = OUTPUT_HTML;
  ASSERT_EQ(run.Run(), SIM_RESULT_DONE);
  const std::string report = run.ReportText();
  EXPECT_EQ(report.rfind("<meta charset=\"utf-8\">\n<hr>\n", 0), 0u) << report.substr(0, 80);
  EXPECT_NE(Find(report, "For shooter: '" + andre + "'<br>\n"), std::string::npos);
  EXPECT_EQ(report.find("<meta", 1), std::string::npos) << "declared once";
}

// Warnings and errors are written into the report as they are listed; the
// names they carry are escaped in an HTML report.
TEST(ReportWholeRun, HtmlReportEscapesNamesInListedMessages) {
  RunHarness run;
  run.UsePassLineGame();
  run.AddShooter("<i>Sly</i>", 0).throwStyle = THROW_SRR;
  run.shooterSpecs.back().srr = 1.0;
  run.shooterSpecs.back().srrMax = 0.5;
  run.AddSpot({WalkupSpec{1}});
  run.setup->output_type = OUTPUT_HTML;
  ASSERT_EQ(run.Run(), SIM_RESULT_ERRORS);
  ASSERT_TRUE(run.HasErrorContaining("shooter '<i>Sly</i>' has an SRR ratio"));
  const std::string report = run.ReportText();
  EXPECT_NE(Find(report, "shooter &#39;&lt;i&gt;Sly&lt;/i&gt;&#39; has an SRR ratio"), std::string::npos) << report;
  EXPECT_EQ(Find(report, "<i>"), std::string::npos);
}

// What a betting module writes, with characters that are markup in HTML.
constexpr const char* kModuleLine = "Rule A: if bankroll<lastBankroll then stake=unit & <b>bold</b> <tr><td>";
constexpr const char* kScriptError = "Type mismatch\r\n  If bankroll<lastBankroll Then\r\n     ^";

int32_t ReportModuleLines(BetSystem*, CrapsSim* sim) {
  RVPrintReportLine(sim, "%s", kModuleLine);
  RVPrintDebugLine(sim, "debug: %s", kModuleLine);
  return 1;
}

int32_t EndWithScriptError(BetSystem*, CrapsSim* sim) {
  RVAddError(sim, "%s", kScriptError);
  return 1;
}

std::string ReportOfModuleRun(int32_t outputType) {
  RunHarness run;
  run.UsePassLineGame();
  run.module.InstReport = ReportModuleLines;
  run.module.EndSim = EndWithScriptError;
  run.setup->num_rounds = 200;
  run.setup->debug_output = DEBUG_FIRST_10000;
  run.setup->output_type = outputType;
  run.Run();
  return WithoutTimeLines(run.ReportText());
}

// The words a reader sees in a text report; the rules of "=" are no words.
std::vector<std::string> TextReportWords(const std::string& report) {
  std::vector<std::string> words;
  std::istringstream in(report);
  for (std::string word; in >> word;) {
    if (word.find_first_not_of('=') != std::string::npos) words.push_back(word);
  }
  return words;
}

// Checks the HTML report's markup the way a strict reader would: every tag
// is one the report writer makes, lists, tables, rows, cells and blocks
// close in the order they opened, and every & starts an entity. Returns
// the words a reader sees.
std::vector<std::string> HtmlReportWords(const std::string& report) {
  static const std::regex kTag("<(/?)([a-z]+)( align=(left|center|right))?>");
  static const std::vector<std::string> kVoid = {"br", "hr"};
  static const std::vector<std::string> kContainers = {"ul", "table", "tr", "td", "pre"};
  static const std::string kCharset = "<meta charset=\"utf-8\">\n";
  EXPECT_EQ(report.rfind(kCharset, 0), 0u) << "the document does not open with its character set";
  std::vector<std::string> open;
  std::string visible;
  size_t at = report.rfind(kCharset, 0) == 0 ? kCharset.size() : 0;
  while (at < report.size()) {
    const size_t tag = report.find('<', at);
    visible += report.substr(at, tag == std::string::npos ? std::string::npos : tag - at);
    if (tag == std::string::npos) break;
    std::smatch match;
    const std::string rest = report.substr(tag, report.find('>', tag) + 1 - tag);
    EXPECT_TRUE(std::regex_match(rest, match, kTag)) << "not a tag of the report: " << rest;
    if (match.empty()) return {};
    const std::string name = match[2];
    const bool closing = match[1] == "/";
    if (std::find(kVoid.begin(), kVoid.end(), name) == kVoid.end()) {
      EXPECT_NE(std::find(kContainers.begin(), kContainers.end(), name), kContainers.end()) << rest;
      if (closing) {
        EXPECT_FALSE(open.empty()) << "stray " << rest;
        if (open.empty()) return {};
        EXPECT_EQ(open.back(), name) << "closes out of order: " << rest;
        open.pop_back();
      } else {
        open.push_back(name);
      }
    }
    visible += ' ';
    at = tag + rest.size();
  }
  EXPECT_TRUE(open.empty()) << open.size() << " elements left open";
  const std::vector<std::pair<std::string, std::string>> entities = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
  std::string text;
  for (size_t i = 0; i < visible.size();) {
    if (visible[i] != '&') {
      text += visible[i++];
      continue;
    }
    const auto entity = std::find_if(entities.begin(), entities.end(),
                                     [&](const auto& e) { return visible.compare(i, e.first.size(), e.first) == 0; });
    EXPECT_NE(entity, entities.end()) << "a bare &: " << visible.substr(i, 20);
    if (entity == entities.end()) return {};
    text += entity->second;
    i += entity->first.size();
  }
  return TextReportWords(text);
}

// A module writes the same lines into either kind of report and cannot know
// which one it is: an HTML report escapes them, so that they read as in a
// text report instead of turning into markup.
TEST(ReportWholeRun, HtmlReportReadsAsTheTextReportWithModuleLines) {
  const std::string text = ReportOfModuleRun(OUTPUT_TEXT);
  const std::string html = ReportOfModuleRun(OUTPUT_HTML);
  ASSERT_NE(Find(text, kModuleLine), std::string::npos);
  ASSERT_NE(Find(text, "If bankroll<lastBankroll Then\n     ^\n"), std::string::npos);
  const std::vector<std::string> htmlWords = HtmlReportWords(html);
  ASSERT_FALSE(htmlWords.empty());
  EXPECT_EQ(htmlWords, TextReportWords(text));
  // The script error's lines stay lines, with the caret under its column.
  EXPECT_NE(Find(html, "<pre>ERROR: Type mismatch\n  If bankroll&lt;lastBankroll Then\n     ^</pre>\n"),
            std::string::npos);
}

}  // namespace
