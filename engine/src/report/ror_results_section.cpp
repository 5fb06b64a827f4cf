// The risk-of-ruin results appended after all sessions of a risk-of-ruin run.
#include "report/report_sections.h"

#include "report/format_money.h"
#include "report/report_writer.h"
#include "sim/craps_sim.h"
#include "stats/running_stats.h"

namespace tumblecore {

namespace {

// Completes a copy, because the source is const: FinishStats changes the copy and the tallies in
// the setup stay as they were. WriteRiskOfRuinResults passes every group through here before a
// writer reads its figures.
RunningStats Finished(const RunningStats& stats) {
  RunningStats copy = stats;
  FinishStats(copy);
  return copy;
}

// Share of the sessions on a scale of 0 to 100. The factor 100.0 makes the product a double before
// the division, so 3 of 8 sessions gives 37.5 and not an integer quotient. With no sessions the
// result is 0.0 instead of a division by zero.
double Percent(int64_t count, int64_t sessions) {
  return sessions > 0 ? static_cast<double>(count) * 100.0 / static_cast<double>(sessions) : 0.0;
}

// The count comes from the caller, so this block shows the same number that later serves as the
// base of the percentages.
void WriteSessionSetup(CrapsSim& sim, int64_t sessions) {
  ReportWriter& report = sim.report;
  const SimSetup& setup = sim.setup;
  report.PrintLine("ROR Simulation setup:");
  report.Indent();
  report.PrintLine("- # of ROR sessions completed: %s", FormatCount(sim, sessions));
  // Exactly -1 means no limit, here and for the two bankroll limits below. Any other value is
  // printed as a limit, zero included: a lower limit of 0 gives a line with 0, not the line for no
  // limit.
  if (setup.ror_max_rounds == -1) {
    report.PrintLine("- No limit to the # of betting events/session");
  } else {
    report.PrintLine("- Maximum # of betting events/session: %s", FormatCount(sim, setup.ror_max_rounds));
  }
  if (setup.ror_upper_limit == -1) {
    report.PrintLine("- No upper bankroll limit to stop sessions");
  } else {
    report.PrintLine("- Upper bankroll limit to stop sessions: %s", FormatCount(sim, setup.ror_upper_limit));
  }
  if (setup.ror_lower_limit == -1) {
    report.PrintLine("- No lower bankroll limit to stop sessions");
  } else {
    report.PrintLine("- Lower bankroll limit to stop sessions: %s", FormatCount(sim, setup.ror_lower_limit));
  }
  report.Outdent();
  report.BlankLines(1);
}

// Takes two finished statistics in different units: all holds bankrolls in dollars, length holds
// rounds. There is no branch for an empty count, unlike in the group writers below.
void WriteAllSessions(ReportWriter& report, const RunningStats& all, const RunningStats& length) {
  report.PrintLine("Ending bankroll for all sessions:");
  report.Indent();
  report.PrintLine("- Average ending bankroll for all sessions: $%.2lf", all.mean);
  report.PrintLine("- Std. dev. of ending bankrolls for all sessions: $%.4lf", all.standardDeviation);
  report.PrintLine("- Worst ending bankroll for all sessions: $%.2lf", all.minimum);
  report.PrintLine("- Best ending bankroll for all sessions: $%.2lf", all.maximum);
  report.Outdent();
  report.PrintLine("# of rounds for all sessions:");
  report.Indent();
  // The statistics are doubles even for whole rounds, so the format does the rounding: an average
  // of 152.6 prints as 153.
  report.PrintLine("- Average # of rounds for all sessions: %.0lf", length.mean);
  report.PrintLine("- Std. dev. of # rounds for all sessions: %.2lf", length.standardDeviation);
  report.PrintLine("- Least of # rounds for all sessions: %.0lf", length.minimum);
  report.PrintLine("- Most of # rounds for all sessions: %.0lf", length.maximum);
  report.Outdent();
}

void WriteNegativeSessions(CrapsSim& sim, const RunningStats& negative, int64_t sessions) {
  ReportWriter& report = sim.report;
  report.PrintLine("Ending bankroll for negative sessions:");
  report.Indent();
  // An empty group has no average, worst or best to show, so one sentence replaces the figures.
  if (negative.count == 0) {
    report.PrintLine("- No sessions with a negative ending bankroll");
  } else {
    report.PrintLine("- # of negative sessions: %s", FormatCount(sim, negative.count));
    report.PrintLine("- Average ending bankroll for all negative sessions: $%.2lf", negative.mean);
    report.PrintLine("- Std. dev. of ending bankrolls for all negative sessions: $%.4lf", negative.standardDeviation);
    // The minimum is the ending furthest below zero: endings of -500 and -20 give -500 as the
    // worst and -20 as the best. The dollar sign belongs to the format, so the worst prints as
    // $-500.00.
    report.PrintLine("- Worst ending bankroll for all negative sessions: $%.2lf", negative.minimum);
    report.PrintLine("- Best ending bankroll for all negative sessions: $%.2lf", negative.maximum);
    // The base is the whole run, not this group: 25 negative sessions of 200 print as 12.50%. A
    // doubled percent sign in the format prints one.
    report.PrintLine("- %% of negative sessions: %.2lf%%", Percent(negative.count, sessions));
  }
  report.Outdent();
}

// Same layout as the negative group. By its heading a bankroll of exactly zero belongs here, so
// zero can be the worst figure.
void WritePositiveSessions(CrapsSim& sim, const RunningStats& positive, int64_t sessions) {
  ReportWriter& report = sim.report;
  report.PrintLine("Ending bankroll for positive sessions (ending bankroll >= 0):");
  report.Indent();
  if (positive.count == 0) {
    report.PrintLine("- No sessions with a positive ending bankroll");
  } else {
    report.PrintLine("- # of positive sessions: %s", FormatCount(sim, positive.count));
    report.PrintLine("- Average ending bankroll for all positive sessions (including zero): $%.2lf", positive.mean);
    report.PrintLine("- Std. dev. of ending bankrolls for all positive sessions: $%.4lf", positive.standardDeviation);
    report.PrintLine("- Worst ending bankroll for all positive sessions: $%.2lf", positive.minimum);
    report.PrintLine("- Best ending bankroll for all positive sessions: $%.2lf", positive.maximum);
    report.PrintLine("- %% of positive sessions: %.2lf%%", Percent(positive.count, sessions));
  }
  report.Outdent();
}

// The upper and lower groups differ only in the word.
void WriteLimitSessions(CrapsSim& sim, const RunningStats& reached, const char* limit, int64_t sessions) {
  ReportWriter& report = sim.report;
  // The limit word goes in as an argument, and the same word must suit every sentence below. The
  // figures in reached are rounds, hence no dollar signs in this group.
  report.PrintLine("# of rounds (betting events) where %s limit reached:", limit);
  report.Indent();
  if (reached.count == 0) {
    report.PrintLine("- No sessions that hit the %s limit", limit);
  } else {
    report.PrintLine("- # of sessions hitting the %s limit: %s", limit, FormatCount(sim, reached.count));
    report.PrintLine("- Average # of rounds for all sessions hitting the %s limit: %.0lf", limit, reached.mean);
    report.PrintLine("- Std. dev. of # rounds for all sessions hitting the %s limit: %.2lf", limit,
                     reached.standardDeviation);
    report.PrintLine("- Least of # rounds for all sessions hitting the %s limit: %.0lf", limit, reached.minimum);
    report.PrintLine("- Most of # rounds for all sessions hitting the %s limit: %.0lf", limit, reached.maximum);
    report.PrintLine("- %% of sessions hitting the %s limit: %.2lf%%", limit, Percent(reached.count, sessions));
  }
  report.Outdent();
}

// Unlike the limit groups, this one holds ending bankrolls, so its figures are dollars and may be
// negative.
void WriteMaxEventSessions(CrapsSim& sim, const RunningStats& maxEvents, int64_t sessions) {
  ReportWriter& report = sim.report;
  report.PrintLine("Bankroll of sessions where max betting events reached:");
  report.Indent();
  if (maxEvents.count == 0) {
    report.PrintLine("- No sessions that hit the maximum betting events limit");
  } else {
    report.PrintLine("- # of sessions hitting the max rounds limit: %s", FormatCount(sim, maxEvents.count));
    report.PrintLine("- Average ending bankroll for all sessions hitting tmax rounds: $%.2lf", maxEvents.mean);
    report.PrintLine("- Std. dev. of ending bankroll for all sessions hitting max rounds: $%.2lf",
                     maxEvents.standardDeviation);
    // Worst and best are rounded to whole dollars while the average keeps its cents: 149.75 prints
    // here as $150.
    report.PrintLine("- Worst losing session hitting max rounds: $%.0lf", maxEvents.minimum);
    report.PrintLine("- Best winning session hitting max rounds: $%.0lf", maxEvents.maximum);
    report.PrintLine("- %% of sessions hitting max rounds: %.2lf%%", Percent(maxEvents.count, sessions));
  }
  report.Outdent();
}

}  // namespace

void WriteRiskOfRuinResults(CrapsSim& sim) {
  ReportWriter& report = sim.report;
  const SimSetup& setup = sim.setup;
  // The count of the overall group is the denominator for every percentage below, so the group
  // shares are comparable with each other.
  const int64_t sessions = setup.rorAll.count;
  report.Separator(40);
  report.BlankLines(1);
  WriteSessionSetup(sim, sessions);
  report.PrintLine("ROR simulation statistics:");
  report.Indent();
  // The finished copies are temporaries that live until the call returns, so the writers can take
  // them by reference but must not keep them.
  WriteAllSessions(report, Finished(setup.rorAll), Finished(setup.rorLength));
  WriteNegativeSessions(sim, Finished(setup.rorNegative), sessions);
  WritePositiveSessions(sim, Finished(setup.rorPositive), sessions);
  WriteLimitSessions(sim, Finished(setup.rorUpper), "upper", sessions);
  WriteLimitSessions(sim, Finished(setup.rorLower), "lower", sessions);
  WriteMaxEventSessions(sim, Finished(setup.rorMaxEvents), sessions);
  // Matches the Indent under the statistics heading. The writers in between leave the level as
  // they found it, so this restores the caller's level.
  report.Outdent();
  report.BlankLines(1);
}

}  // namespace tumblecore
