// Creating, editing, saving, loading and deleting flat betting systems.
#include "flat_bet.h"
#include "flat_bet_io.h"
#include "module_entries.h"
#include "module_info.h"

#include <cstring>
#include <new>
#include <string>

namespace {

// Why the last InstLoad failed. Configuration entries run on the host's UI
// thread only, so one text for the module is enough.
char lastLoadError[RV_NAME_SIZE] = "";

void RememberLoadError(const std::string& error) {
  std::strncpy(lastLoadError, error.c_str(), sizeof lastLoadError - 1);
  lastLoadError[sizeof lastLoadError - 1] = '\0';
}

RVFlatBet* InstanceOf(BetSystem* system) {
  return system != nullptr ? static_cast<RVFlatBet*>(system->instance) : nullptr;
}

}  // namespace

extern "C" int32_t RVBetSystemInstNew(BetSystem* system) {
  system->instance = new (std::nothrow) RVFlatBet();
  return 1;
}

// The configuration dialog comes later; until then nothing is ever confirmed.
extern "C" int32_t RVBetSystemInstEdit(intptr_t, BetSystem*, BetSystemEditContext*) { return 1; }

extern "C" int32_t RVBetSystemInstSave(BetSystem* system, void* userData, WriteLineCallback writeLine) {
  const RVFlatBet* bet = InstanceOf(system);
  // Without an instance there is nothing a later load could read back.
  if (bet == nullptr || writeLine == nullptr) return 0;
  SaveFlatBet(*bet, userData, writeLine);
  return 1;
}

extern "C" int32_t RVBetSystemInstLoad(BetSystem* system, void* userData, ReadLineCallback readLine) {
  RVFlatBet* bet = new (std::nothrow) RVFlatBet();
  system->instance = bet;
  if (bet == nullptr) {
    RememberLoadError("Out of memory for the flat bet settings");
    return 0;
  }
  std::string error;
  if (readLine == nullptr || !LoadFlatBet(*bet, userData, readLine, error)) {
    RememberLoadError(error);
    delete bet;
    system->instance = nullptr;
    return 0;
  }
  RememberLoadError("");
  return 1;
}

extern "C" int32_t RVBetSystemInstDel(BetSystem* system) {
  delete InstanceOf(system);
  system->instance = nullptr;
  return 1;
}

extern "C" int32_t RVBetSystemInfo(char* buffer, int32_t bufferSize) {
  return CopyFlatModuleDescription(buffer, bufferSize);
}

extern "C" int32_t RVBetSystemSets(BetSystem* system, DieOrientation comeOutLeft, DieOrientation comeOutRight,
                                   DieOrientation left410, DieOrientation right410, DieOrientation left59,
                                   DieOrientation right59, DieOrientation left68, DieOrientation right68) {
  RVFlatBet* bet = InstanceOf(system);
  if (bet == nullptr) return 0;
  const DieOrientation orientations[8] = {comeOutLeft, comeOutRight, left410, right410,
                                          left59,      right59,      left68,  right68};
  bet->Sets(orientations);
  return 1;
}

extern "C" int32_t RVBetSystemLoadError(char* buffer, int32_t bufferSize) {
  if (buffer != nullptr && bufferSize > 0) {
    std::strncpy(buffer, lastLoadError, static_cast<std::size_t>(bufferSize));
    buffer[bufferSize - 1] = '\0';
  }
  return static_cast<int32_t>(std::strlen(lastLoadError));
}
