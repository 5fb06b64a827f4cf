/*
 * Shows a risk-of-ruin run's state in its window through two overrides of RunWindow, one emptying
 * the controls and one updating them. An update copies the engine's counts into a sample, has
 * DescribeRorProgress make the texts and puts those into the controls.
 */
#include "ror/win_ror_sim.h"

#include "ror/ror_progress.h"
#include "run/shared_run_fields.h"

namespace rolvane {

namespace {

constexpr int kHelpTopicRorSim = 149;

}  // namespace

WinRORSim::WinRORSim(QWidget* parent)
    : RunWindow(parent, SIM_RISK_OF_RUIN, {"Pause ROR Simulation", "Continue ROR Simulation"}, kHelpTopicRorSim) {
  // Must come before ConnectRunButtons, as it creates the buttons passed there.
  controls_.setupUi(this);
  ConnectRunButtons(controls_.cb_Cancel, controls_.cb_Pause);
}

void WinRORSim::ClearProgress(const QString& reportPath) {
  controls_.textb_OutputFile->setText(reportPath);
  controls_.textb_OutputFile->setCursorPosition(0);  // the start of a long path
  controls_.textb_RORSessions->clear();
  controls_.textb_MaxRounds->clear();
  controls_.textb_UpperLimit->clear();
  controls_.textb_LowerLimit->clear();
  controls_.progb_Complete->setValue(0);
}

void WinRORSim::ShowProgress(SimSetup& setup) {
  RorProgressSample sample;
  // The counts are loaded one by one, not as a single snapshot, so they may differ by sessions
  // that end in between.
  sample.played = LoadShared(setup.rorAll.count);
  sample.sessions = setup.ror_sessions;
  sample.upper = LoadShared(setup.rorUpper.count);
  sample.lower = LoadShared(setup.rorLower.count);
  sample.maxEvents = LoadShared(setup.rorMaxEvents.count);
  const RorProgressDisplay display = DescribeRorProgress(sample);

  controls_.progb_Complete->setValue(display.percent);
  controls_.textb_RORSessions->setText(display.played);
  // Before the first session has ended there is no text, and the box stays as ClearProgress left
  // it.
  if (display.upper) controls_.textb_UpperLimit->setText(*display.upper);
  if (display.lower) controls_.textb_LowerLimit->setText(*display.lower);
  if (display.maxEvents) controls_.textb_MaxRounds->setText(*display.maxEvents);
}

}  // namespace rolvane
