// The sections of the simulation report that the run writes between opening
// and closing the report file. Every function writes through sim.report, so
// with OutputType none the lines are dropped while the figures that the main
// program reads back are still computed and stored.
#pragma once

#include <cstdint>

struct CrapsSim;

namespace tumblecore {

// SIMULATION SETUP: table rules, and the modules, betting systems, shooters
// and table spots in use. Calls InstReport of every betting system in use.
// Normal runs only; call after every system in use has accepted StartSim.
void WriteSetupReport(CrapsSim& sim);

// SIMULATION RESULTS. Call once at the end of a normal run, after the end
// time is set and the final progress snapshot taken, before the file is
// closed. Stores the expectation, the earnings per hour and the two result
// texts in SimSetup (unless errors are listed). Writes nothing for a
// risk-of-ruin run.
void WriteResultsReport(CrapsSim& sim);

// The results' note that warnings were listed (none when there are none).
// WriteResultsReport writes it; a run writes it again after the betting
// systems' ends when they listed more.
void WriteWarningsNote(CrapsSim& sim);

// The risk-of-ruin results, appended after all sessions. The caller has
// brought the seven session statistics up to date (FinishStats) and set the
// report mode from output_type; the sessions completed are rorAll's count.
void WriteRiskOfRuinResults(CrapsSim& sim);

}  // namespace tumblecore
