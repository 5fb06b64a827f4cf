// Fuzz target of the handheld database reader: any bytes as a database,
// read with the roll data's own layouts and with a fill layout, raw reads,
// and a close that must not crash or read outside what it was given.
#include "glimreel/glimreel.h"
#include "pdb_file.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr PDBFieldDesc F(int32_t type, int16_t count = 1, const PDBRecordLayout* nested = nullptr) {
  return PDBFieldDesc{type, count, 0, nested};
}

// The Tossbook database's layouts (shooters, roll sets with their rolls).
const PDBRecordLayout kRoll = {{F(1), F(1), F(1), F(1), F(1)}};
const PDBRecordLayout kShooter = {{F(4, 100), F(2), F(7)}};
const PDBRecordLayout kRollSet = {{F(2), F(1), F(1), F(1), F(1), F(1), F(1), F(1), F(9, 1, &kRoll), F(7)}};
const PDBRecordLayout kTossbook[] = {
    {{F(2)}},
    {{F(8), F(5, 1, &kShooter)}},
    {{F(8), F(5, 1, &kRollSet)}},
    {},
};
// A table of fill layouts, one per record.
const PDBRecordLayout kPair = {{F(1), F(6)}};
const PDBRecordLayout kFill[] = {{{F(5, -1, &kPair)}}, {{F(5, -1, &kPair)}}, {{F(9, 1, &kPair)}}, {}};

void Exercise(std::span<const uint8_t> bytes, const PDBRecordLayout* layouts) {
  glimreel::MemorySource source(bytes);
  std::unique_ptr<PDBFile> file = glimreel::LoadDatabase(source, layouts);
  if (!file) return;
  std::vector<uint8_t> destination(70000);
  const auto records = static_cast<int32_t>(file->records.size());
  for (int32_t i = 0; i < records + 1 && i < 64; ++i) {
    const int32_t size = PDBRecordSize(file.get(), i);
    // Exact size, and a little less, to probe the destination checks.
    PDBReadRecord(file.get(), i, destination.data(), size);
    PDBReadRecord(file.get(), i, destination.data(), size > 6 ? size - 6 : 0);
    PDBReadRecord(file.get(), i, destination.data(), 12);
  }
  int32_t size = 16;
  PDBReadRawRecordByID(file.get(), 0, destination.data(), &size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  Exercise(bytes, kTossbook);
  Exercise(bytes, kFill);
  return 0;
}
