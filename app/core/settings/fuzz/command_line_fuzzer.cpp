// libFuzzer target: any text as the program's command line, split into its
// items and read into the settings.
#include <string>

#include "fuzz_support.h"
#include "settings/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (NamesOtherFiles(text)) return 0;
  std::string error;
  SplitCommandLineItems(text, &error);
  FuzzSettings settings;
  settings.options.LoadCommandLine(text);
  return 0;
}
