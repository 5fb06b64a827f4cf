// libFuzzer target: any bytes as the Windows Tossbook's recorder.dat, read as
// the import reads it and, without a path, with its options. Whatever the
// file announces, the read must stay within the fuzzer's memory limit.
#include "rollimport/recorder_file.h"

#include <fuzz_support/fuzz_input_file.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto path = rolvane::fuzzing::WriteFuzzInput(data, size, rolvane::kRecorderFileName);
  rolvane::TossbookData named;
  rolvane::ReadRecorderFile(named, path);
  rolvane::TossbookData withOptions;
  rolvane::ReadRecorderFile(withOptions, std::nullopt, rolvane::fuzzing::FuzzWorkFolder());
  int32_t pro1 = 0, pro2 = 0, pro3 = 0;
  for (const auto& shooter : named.shooters) rolvane::CountProResults(*shooter, pro3, pro1, pro2);
  return 0;
}
