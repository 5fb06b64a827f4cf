// libFuzzer target of the database reader's write-back: any bytes as a
// database file, opened, a record given a new unique ID, closed (written
// back) and opened again. The file written must open, with the same records
// (bytes and attributes) and the new ID kept.
#include "glimreel/glimreel.h"
#include "pdb_file.h"

#include <fuzz_support/fuzz_input_file.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// One fill layout per record: every record reads, whatever its bytes.
const PDBRecordLayout kBytes = {{PDBFieldDesc{PDB_FIELD_BYTE, -1, 0, nullptr}}};
const PDBRecordLayout kTable[] = {kBytes, kBytes, kBytes, kBytes, {}};

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto path = rolvane::fuzzing::WriteFuzzInput(data, size, "writeback.pdb");
  PDBFile* file = PDBOpen(path.c_str(), kTable);
  if (file == nullptr) return 0;
  const std::vector<glimreel::PdbRecord> before = file->records;
  // The raw read of ID 0 gives the first record without an ID a new one.
  uint8_t raw[16];
  int32_t rawSize = sizeof raw;
  PDBReadRawRecordByID(file, 0, raw, &rawSize);
  const std::vector<glimreel::PdbRecord> changed = file->records;
  if (PDBClose(file) != 1) return 0;

  PDBFile* again = PDBOpen(path.c_str(), kTable);
  Check(again != nullptr);
  Check(again->records.size() == changed.size());
  for (std::size_t i = 0; i < changed.size(); ++i) {
    Check(again->records[i].data == before[i].data);
    Check(again->records[i].attributes == changed[i].attributes);
    Check(again->records[i].uniqueId == changed[i].uniqueId);
  }
  PDBClose(again);
  return 0;
}
