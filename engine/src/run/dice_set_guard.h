// A Pro Test shooter throws from a weight table per dice set. A table whose
// weights leave out every seven can never seven out, and one that leaves out
// every point number can never leave the come-out: a hand thrown with it on
// that phase would never end. The run checks each dice set on its first use
// in a phase and stops with an error instead of hanging.
#pragma once

#include <cstdint>

#include <tumblecore/tumblecore.h>

struct RunState;

// After a throw by a Pro Test shooter with the dice set (left, right), made
// on a come-out roll or a point roll: false, with an error listed, when the
// set's weight table can never end that phase.
bool DiceSetCanEndPhase(RunState& run, Shooter& shooter, int32_t left, int32_t right, bool comeOut);
