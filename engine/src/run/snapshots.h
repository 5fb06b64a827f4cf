// Rows of the "Iterative bankroll statistics" table: up to 100 progress
// snapshots of a normal run, about one per percent of its rounds.
#pragma once

namespace tumblecore {

struct RunState;

// Periodic check from the main loop: brings the statistics up to date and
// writes a row when progress has reached the next step.
void SnapshotCheck(RunState& run);

// End of a normal run: statistics up to date and a row always written.
void FinalSnapshot(RunState& run);

}  // namespace tumblecore
