// SIMULATION SETUP: what game was simulated, by whom, with which systems.
#include "report/report_sections.h"

#include "report/pro_test_setup_lines.h"
#include "report/report_text.h"
#include "report/report_writer.h"
#include "report/setup_in_use.h"
#include "report/table_rules_lines.h"
#include "sim/craps_sim.h"

#include <rolvane/bet_module.h>

namespace tumblecore {

namespace {

// Shown where a record that the main program never leaves empty is empty.
constexpr const char* kNoneName = "(none)";

// A missing system prints as a placeholder, so callers can pass the pointer on unchecked.
std::string SystemName(const ReportWriter& report, const BetSystem* system) {
  return system != nullptr ? ReportText(report, system->name) : std::string(kNoneName);
}

// Any style other than the two named ones is reported as random.
const char* ThrowStyleWord(int32_t style) {
  switch (style) {
    case THROW_PRO_TEST: return "Pro Test";
    case THROW_SRR: return "SRR";
    default: return "Random";
  }
}

// A heading, then the records the simulation uses, numbered from 1;
// `writeEntry` writes the numbered line and whatever belongs under it.
template <typename Record, typename InUse, typename WriteEntry>
void WriteInUseList(ReportWriter& report, const char* heading, Record* records, int32_t count, InUse inUse,
                    WriteEntry writeEntry) {
  report.BlankLines(1);
  report.PrintLine("%s", heading);
  report.Indent();
  // Counts the records written, not their place in the array: if the second of three records is
  // not in use, the others are numbered 1 and 2. A null array or a count of 0 leaves the heading
  // with nothing under it.
  int32_t number = 0;
  for (int32_t i = 0; records != nullptr && i < count; ++i) {
    Record& record = records[i];
    if (!inUse(record)) continue;
    writeEntry(++number, record);
  }
  report.Outdent();
}

void WriteModules(CrapsSim& sim) {
  ReportWriter& report = sim.report;
  const SimSetup& setup = sim.setup;
  WriteInUseList(
      report, "Betting modules in use:", setup.modules, setup.moduleCount,
      [&](const BetModule& module) { return BetModuleInUse(setup, &module); },
      [&](int32_t number, const BetModule& module) {
        report.PrintLine("%2d) %s", number, ReportText(report, module.name).c_str());
      });
}

// InstReport runs even when no line reaches a file: a module may rely on it.
void WriteSystemOptions(CrapsSim& sim, BetSystem& system) {
  ReportWriter& report = sim.report;
  const BetModule* module = system.module;
  // The string made by ReportText lives until the end of this statement, so the pointer from
  // c_str() is good while PrintLine formats the line.
  report.PrintLine("- Betting module: %s",
                   module != nullptr ? ReportText(report, module->name).c_str() : "(not loaded)");
  // The tests run from left to right, so InstReport is called only when both the module and its
  // function exist. A nonzero answer means the system has described its options; a zero answer, or
  // no function to ask, leads to the general hint below.
  const bool described = module != nullptr && module->InstReport != nullptr && module->InstReport(&system, &sim) != 0;
  if (!described) report.PrintLine("- Edit the betting module to view the options for this system");
}

void WriteSystems(CrapsSim& sim) {
  ReportWriter& report = sim.report;
  const SimSetup& setup = sim.setup;
  WriteInUseList(
      report, "Betting systems in use:", setup.betSystems, setup.betSystemCount,
      [&](const BetSystem& system) { return BetSystemInUse(setup, &system); },
      [&](int32_t number, BetSystem& system) {
        report.PrintLine("%2d) %s", number, ReportText(report, system.name).c_str());
        // The value to come back to once the module has written. If the list stands at level 1,
        // this call opens level 2; should the module leave the writer at level 4, the loop below
        // closes three levels and ends at 1. It closes the level opened here as well, so no
        // separate Outdent follows.
        const int32_t systemLevel = report.Indent();
        WriteSystemOptions(sim, system);
        // A module that leaves its own levels open must not shift what follows.
        while (report.IndentLevel() > systemLevel) report.Outdent();
      });
}

void WriteShooter(ReportWriter& report, const Shooter& shooter) {
  report.PrintLine("- Bet system: %s", SystemName(report, shooter.shooter_system).c_str());
  report.PrintLine("- Throw style: %s", ThrowStyleWord(shooter.shooter_throw_type));
  // The SRR limits and the Pro Test record are read only for the style they belong to; a random
  // shooter gets neither.
  if (shooter.shooter_throw_type == THROW_SRR) {
    report.PrintLine("- Minimum SRR shooter can achieve (most 7s): %.4lf", shooter.shooter_srr);
    report.PrintLine("-Maximum SRR can achieve (least 7s): %.4lf", shooter.shooter_srr_max);
  } else if (shooter.shooter_throw_type == THROW_PRO_TEST) {
    WriteProTestSetupLines(report, shooter.proTest);
  }
}

void WriteShooters(CrapsSim& sim) {
  ReportWriter& report = sim.report;
  const SimSetup& setup = sim.setup;
  WriteInUseList(
      report, "Shooters in use:", setup.shooters, setup.shooterCount,
      [&](const Shooter& shooter) { return ShooterInUse(setup, &shooter); },
      [&](int32_t number, const Shooter& shooter) {
        report.PrintLine("%2d) %s:", number, ReportText(report, shooter.shooter_name).c_str());
        report.Indent();
        WriteShooter(report, shooter);
        report.Outdent();
      });
}

void WriteWalkup(ReportWriter& report, const Walkup& walkup) {
  const Shooter* shooter = walkup.walkup_shooter;
  report.PrintLine("- shooter: %s", shooter != nullptr ? ReportText(report, shooter->shooter_name).c_str() : kNoneName);
  report.PrintLine("- frequency: %d", walkup.walkup_freq);
  report.PrintIndented("(proportionate to other walkup frequencies for this shooter)");
  // -1 stands for a walkup that stays without limit, so it is spelled out and not printed as a
  // number of throws.
  if (walkup.walkup_duration == -1) {
    report.PrintLine("- duration: infinite");
  } else {
    report.PrintLine("- duration: %d", walkup.walkup_duration);
    report.PrintIndented("(# of throws walkup will stay around)");
  }
  // The alternate system is read for this method alone. With any other method that reaches this
  // function, the walkup bets with its shooter's own system, which the shooter list has already
  // named.
  if (walkup.walkup_bet_method == BET_METHOD_ALTERNATE) {
    report.PrintLine("- using alternate betting system for this walkup: %s",
                     SystemName(report, walkup.walkup_alt_system).c_str());
  } else {
    report.PrintLine("- betting as this walkup/shooter does");
  }
}

void WriteSpots(CrapsSim& sim) {
  ReportWriter& report = sim.report;
  const SimSetup& setup = sim.setup;
  report.BlankLines(1);
  report.PrintLine("Table spots:");
  report.Indent();
  for (int32_t s = 0; setup.spots != nullptr && s < setup.spotCount; ++s) {
    const TableSpot& spot = setup.spots[s];
    // Spots are numbered by their position and none is skipped, so a spot without usable walkups
    // still shows its heading.
    report.PrintLine("Spot # %d walkups:", s + 1);
    report.Indent();
    // Restarts for each spot and counts just the walkups written: if the first walkup has no bet
    // method, the second is shown as number 1. These numbers are therefore not array indexes.
    int32_t number = 0;
    for (int32_t w = 0; spot.walkups != nullptr && w < spot.walkupCount; ++w) {
      const Walkup& walkup = spot.walkups[w];
      if (walkup.walkup_bet_method == BET_METHOD_NONE) continue;
      report.PrintLine("Walkup # %d:", ++number);
      report.Indent();
      WriteWalkup(report, walkup);
      report.Outdent();
    }
    report.Outdent();
  }
  report.Outdent();
}

}  // namespace

void WriteSetupReport(CrapsSim& sim) {
  // A risk-of-ruin run returns before the heading, so InstReport is not called from here for such
  // a run.
  if (sim.setup.sim_type == SIM_RISK_OF_RUIN) return;
  ReportWriter& report = sim.report;
  report.PrintLine("SIMULATION SETUP");
  report.Separator(20);
  report.BlankLines(1);
  report.PrintLine("Craps game setup:");
  WriteTableRulesLines(report, sim.setup.tableRules);
  WriteModules(sim);
  // Systems come after the modules they run on and before the shooters that refer to them by name,
  // so a reader has met each name before it is used.
  WriteSystems(sim);
  WriteShooters(sim);
  WriteSpots(sim);
  report.BlankLines(1);
}

}  // namespace tumblecore
