#include "pro_test_wizard_flow.h"

#include "wizard_page_result.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

using namespace rolvane;

namespace {

// Answers each page from a script, recording the pages shown; a step may
// change the page data as the page would.
class ScriptedPages : public ProTestWizardPages {
 public:
  // An edit left as {} is an empty function, for a page where the user changes nothing.
  struct Step {
    int32_t result;
    std::function<void(ProTestWizardData&)> edit;
  };
  explicit ScriptedPages(std::deque<Step> steps) : steps_(std::move(steps)) {}
  int32_t Show(int32_t page, ProTestWizardData& data) override {
    shown.push_back(page);
    // The page was recorded before this check, so a walk that runs past its script still shows up
    // as an extra entry in shown.
    if (steps_.empty()) return 1;
    // Copied before the pop, because a reference to the front would dangle afterwards.
    Step step = steps_.front();
    steps_.pop_front();
    // The edit comes before the result is returned, so the walk sees the new counts or method when
    // it picks the next page.
    if (step.edit) step.edit(data);
    return step.result;
  }
  std::vector<int32_t> shown;

 private:
  std::deque<Step> steps_;
};

std::function<void(ProTestWizardData&)> Counts(int32_t rolls, int32_t p1, int32_t p2, int32_t p3) {
  // Captured by value: the function is kept in a step and runs long after this call has returned.
  return [=](ProTestWizardData& data) {
    data.rolls = rolls;
    data.pro1Passes = p1;
    data.pro2Passes = p2;
    data.pro3Failures = p3;
  };
}

std::function<void(ProTestWizardData&)> Method(int32_t method) {
  return [method](ProTestWizardData& data) { data.recordingMethod = method; };
}

TEST(ProTestWizardEvaluation, PassWarnAndFailFollowTheEnginesThresholds) {
  // Chance gives 4/9 of the rolls as Pro 1 passes, 133.3 of 300, and a quarter of those passes for
  // each of the other two tests, 42.5 of 170. If at least one test passes, only the passing tests
  // keep their flag; otherwise all three stay at 1. With 153, 30 and 45 it is Pro 1 alone that
  // leads to the warning page, since 30 doubles are too few and 45 sevens too many against 38.25.
  const struct {
    int32_t rolls, p1, p2, p3;
    int32_t page;
    std::array<int32_t, 3> useFlags;
  } cases[] = {
      {300, 170, 42, 42, kPTBetPage, {1, 0, 0}},   // Pro 1 passes
      {300, 133, 33, 10, kPTBetPage, {0, 0, 1}},   // only Pro 3 passes
      {300, 150, 37, 38, kPTWarnPage, {1, 1, 1}},  // none passes, Pro 1 beats random
      {300, 120, 25, 40, kPTFailPage, {1, 1, 1}},  // worse than random throughout
      {300, 0, 0, 0, kPTFailPage, {1, 1, 1}},      // no Pro 1 pass: nothing to rate
      {10, 8, 1, 1, kPTFailPage, {1, 1, 1}},       // too few rolls (an import unchecked)
      // Each test one short of its threshold (154 Pro 1 passes of 300; of
      // 170, 57 doubles at least and 29 sevens at most), at it and one past.
      {300, 153, 30, 45, kPTWarnPage, {1, 1, 1}},
      {300, 154, 30, 45, kPTBetPage, {1, 0, 0}},
      {300, 155, 30, 45, kPTBetPage, {1, 0, 0}},
      {300, 170, 56, 40, kPTBetPage, {1, 0, 0}},
      {300, 170, 57, 40, kPTBetPage, {1, 1, 0}},
      {300, 170, 58, 40, kPTBetPage, {1, 1, 0}},
      {300, 170, 42, 30, kPTBetPage, {1, 0, 0}},
      {300, 170, 42, 29, kPTBetPage, {1, 0, 1}},
      {300, 170, 42, 28, kPTBetPage, {1, 0, 1}},
  };
  for (const auto& c : cases) {
    ProTestWizardData data;
    Counts(c.rolls, c.p1, c.p2, c.p3)(data);
    EXPECT_EQ(EvaluateProTestWizard(data), c.page) << c.p1 << " " << c.p2 << " " << c.p3;
    EXPECT_EQ((std::array<int32_t, 3>{data.record.shooter_use_k1, data.record.shooter_use_k2,
                                      data.record.shooter_use_k3}),
              c.useFlags)
        << c.p1;
  }
}

TEST(ProTestWizardEvaluation, TheCountChecksComeInTheirOrder) {
  // Each row breaks the check named in its title while meeting the ones before it. Pro 2 and Pro 3
  // are first held against the rolls and only then, as a sum, against Pro 1: 51 of 50 rolls is an
  // invalid Pro 2 count, whereas 50 gets through that check and fails as 50 + 0 > 20. Likewise 15
  // + 6 = 21 is one more than 20.
  const struct {
    int32_t rolls, p1, p2, p3;
    const char* title;
  } cases[] = {
      {49, 20, 5, 5, "Invalid number of rolls"},  {50, 51, 5, 5, "Invalid Pro 1 passes"},
      {50, 20, 51, 5, "Invalid Pro 2 passes"},    {50, 20, 5, -1, "Invalid Pro 3 failures"},
      {50, 20, 15, 6, "Invalid Pro Test settings"}, {50, 0, 0, 0, "Invalid Pro 1 passes"},
      {50, 20, 15, 5, ""},  // Pro 2 + Pro 3 equal to Pro 1 is accepted
      {51, 20, 5, 5, ""},   {50, 50, 5, 5, ""},   // one past the fewest rolls; every roll a pass
      {50, 20, 50, 0, "Invalid Pro Test settings"}, {50, 20, 0, 50, "Invalid Pro Test settings"},
  };
  for (const auto& c : cases) {
    // Accepted counts give no message at all, which the table writes as an empty title.
    const auto message = CheckProTestCounts(c.rolls, c.p1, c.p2, c.p3);
    EXPECT_EQ(message ? message->title : "", c.title) << c.rolls << " " << c.p1 << " " << c.p2 << " " << c.p3;
  }
  EXPECT_EQ(CheckProTestCounts(49, 20, 5, 5)->text,
            "The number of rolls in the test must be at least 50.\nThis eliminates possible random results and "
            "improves accuracy.");
}

TEST(ProTestWizardWalk, EachRecordingMethodLeadsToItsPagesAndPreviousRetracesThem) {
  const struct {
    int32_t method;
    std::vector<int32_t> pages;  // after the record page
  } cases[] = {
      {kRecordExcel, {kPTRecordExcelPage, kPTResultExcelPage}},
      {kRecordHtml, {kPTRecordHtmlPage, kPTResultHtmlPage}},
      {kRecordManual, {kPTRecordManualPage, kPTResultManualPage}},
      {kRecordTossbook, {kPTRecordTossbookPage}},
  };
  for (const auto& c : cases) {
    // The welcome page and the record page are common to all methods; the method is set on the
    // second, and decides what follows.
    std::deque<ScriptedPages::Step> steps = {{kWizardNext, {}}, {kWizardNext, Method(c.method)}};
    // The last page of a method takes the counts, so only the pages before it need a plain Next:
    // one for the first three methods, none for the Tossbook.
    for (std::size_t i = 1; i < c.pages.size(); ++i) steps.push_back({kWizardNext, {}});
    steps.push_back({kWizardNext, Counts(300, 170, 42, 42)});  // the entry: on to the bet page
    steps.push_back({kWizardPrevious, {}});                      // back to the entry page
    steps.push_back({kWizardCancel, {}});
    ScriptedPages pages(steps);
    ProTestWizardData data;
    EXPECT_EQ(WalkProTestWizard(data, pages), -1);
    std::vector<int32_t> expected = {kPTWelcomePage, kPTRecordPage};
    expected.insert(expected.end(), c.pages.begin(), c.pages.end());
    // 170 passes reach the threshold of 154, so no warning page comes between the entry and the
    // bet page.
    expected.push_back(kPTBetPage);
    expected.push_back(c.pages.back());
    EXPECT_EQ(pages.shown, expected) << c.method;
  }
}

TEST(ProTestWizardWalk, TheWarningPageStandsBetweenEntryAndBetBothWays) {
  // 150 passes beat chance without reaching 154. Going back from the bet page must therefore show
  // the warning page again and not jump to the entry page.
  ScriptedPages pages({{kWizardNext, {}},
                       {kWizardNext, Method(kRecordManual)},
                       {kWizardNext, {}},
                       {kWizardNext, Counts(300, 150, 37, 38)},
                       {kWizardNext, {}},       // warning page
                       {kWizardPrevious, {}},   // bet page back to the warning page
                       {kWizardNext, {}},
                       {kWizardNext, {}},       // bet page
                       {kWizardFinish, {}}});
  ProTestWizardData data;
  // The walk returns the page on which Finish was pressed, or -1 after a cancel.
  EXPECT_EQ(WalkProTestWizard(data, pages), kPTResultsPage);
  EXPECT_EQ(pages.shown, (std::vector<int32_t>{kPTWelcomePage, kPTRecordPage, kPTRecordManualPage,
                                               kPTResultManualPage, kPTWarnPage, kPTBetPage, kPTWarnPage,
                                               kPTBetPage, kPTResultsPage}));
}

TEST(ProTestWizardWalk, CancelOnAnyPageEndsTheWalk) {
  for (std::size_t cancelAt = 0; cancelAt < 6; ++cancelAt) {
    // One step for each of the six pages on the spreadsheet path, from welcome to results.
    std::deque<ScriptedPages::Step> steps = {{kWizardNext, {}}, {kWizardNext, Method(kRecordExcel)}, {kWizardNext, {}},
                                             {kWizardNext, Counts(300, 170, 42, 42)}, {kWizardNext, {}}, {kWizardFinish, {}}};
    // The chosen step becomes a cancel and the later ones are dropped. With cancelAt 2 the script
    // is Next, Next, Cancel, and exactly three pages may be shown; a page shown after the cancel
    // would make it four.
    steps[cancelAt] = {kWizardCancel, {}};
    steps.resize(cancelAt + 1);
    ScriptedPages pages(steps);
    ProTestWizardData data;
    EXPECT_EQ(WalkProTestWizard(data, pages), -1) << cancelAt;
    EXPECT_EQ(pages.shown.size(), cancelAt + 1);
  }
}

TEST(ProTestWizardWalk, TheFailPageOnlyFinishesGoesBackOrCancels) {
  // 120 passes are below the 133.3 of chance, and 25 doubles and 40 sevens are on the wrong side
  // of 30, so no test beats random and the fail page follows.
  ScriptedPages pages({{kWizardNext, {}}, {kWizardNext, Method(kRecordTossbook)}, {kWizardNext, Counts(300, 120, 25, 40)},
                       {kWizardNext, {}},  // no Next on the fail page: it stays
                       {kWizardFinish, {}}});
  ProTestWizardData data;
  EXPECT_EQ(WalkProTestWizard(data, pages), kPTFailPage);
  EXPECT_EQ(pages.shown,
            (std::vector<int32_t>{kPTWelcomePage, kPTRecordPage, kPTRecordTossbookPage, kPTFailPage, kPTFailPage}));
}

}  // namespace
