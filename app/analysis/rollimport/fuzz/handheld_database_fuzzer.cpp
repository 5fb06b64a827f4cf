// libFuzzer target: any bytes as the handheld Tossbook's database, read into
// shooters and roll sets and counted as the import counts them.
#include "rollimport/handheld_roll_database.h"

#include <fuzz_support/fuzz_input_file.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto path = rolvane::fuzzing::WriteFuzzInput(data, size, rolvane::kHandheldRollDatabaseName);
  std::string error;
  const auto shooters = rolvane::ReadHandheldRollDatabase(path, &error);
  if (!shooters) return 0;
  int32_t pro1 = 0, pro2 = 0, pro3 = 0;
  for (const auto& shooter : *shooters) rolvane::CountProResults(*shooter, pro3, pro1, pro2);
  return 0;
}
