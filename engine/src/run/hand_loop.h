// One hand: from the shooter getting the dice to the seven-out.
#pragma once

namespace tumblecore {

struct RunState;

// Plays one hand at the current walkup, throw by throw: the betting calls,
// the throw, the resolution of the player's bets and the hand statistics.
// True when the run (or risk-of-ruin session) must stop: a failed betting
// call (hand code 2), an error, cancel, or a session limit (hand codes 4 to
// 6). Cancel and pause are polled after every throw.
bool PlayHand(RunState& run);

}  // namespace tumblecore
