// Deciding the bets of a book after each throw.
#pragma once

#include <cstdint>

#include <tumblecore/tumblecore.h>

struct BetBook;

// Decides every live bet of `book` on the throw (die1, die2): records the
// throw in the dice statistics, settles and removes the decided bets (calling
// the placing module's BetResolved entry), and moves the game state on.
// Returns 1 while the hand goes on, 0 when the shooter sevened out.
// Called by the run once per throw, on the player's book.
int32_t ResolveRoll(CrapsSim& sim, BetBook& book, Shooter& shooter, int32_t die1, int32_t die2);

// Refuses table rules that resolution cannot pay with: a payout pair whose
// "to" is not above 0 (it divides every payout) or whose "from" is negative.
// Adds one error naming each bad pair and returns false when any is found.
// The run calls it before the first throw.
bool ValidateTableRules(CrapsSim& sim);
