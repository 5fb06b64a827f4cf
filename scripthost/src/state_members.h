// The member groups of the state object; each adds its members to the table.
#pragma once

#include "state_object.h"

namespace orvalin {

inline StateObject& State(vbs::HostObject& self) { return static_cast<StateObject&>(self); }

// AddBet, SetOdds, TakeDown, Working, LeaveUp, BetCount, BetByIndex, BetById, BetTypeName.
void AddBetMembers(vbs::HostClass& cls);
// ComeOut, Point, the hand's throws, the shooter, the table rules, the bankroll figures.
void AddGameMembers(vbs::HostClass& cls);
// SetDiceSet, LeftDie, RightDie, SrrRollType.
void AddDiceMembers(vbs::HostClass& cls);
// ReportLine, DebugLine, AddWarning, AddError.
void AddOutputMembers(vbs::HostClass& cls);

}  // namespace orvalin
