// Creating, editing, saving, loading and deleting script betting systems.
#include "bet_script.h"
#include "bet_script_tags.h"
#include "module_entries.h"
#include "module_info.h"

#include <datafile/data_file.h>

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

BetScript* InstanceOf(BetSystem* system) {
  return system != nullptr ? static_cast<BetScript*>(system->instance) : nullptr;
}

}  // namespace

extern "C" int32_t RVBetSystemInstNew(BetSystem* system) {
  system->instance = new (std::nothrow) BetScript();
  return 1;
}

// The configuration dialogs come later; until then nothing is ever confirmed.
extern "C" int32_t RVBetSystemInstEdit(intptr_t, BetSystem*, BetSystemEditContext*) { return 1; }

extern "C" int32_t RVBetSystemInstSave(BetSystem* system, void* userData, WriteLineCallback writeLine) {
  const BetScript* script = InstanceOf(system);
  // Without an instance there is nothing a later load could read back.
  if (script == nullptr || writeLine == nullptr) return 0;
  DataFile file;
  file.OpenCallback(userData, writeLine, kBetScriptTags);
  // Module lines leave the module plain; scrambling is the host's choice.
  file.SetScrambleOnWrite(false);
  script->Save(file);
  file.Close();
  return 1;
}

extern "C" int32_t RVBetSystemInstLoad(BetSystem* system, void* userData, ReadLineCallback readLine) {
  BetScript* script = new (std::nothrow) BetScript();
  system->instance = script;
  if (script == nullptr) {
    RememberLoadError("Out of memory for the script bet settings");
    return 0;
  }
  std::string error = "No line reader for the script bet settings";
  bool loaded = false;
  if (readLine != nullptr) {
    DataFile file;
    file.OpenReadCallback(userData, readLine, kBetScriptTags);
    loaded = script->Load(file, error);
    file.Close();
  }
  if (!loaded) {
    RememberLoadError(error);
    delete script;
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
  return CopyScriptModuleDescription(buffer, bufferSize);
}

// Scripts choose their dice sets themselves.
extern "C" int32_t RVBetSystemSets(BetSystem*, DieOrientation, DieOrientation, DieOrientation, DieOrientation,
                                   DieOrientation, DieOrientation, DieOrientation, DieOrientation) {
  return 0;
}

extern "C" int32_t RVBetSystemLoadError(char* buffer, int32_t bufferSize) {
  if (buffer != nullptr && bufferSize > 0) {
    std::strncpy(buffer, lastLoadError, static_cast<std::size_t>(bufferSize));
    buffer[bufferSize - 1] = '\0';
  }
  return static_cast<int32_t>(std::strlen(lastLoadError));
}
