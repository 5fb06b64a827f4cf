/*
 * Checks which windows the first activation opens and which warning flags it leaves set.
 * OpenedWindows supplies callbacks that open nothing and append a word to a log, so the order of
 * the windows can be compared as a list of strings. The parameterized test runs the chooser's
 * answers on fresh options; the other tests start with some flags cleared or with no callbacks.
 */
#include "mainwindow/first_activation.h"

#include <settings/rolvane_options.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace rolvane;

// Records which windows were opened, in order.
struct OpenedWindows {
  std::vector<std::string> log;
  // The callbacks write to this object's log, so it has to outlive the returned windows.
  FirstActivationWindows Windows(int answer) {
    FirstActivationWindows windows;
    windows.chooseFirstTime = [this, answer] {
      log.push_back("chooser");
      return answer;
    };
    windows.openFirstHelp = [this](bool besideOwner) { log.push_back(besideOwner ? "help beside" : "help"); };
    windows.runSetupWizard = [this] { log.push_back("setup wizard"); };
    windows.runProTestWizard = [this] { log.push_back("pro test wizard"); };
    return windows;
  }
};

struct ChoiceCase {
  int answer;
  std::vector<std::string> expected;
  bool wizardStillOffered;  // warn_wizard after the first activation
};

class FirstActivationChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FirstActivationChoice, OpensTheChosenWindows) {
  RolvaneOptions options;  // every warning flag set, as on a first start
  OpenedWindows opened;
  RunFirstActivation(options, opened.Windows(GetParam().answer));
  // With the guide chosen the help opens twice: once for the answer, then beside its owner as
  // after the other answers.
  EXPECT_EQ(opened.log, GetParam().expected);
  EXPECT_FALSE(options.warnFirstTime);
  EXPECT_EQ(options.warnWizard, GetParam().wizardStillOffered);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FirstActivationChoice,
    ::testing::Values(
        // The guide: no wizard now, but the wizard is still offered next time.
        ChoiceCase{kFirstTimeHelp, {"chooser", "help", "help beside"}, true},
        ChoiceCase{kFirstTimeSetupWizard, {"chooser", "setup wizard", "help beside"}, false},
        ChoiceCase{kFirstTimeProTestWizard, {"chooser", "pro test wizard", "help beside"}, false},
        // "Just run": the first help once, and no wizard.
        ChoiceCase{kFirstTimeJustRun, {"chooser", "help beside"}, false}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return "Answer" + std::to_string(info.param.answer); });

TEST(FirstActivation, LaterStartsOfferOnlyWhatIsStillFlagged) {
  RolvaneOptions options;
  options.warnFirstTime = false;
  options.warnFirstHelp = false;
  OpenedWindows opened;
  RunFirstActivation(options, opened.Windows(kFirstTimeJustRun));
  // No "chooser" in the log: with warnFirstTime cleared the answer passed above is not asked for.
  EXPECT_EQ(opened.log, std::vector<std::string>{"setup wizard"});
  EXPECT_FALSE(options.warnWizard);

  opened.log.clear();
  // The run before cleared the wizard's flag in these same options, so nothing is left to open.
  RunFirstActivation(options, opened.Windows(kFirstTimeJustRun));
  EXPECT_TRUE(opened.log.empty());
}

TEST(FirstActivation, WindowsNotYetAvailableKeepTheirFlags) {
  RolvaneOptions options;
  // With empty callbacks nothing can be shown, so the flags must stay set for a later activation.
  RunFirstActivation(options, FirstActivationWindows{});
  EXPECT_TRUE(options.warnFirstTime);
  EXPECT_TRUE(options.warnFirstHelp);
  EXPECT_TRUE(options.warnWizard);
}

}  // namespace
