// The configuration entries that every module implements the same way for
// its own instance class: a class with a default constructor,
// `bool Load(DataFile&, std::string& error)` and `void Save(DataFile&) const`.
#ifndef ROLVANE_MODULE_SUPPORT_INSTANCE_ENTRIES_H
#define ROLVANE_MODULE_SUPPORT_INSTANCE_ENTRIES_H

#include "module_support/instance_lines.h"
#include "module_support/load_error.h"

#include <rolvane/bet_module.h>

#include <new>
#include <string>

namespace module_support {

template <class Instance>
Instance* InstanceOf(BetSystem* system) {
  return system != nullptr ? static_cast<Instance*>(system->instance) : nullptr;
}

template <class Instance>
int32_t NewInstance(BetSystem* system) {
  system->instance = new (std::nothrow) Instance();
  return 1;
}

template <class Instance>
int32_t DeleteInstance(BetSystem* system) {
  delete InstanceOf<Instance>(system);
  system->instance = nullptr;
  return 1;
}

template <class Instance>
int32_t SaveInstance(BetSystem* system, void* userData, WriteLineCallback writeLine, const InstanceLinesFormat& format) {
  const Instance* instance = InstanceOf<Instance>(system);
  // Without an instance there is nothing a later load could read back.
  if (instance == nullptr || writeLine == nullptr) return 0;
  WriteInstanceLines(userData, writeLine, format.tags, [instance](DataFile& file) { instance->Save(file); });
  return 1;
}

// A system that fails to load is left without an instance, and the reason is
// kept for the LoadError entry.
template <class Instance>
int32_t LoadInstance(BetSystem* system, void* userData, ReadLineCallback readLine, const InstanceLinesFormat& format) {
  Instance* instance = new (std::nothrow) Instance();
  system->instance = instance;
  if (instance == nullptr) {
    RememberLoadErrorAbout("Out of memory for the %s settings", format.kind);
    return 0;
  }
  std::string error;
  const bool loaded =
      readLine != nullptr &&
      ReadInstanceLines(
          userData, readLine, format.tags,
          [instance](DataFile& file, std::string& reason) { return instance->Load(file, reason); }, error);
  if (!loaded) {
    if (readLine == nullptr) RememberLoadErrorAbout("No line reader for the %s settings", format.kind);
    else RememberLoadError(error);
    delete instance;
    system->instance = nullptr;
    return 0;
  }
  RememberLoadError("");
  return 1;
}

}  // namespace module_support

#endif
