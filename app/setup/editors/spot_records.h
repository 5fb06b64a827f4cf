// The table spots and their walkups as the spot and walkup editors change
// them: growing, shrinking and reading the arrays of the current setup, and
// the walkup editor's form. Walkups keep their references to shooters and
// betting systems as they are copied and moved; a reference is looked up in
// its array before it is followed, so one that points nowhere reads as none.
#pragma once

#include "form_numbers.h"

#include <rolvane/bet_module.h>

#include <QString>

#include <optional>
#include <vector>

namespace rolvane {

// --- Spots.
// Appends a spot without walkups; answers its position.
int AppendSpot(SimSetup& setup);
// Removes the spot at position (its walkups freed), the following spots
// moving down one place; answers the position to select afterwards (-1:
// none left). The array keeps its allocation.
int RemoveSpot(SimSetup& setup, int position);
// Positions of the spots that have no walkups, in order.
std::vector<int> SpotsWithoutWalkups(const SimSetup& setup);

// --- Walkups of one spot.
// Appends a copy of the walkup at copyOf, or a new walkup (defaults of
// setup) when copyOf is none; answers its position.
int AppendWalkup(const SimSetup& setup, TableSpot& spot, std::optional<int> copyOf);
// As RemoveSpot, for the walkups of spot.
int RemoveWalkup(TableSpot& spot, int position);

// Index of a referenced record in its array; -1 for none, or for a
// reference that points outside the array.
int ShooterIndex(const SimSetup& setup, const Shooter* shooter);
int BetSystemIndex(const SimSetup& setup, const BetSystem* system);

// The columns of a walkup's row in the walkup list.
struct WalkupRow {
  QString number;
  QString shooter;
  QString betting;
};
WalkupRow DescribeWalkup(const SimSetup& setup, const Walkup& walkup, int position);

// --- The walkup editor.
// A row of a drop-down list: its text and the array index it carries (-1:
// the list's only row when the array is empty).
struct ListChoice {
  QString text;
  int index = -1;
};
// One row per shooter (betting system), sorted by text without regard to
// case; a single placeholder row when there are none.
std::vector<ListChoice> ShooterChoices(const SimSetup& setup);
std::vector<ListChoice> BetSystemChoices(const SimSetup& setup);

struct WalkupForm {
  int shooter = 0;    // array index (row to select)
  int altSystem = 0;  // array index
  QString frequency;
  QString duration;
  bool neverLeaves = false;
  int betMethod = BET_METHOD_WITH_SHOOTER;
};

// The walkup's values; a walkup without a shooter (or a betting system)
// selects the first one.
WalkupForm FillWalkupForm(const SimSetup& setup, const Walkup& walkup);
// The number fields of a walkup (frequency, duration, never leaves, bet
// method) into form, the list selections left alone.
void FillWalkupValues(const Walkup& walkup, WalkupForm& form);
// The message that refuses a typed duration that does not fit, or none.
std::optional<RangeMessage> CheckWalkupForm(const WalkupForm& form);
void StoreWalkupForm(const WalkupForm& form, const SimSetup& setup, Walkup& walkup);

}  // namespace rolvane
