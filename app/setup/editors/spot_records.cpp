/*
 * Grows, shrinks and describes the spot and walkup arrays of a setup, and carries one walkup to
 * and from its editor form. The arrays are plain allocations with a separate count, so an append
 * builds a larger array and swaps it in, while a removal shifts records within the old one.
 * Walkups point at shooters and betting systems; these pointers are turned into array indexes for
 * lists and forms, and back into pointers when a form is stored.
 */
#include "spot_records.h"

#include <settings/setup_records.h>

#include <algorithm>
#include <iterator>

namespace rolvane {

namespace {

constexpr int32_t kNeverLeaves = -1;

const char* const kBetMethodWords[] = {"No betting", "With shooter", "Alternate betting"};

// Takes the byte distance from the array's start and divides it by the record size. With 40-byte
// records at address 1000, address 1080 gives 2, while 1090 gives -1 because it lies inside a
// record. An empty array has no range, so it gives -1 too.
template <typename Record>
int IndexIn(const Record* record, const Record* array, int count) {
  if (record == nullptr || array == nullptr) return -1;
  // Compared as addresses, so a reference into another array is never taken
  // for one of this array's records.
  const auto at = reinterpret_cast<uintptr_t>(record);
  const auto first = reinterpret_cast<uintptr_t>(array);
  if (at < first || at >= first + sizeof(Record) * static_cast<size_t>(count)) return -1;
  if ((at - first) % sizeof(Record) != 0) return -1;
  return static_cast<int>((at - first) / sizeof(Record));
}

// Removes element position of count elements, the rest moving down; the
// vacated last slot is emptied. Answers the position to select.
template <typename Record, typename Empty>
int RemoveAt(Record* array, int32_t& count, int position, Empty empty) {
  // Nothing is removed for a position without an element. One past the end answers the last
  // element, a negative one stays -1.
  if (position < 0 || position >= count) return count > 0 ? std::min(position, count - 1) : -1;
  std::move(array + position + 1, array + count, array + position);
  --count;
  // After the move the last slot can still hold the same pointers as its neighbour, so it is
  // emptied to leave one holder.
  empty(array[count]);
  if (count == 0) return -1;
  // Of five elements, removing position 1 answers 1, the one that moved up into its place;
  // removing position 4 answers 3, the new last one.
  return std::min(position, count - 1);
}

// Each row keeps the array index it had before sorting, so a chosen row still leads to its record.
// Names equal but for case stay in array order.
template <typename Names>
std::vector<ListChoice> SortedChoices(int count, Names nameOf, const char* none) {
  std::vector<ListChoice> choices;
  for (int i = 0; i < count; ++i) choices.push_back({QString::fromUtf8(nameOf(i)), i});
  std::stable_sort(choices.begin(), choices.end(), [](const ListChoice& a, const ListChoice& b) {
    return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
  });
  if (choices.empty()) choices.push_back({QString::fromLatin1(none), -1});
  return choices;
}

}  // namespace

// All spots move to a new array, so a pointer or reference to a spot from before the call must be
// looked up again.
int AppendSpot(SimSetup& setup) {
  const int count = std::max(setup.spotCount, 0);
  TableSpot* grown = AllocateSpots(count + 1);
  std::copy(setup.spots, setup.spots + count, grown);
  InitNewSpot(grown[count]);
  FreeSpotArray(setup.spots, 0);  // the walkup arrays now belong to the copies
  setup.spots = grown;
  setup.spotCount = count + 1;
  return count;
}

int RemoveSpot(SimSetup& setup, int position) {
  if (position >= 0 && position < setup.spotCount) {
    // The walkups are freed before RemoveAt shifts the spots, because the shift overwrites this
    // spot's pointer to them.
    FreeWalkupArray(setup.spots[position].walkups);
    setup.spots[position].walkups = nullptr;
    setup.spots[position].walkupCount = 0;
  }
  return RemoveAt(setup.spots, setup.spotCount, position, [](TableSpot& spot) { spot = TableSpot{}; });
}

std::vector<int> SpotsWithoutWalkups(const SimSetup& setup) {
  std::vector<int> empty;
  for (int i = 0; i < setup.spotCount; ++i)
    if (setup.spots[i].walkupCount <= 0) empty.push_back(i);
  return empty;
}

int AppendWalkup(const SimSetup& setup, TableSpot& spot, std::optional<int> copyOf) {
  const int count = std::max(spot.walkupCount, 0);
  Walkup* grown = AllocateWalkups(count + 1);
  std::copy(spot.walkups, spot.walkups + count, grown);
  // A copyOf outside the current walkups is treated like none and gives a new walkup with
  // defaults.
  if (copyOf && *copyOf >= 0 && *copyOf < count) {
    grown[count] = spot.walkups[*copyOf];
  } else {
    InitNewWalkup(setup, grown[count]);
  }
  // The old array is freed only now, since the copy above may still read from it.
  FreeWalkupArray(spot.walkups);
  spot.walkups = grown;
  spot.walkupCount = count + 1;
  return count;
}

int RemoveWalkup(TableSpot& spot, int position) {
  return RemoveAt(spot.walkups, spot.walkupCount, position, [](Walkup& walkup) { walkup = Walkup{}; });
}

int ShooterIndex(const SimSetup& setup, const Shooter* shooter) {
  return IndexIn(shooter, setup.shooters, setup.shooterCount);
}

int BetSystemIndex(const SimSetup& setup, const BetSystem* system) {
  return IndexIn(system, setup.betSystems, setup.betSystemCount);
}

WalkupRow DescribeWalkup(const SimSetup& setup, const Walkup& walkup, int position) {
  WalkupRow row;
  row.number = QStringLiteral("Walkup #%1").arg(position + 1);
  const int shooter = ShooterIndex(setup, walkup.walkup_shooter);
  row.shooter = shooter >= 0 ? QString::fromUtf8(setup.shooters[shooter].shooter_name) : QStringLiteral("<none>");
  // A method outside the word table leaves the betting column empty instead of reading past the
  // table.
  const int method = walkup.walkup_bet_method;
  if (method >= 0 && method < static_cast<int>(std::size(kBetMethodWords)))
    row.betting = QString::fromLatin1(kBetMethodWords[method]);
  return row;
}

std::vector<ListChoice> ShooterChoices(const SimSetup& setup) {
  return SortedChoices(setup.shooterCount, [&setup](int i) { return setup.shooters[i].shooter_name; },
                       "<no shooters defined>");
}

std::vector<ListChoice> BetSystemChoices(const SimSetup& setup) {
  return SortedChoices(setup.betSystemCount, [&setup](int i) { return setup.betSystems[i].name; },
                       "<no bet systems defined>");
}

WalkupForm FillWalkupForm(const SimSetup& setup, const Walkup& walkup) {
  WalkupForm form;
  // A lookup result of -1 is raised to index 0. If the array is empty, StoreWalkupForm finds 0
  // outside it and stores a null pointer again.
  form.shooter = std::max(ShooterIndex(setup, walkup.walkup_shooter), 0);
  form.altSystem = std::max(BetSystemIndex(setup, walkup.walkup_alt_system), 0);
  FillWalkupValues(walkup, form);
  return form;
}

void FillWalkupValues(const Walkup& walkup, WalkupForm& form) {
  form.frequency = QString::number(walkup.walkup_freq);
  form.neverLeaves = walkup.walkup_duration == kNeverLeaves;
  // The never-leaves marker is kept out of the box; the 0 shown instead passes CheckWalkupForm if
  // the user clears the flag.
  form.duration = form.neverLeaves ? QStringLiteral("0") : QString::number(walkup.walkup_duration);
  form.betMethod = walkup.walkup_bet_method;
}

std::optional<RangeMessage> CheckWalkupForm(const WalkupForm& form) {
  if (!form.neverLeaves && !WholeNumberWithin(form.duration, 0, kLargestInt32))
    return OutOfRangeMessage(QStringLiteral("The roll duration"), 0, kLargestInt32);
  return std::nullopt;
}

// The pointers stored here lead into the setup's own arrays, so they hold only while those arrays
// stay where they are. An unlisted index, such as a placeholder row's -1, stores null.
void StoreWalkupForm(const WalkupForm& form, const SimSetup& setup, Walkup& walkup) {
  const bool shooterListed = form.shooter >= 0 && form.shooter < setup.shooterCount;
  walkup.walkup_shooter = shooterListed ? &setup.shooters[form.shooter] : nullptr;
  walkup.walkup_freq = Int32FromText(form.frequency);
  walkup.walkup_duration = form.neverLeaves ? kNeverLeaves : Int32FromText(form.duration);
  walkup.walkup_bet_method = form.betMethod;
  const bool systemListed = form.altSystem >= 0 && form.altSystem < setup.betSystemCount;
  walkup.walkup_alt_system = systemListed ? &setup.betSystems[form.altSystem] : nullptr;
}

}  // namespace rolvane
