/*
 * Tests the order of the wizard's pages without opening a window. ScriptedPages stands in for the
 * windows: it takes one step of its script per page shown, may edit the answers as a user would,
 * and records each position. Whole walks are compared with that record, while single steps, mostly
 * backwards, go straight to NextWizardPosition with answers prepared by hand.
 */
#include "setup_wizard_flow.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

using namespace rolvane;

namespace {

// Answers each page from a script and records where it was shown; a step
// may also edit the answers, as a page would.
class ScriptedPages : public SetupWizardPages {
 public:
  struct Step {
    int32_t result;
    std::function<void(SetupWizardAnswers&)> edit;
  };
  explicit ScriptedPages(std::deque<Step> steps) : steps_(std::move(steps)) {}

  // The position is recorded before the script is consulted, so a page shown after the script ran
  // out still counts in shown. Such a page is cancelled, which ends a walk that took a wrong turn
  // instead of letting it go on forever.
  int32_t Show(const SetupWizardPosition& position, SetupWizardAnswers& answers) override {
    shown.push_back(position);
    if (steps_.empty()) return kWizardCancel;
    // Copied, because pop_front destroys the element that front refers to.
    Step step = steps_.front();
    steps_.pop_front();
    if (step.edit) step.edit(answers);
    return step.result;
  }

  std::vector<SetupWizardPosition> shown;

 private:
  std::deque<Step> steps_;
};

SetupWizardPosition Shooter(int32_t index, int32_t page) { return {kWizardShooterPages, index, page}; }
const SetupWizardPosition kWelcome{kWizardWelcomePage, 0, 0};
const SetupWizardPosition kGame{kWizardGamePage, 0, 0};
const SetupWizardPosition kNumShooters{kWizardNumShootersPage, 0, 0};

// The list must grow first: the default answers hold a single shooter, so there is no shooters[1]
// before that.
void TwoShootersSecondProTest(SetupWizardAnswers& answers) {
  SetNumberOfShooters(answers, 2);
  answers.shooters[1].throwStyle = THROW_PRO_TEST;
}

TEST(SetupWizardWalk, ForwardThroughEveryPageOfTwoShootersThenFinish) {
  // The third step edits the answers on the number page, before the walk reads them to choose what
  // comes next.
  ScriptedPages pages({{kWizardNext, {}},
                       {kWizardNext, {}},
                       {kWizardNext, TwoShootersSecondProTest},
                       {kWizardNext, {}},
                       {kWizardNext, {}},
                       {kWizardNext, {}},
                       {kWizardNext, {}},
                       {kWizardNext, {}},
                       {kWizardFinish, {}}});
  SetupWizardAnswers answers;
  EXPECT_TRUE(WalkSetupWizard(answers, pages));
  ASSERT_EQ(pages.shown.size(), 9u);
  // The first eight pages. The done page is checked by its page number alone, since its shooter
  // fields are left over from the page before.
  const std::vector<SetupWizardPosition> expected = {
      kWelcome, kGame, kNumShooters, Shooter(0, 0), Shooter(0, 1), Shooter(1, 0), Shooter(1, 1), Shooter(1, 2)};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(pages.shown[i], expected[i]) << i;
  EXPECT_EQ(pages.shown.back().page, kWizardDonePage);
}

TEST(SetupWizardWalk, PreviousGoesBackToTheLastPageOfTheShooterBefore) {
  SetupWizardAnswers answers;
  TwoShootersSecondProTest(answers);
  const struct {
    SetupWizardPosition from;
    SetupWizardPosition expected;
  } cases[] = {
      {kWelcome, kWelcome},
      {kGame, kWelcome},
      {kNumShooters, kGame},
      {Shooter(0, 0), kNumShooters},
      {Shooter(0, 1), Shooter(0, 0)},
      {Shooter(1, 0), Shooter(0, 1)},      // a random shooter ends with its bet page
      {Shooter(1, 2), Shooter(1, 1)},
      {{kWizardDonePage, 1, 2}, Shooter(1, 2)},  // a Pro Test shooter ends with its dice sets
  };
  for (const auto& c : cases) {
    const SetupWizardPosition to = NextWizardPosition(c.from, kWizardPrevious, answers);
    EXPECT_EQ(to, c.expected) << c.from.page << "/" << c.from.shooterIndex << "/" << c.from.shooterPage;
  }
  // Same done page, other style: the step back follows the answers, so the shooter now ends with
  // its bet page.
  answers.shooters[1].throwStyle = THROW_SRR;
  EXPECT_EQ(NextWizardPosition({kWizardDonePage, 1, 1}, kWizardPrevious, answers), Shooter(1, 1));
}

TEST(SetupWizardWalk, CancelOnAnyPageEndsTheWalk) {
  // The default single random shooter has six pages: welcome, game, number, type, bet and done.
  // Cancelling at 5 is thus cancelling on the done page.
  for (std::size_t cancelAt = 0; cancelAt < 6; ++cancelAt) {
    std::deque<ScriptedPages::Step> steps(cancelAt, ScriptedPages::Step{kWizardNext, {}});
    steps.push_back({kWizardCancel, {}});
    ScriptedPages pages(steps);
    SetupWizardAnswers answers;
    EXPECT_FALSE(WalkSetupWizard(answers, pages));
    EXPECT_EQ(pages.shown.size(), cancelAt + 1);
  }
}

TEST(SetupWizardWalk, NoShooterNeverLeadsToTheDonePage) {
  SetupWizardAnswers answers;
  SetNumberOfShooters(answers, 0);
  EXPECT_EQ(NextWizardPosition(kNumShooters, kWizardNext, answers), kNumShooters);
  // Next on the done page goes nowhere, whatever the number of shooters.
  EXPECT_EQ(NextWizardPosition({kWizardDonePage, 0, 0}, kWizardNext, answers).page, kWizardDonePage);
}

TEST(SetupWizardAnswers, ResizingDropsLaterShootersAndRaisingBringsDefaults) {
  SetupWizardAnswers answers;
  SetNumberOfShooters(answers, 3);
  answers.shooters[2].betType = BET_FIELD;
  // Dropping the third shooter must forget its field bet, so that raising the number again does
  // not bring it back.
  SetNumberOfShooters(answers, 2);
  SetNumberOfShooters(answers, 3);
  EXPECT_EQ(answers.shooters.size(), 3u);
  EXPECT_EQ(answers.shooters[2].betType, BET_PASS);
  EXPECT_EQ(ShooterAnswer(answers, 7).die1, 7);  // beyond the list: the defaults
}

}  // namespace
