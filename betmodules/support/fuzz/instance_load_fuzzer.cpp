// libFuzzer target: any bytes as the instance lines a betting module reads
// from the host's settings file, through the module's own load entry and the
// host's line callback. Built once per real module (flat and script): what
// loads is saved and freed, so the leak checker sees every input.
#include <datafile/data_file.h>
#include <datafile/module_line_callbacks.h>
#include <rolvane/bet_module.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int32_t RVBetSystemInstLoad(BetSystem* system, void* userData, ReadLineCallback readLine);
extern "C" int32_t RVBetSystemInstSave(BetSystem* system, void* userData, WriteLineCallback writeLine);
extern "C" int32_t RVBetSystemInstDel(BetSystem* system);

namespace {

// The host's own tags around a module's block do not matter here: the
// module reads from the first line on.
const char* const kHostTags[] = {"system_start", "system_end", nullptr};

int DiscardLine(void*, const char*) { return 1; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (stream == nullptr) return 0;
  DataFile host;
  if (host.OpenStream(stream, kHostTags)) {
    BetSystem system{};
    if (RVBetSystemInstLoad(&system, &host, ReadModuleLine) == 1) {
      RVBetSystemInstSave(&system, nullptr, DiscardLine);
      RVBetSystemInstDel(&system);
    }
    host.Close();
  }
  std::fclose(stream);
  return 0;
}
