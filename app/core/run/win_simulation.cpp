/*
 * Fills the progress window of a normal run. RunWindow drives it: ClearProgress empties the fields
 * before the worker starts, then ShowProgress copies the engine's shared fields into a sample on
 * timer ticks, and DescribeProgress turns that sample into what the controls show.
 */
#include "run/win_simulation.h"

#include "run/shared_run_fields.h"
#include "run/simulation_progress.h"
#include "shell/help_topic.h"

namespace rolvane {

namespace {

constexpr int kHelpTopicRunSim = 147;

}  // namespace

WinSimulation::WinSimulation(QWidget* parent)
    : RunWindow(parent, SIM_NORMAL, {"Pause Simulation", "Restart Simulation"}, kHelpTopicRunSim) {
  controls_.setupUi(this);
  // A caption without a close box: the run ends through the engine only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // This has to follow setupUi, which creates the buttons.
  ConnectRunButtons(controls_.cb_Cancel, controls_.cb_Pause);
  connect(controls_.cb_Help, &QPushButton::clicked, this, [this] { ShowHelpTopic(this, HelpTopic()); });
}

void WinSimulation::ClearProgress(const QString& reportPath) {
  controls_.textb_OutputFile->setText(reportPath);
  controls_.textb_Rounds->clear();
  controls_.textb_Expectation->clear();
  controls_.textb_TimeRemaining->clear();
  controls_.progb_Complete->setValue(0);
}

void WinSimulation::ShowProgress(SimSetup& setup) {
  ProgressSample sample;
  sample.progress = LoadShared(setup.progress);
  sample.numRounds = setup.num_rounds;
  sample.clockStart = LoadShared(setup.clockStart);
  sample.clockLast = LoadShared(setup.clockLast);
  sample.clocksPerSecond = LoadShared(setup.clocksPerSecond);
  sample.netWin = LoadShared(setup.betStats.sum);
  sample.wagered = LoadShared(setup.wagerStats.sum);
  // With 2,500,999 of 10,000,000 rounds done, the bar shows 25 and the rounds box 2500, both
  // rounded down.
  const ProgressDisplay display = DescribeProgress(sample);

  controls_.progb_Complete->setValue(display.percent);
  // Without an estimate the box keeps its earlier text, which is empty at the start of a run.
  if (display.timeRemaining) controls_.textb_TimeRemaining->setText(*display.timeRemaining);
  controls_.textb_Rounds->setText(display.roundsThousands);
  // DescribeProgress sets the number and its text together, so testing one covers both.
  if (display.expectation) ShowExpectation(*display.expectationText, *display.expectation);
}

void WinSimulation::ShowExpectation(const QString& text, double expectation) {
  QLineEdit* box = controls_.textb_Expectation;
  QPalette colours = box->palette();
  colours.setColor(QPalette::Base, palette().color(QPalette::Window));
  // A loss is dark red; exactly zero counts as no loss and stays black.
  colours.setColor(QPalette::Text, expectation < 0.0 ? QColor(128, 0, 0) : QColor(0, 0, 0));
  box->setPalette(colours);
  box->setText(text);
}

}  // namespace rolvane
