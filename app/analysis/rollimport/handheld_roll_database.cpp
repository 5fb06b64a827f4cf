/*
 * Reads a handheld Tossbook database into shooters that own their roll sets. The layouts describe
 * the records to the PDB reader, which unpacks them into bytes; small helpers then take numbers
 * and texts from fixed offsets. Records are read strictly in order, because the shooter count
 * decides where the roll sets begin. The first record that does not fit refuses the whole file
 * with a reason, so callers get a complete list or none.
 */
#include "rollimport/handheld_roll_database.h"

#include <handheld_sync/windows_text.h>

#include <cstring>
#include <memory>
#include <vector>

namespace rolvane {

namespace {

constexpr PDBFieldDesc F(int32_t type, int16_t count = 1, const PDBRecordLayout* nested = nullptr) {
  return PDBFieldDesc{type, count, 0, nested};
}

// One roll: die 1, die 2, three further values.
constexpr PDBRecordLayout kRollLayout = {
    {F(PDB_FIELD_INT16), F(PDB_FIELD_INT16), F(PDB_FIELD_INT16), F(PDB_FIELD_INT16), F(PDB_FIELD_INT16)}};
// One shooter: name (100 bytes), a number not used, notes.
constexpr PDBRecordLayout kShooterLayout = {{F(PDB_FIELD_CHAR, 100), F(PDB_FIELD_INT32), F(PDB_FIELD_TEXT)}};
// One roll set: its shooter, included, date, time, the rolls, notes.
constexpr PDBRecordLayout kRollSetLayout = {
    {F(PDB_FIELD_INT32), F(PDB_FIELD_INT16), F(PDB_FIELD_INT16), F(PDB_FIELD_INT16), F(PDB_FIELD_INT16),
     F(PDB_FIELD_INT16), F(PDB_FIELD_INT16), F(PDB_FIELD_INT16), F(PDB_FIELD_COUNTED_ARRAY, 1, &kRollLayout),
     F(PDB_FIELD_TEXT)}};

// Field offsets of the unpacked records (the same as in the packed ones).
constexpr std::size_t kShooterNameSize = 100;
// The offsets add up the field sizes of the layouts above: 100 bytes of name and a 4-byte number
// put the notes at 104.
constexpr std::size_t kShooterNotesAt = 104;
constexpr std::size_t kRollSetIncludedAt = 4;
// A 4-byte shooter index and seven 2-byte fields come first: 4 + 14 = 18. The count itself takes 4
// bytes, so the rolls start at 22, and five 2-byte values make a roll of 10.
constexpr std::size_t kRollSetCountAt = 18;
constexpr std::size_t kRollSetRollsAt = 22;
constexpr std::size_t kRollSize = 10;

struct CloseDatabase {
  void operator()(PDBFile* file) const { PDBClose(file); }
};
using Database = std::unique_ptr<PDBFile, CloseDatabase>;

// Copies the bytes instead of casting the pointer, as an offset need not be aligned for T. A value
// that would run past the end reads as 0.
template <typename T>
T At(const std::vector<uint8_t>& bytes, std::size_t offset) {
  T value{};
  if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The text at offset: up to its zero, or to the end of the bytes. The
// handheld writes its texts in the desktop's Windows code page.
std::string TextAt(const std::vector<uint8_t>& bytes, std::size_t offset, std::size_t limit) {
  if (offset >= bytes.size()) return {};
  const auto* start = reinterpret_cast<const char*>(bytes.data() + offset);
  // The search for the zero stops at the field's limit or the end of the record, whichever is
  // nearer, so a text without a zero stays within the bytes.
  return handheld::TextFromWindows(std::string_view(start, strnlen(start, std::min(limit, bytes.size() - offset))));
}

// Clears and resizes the shared buffer for each record, so nothing of the previous one remains. A
// size of zero or less counts as failure.
bool ReadUnpacked(PDBFile* file, int32_t index, std::vector<uint8_t>& out) {
  const int32_t size = PDBRecordSize(file, index);
  out.assign(static_cast<std::size_t>(std::max(size, 0)), 0);
  return size > 0 && PDBReadRecord(file, index, out.data(), size) == 1;
}

// A negative count is refused here, so the loops and index sums built on it start from 0 or more.
bool ReadCount(PDBFile* file, int32_t index, int32_t& count) {
  return PDBReadRecord(file, index, &count, sizeof count) == 1 && count >= 0;
}

std::optional<RecShooterList> Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

// The order follows the file: a single number, the counted shooters, the counted roll sets, and an
// empty layout at the end.
const PDBRecordLayout kTossbookLayouts[] = {
    {{F(PDB_FIELD_INT32)}},
    {{F(PDB_FIELD_COUNTED_RUN), F(PDB_FIELD_NESTED, 1, &kShooterLayout)}},
    {{F(PDB_FIELD_COUNTED_RUN), F(PDB_FIELD_NESTED, 1, &kRollSetLayout)}},
    {},
};

std::optional<RecShooterList> ReadHandheldRollDatabase(const std::filesystem::path& path, std::string* error) {
  const Database file(PDBOpen(path.c_str(), kTossbookLayouts));
  if (!file) return Refuse(error, "The database could not be opened: " + path.string());
  int32_t unused = 0;
  int32_t shooterCount = 0;
  // Record 0 must be readable, but its value is not used.
  if (PDBReadRecord(file.get(), 0, &unused, sizeof unused) != 1 || !ReadCount(file.get(), 1, shooterCount)) {
    return Refuse(error, "The database has no shooter count.");
  }

  RecShooterList shooters;
  std::vector<uint8_t> record;
  for (int32_t i = 0; i < shooterCount; ++i) {
    // With 2 shooters and 3 roll sets, record 1 holds the count 2, records 2 and 3 the shooters,
    // record 4 the count 3, and records 5 to 7 the roll sets.
    const int32_t index = 2 + i;
    if (!ReadUnpacked(file.get(), index, record)) return Refuse(error, "Record " + std::to_string(index) + " is no shooter.");
    RecShooter& shooter = *shooters.emplace_back(std::make_unique<RecShooter>());
    // One byte of the 100 is left for the closing zero, so a name has at most 99 bytes before
    // conversion.
    shooter.name = TextAt(record, 0, kShooterNameSize - 1);
    shooter.notes = TextAt(record, kShooterNotesAt, record.size());
  }

  const int32_t countIndex = 2 + shooterCount;
  int32_t setCount = 0;
  if (!ReadCount(file.get(), countIndex, setCount)) return Refuse(error, "The database has no roll set count.");
  for (int32_t k = 0; k < setCount; ++k) {
    const int32_t index = countIndex + 1 + k;
    const std::string where = "Record " + std::to_string(index);
    if (!ReadUnpacked(file.get(), index, record)) return Refuse(error, where + " is no roll set.");
    // The owner is a zero-based position in the shooter list just read. In a database without
    // shooters, any roll set is therefore refused.
    const int32_t owner = At<int32_t>(record, 0);
    if (owner < 0 || owner >= shooterCount) return Refuse(error, where + " names a shooter the database lacks.");
    auto set = std::make_unique<RecRollSet>();
    set->included = At<int16_t>(record, kRollSetIncludedAt) != 0;
    set->year = At<int16_t>(record, 6);
    set->month = At<int16_t>(record, 8);
    set->day = At<int16_t>(record, 10);
    set->hour = At<int16_t>(record, 12);
    set->minute = At<int16_t>(record, 14);
    set->second = At<int16_t>(record, 16);
    // The reader checked the count against the record's bytes.
    const int32_t rolls = At<int32_t>(record, kRollSetCountAt);
    set->rolls.reserve(static_cast<std::size_t>(rolls));
    for (int32_t r = 0; r < rolls; ++r) {
      // The third roll, r = 2, starts at 22 + 20 = 42: its dice are at 42 and 44, its further
      // values at 46, 48 and 50.
      const std::size_t at = kRollSetRollsAt + kRollSize * static_cast<std::size_t>(r);
      DiceRollDef roll;
      roll.die1 = At<int16_t>(record, at);
      roll.die2 = At<int16_t>(record, at + 2);
      for (std::size_t f = 0; f < 3; ++f) roll.further[f] = At<int16_t>(record, at + 4 + 2 * f);
      // One die outside the range gives up the whole database, not just this roll; the message
      // counts rolls from 1.
      if (!IsDieValue(roll.die1) || !IsDieValue(roll.die2)) {
        return Refuse(error, where + ": roll " + std::to_string(r + 1) + " has a die outside 1 to 6.");
      }
      set->rolls.push_back(roll);
    }
    // The notes follow the last roll directly: after 3 rolls they start at 22 + 30 = 52.
    set->notes = TextAt(record, kRollSetRollsAt + kRollSize * static_cast<std::size_t>(rolls), record.size());
    shooters[static_cast<std::size_t>(owner)]->rollSets.push_back(std::move(set));
  }
  return shooters;
}

}  // namespace rolvane
