// Creating, editing, saving, loading and deleting script betting systems.
#include "bet_script.h"
#include "bet_script_tags.h"
#include "module_info.h"

#include <module_support/instance_entries.h>
#include <module_support/load_error.h>
#include <module_support/module_entries.h>
#include <module_support/text_copy.h>

// The run entries cast system->instance straight to BetScript, so the instance made here must be
// of that type, as must the one in the save, load and delete entries.
extern "C" int32_t RVBetSystemInstNew(BetSystem* system) { return module_support::NewInstance<velmora::BetScript>(system); }

// Passes the same format record as the load entry, so both agree on the tags, the version and the
// end of the block.
extern "C" int32_t RVBetSystemInstSave(BetSystem* system, void* userData, WriteLineCallback writeLine) {
  return module_support::SaveInstance<velmora::BetScript>(system, userData, writeLine, velmora::kBetScriptLines);
}

extern "C" int32_t RVBetSystemInstLoad(BetSystem* system, void* userData, ReadLineCallback readLine) {
  return module_support::LoadInstance<velmora::BetScript>(system, userData, readLine, velmora::kBetScriptLines);
}

extern "C" int32_t RVBetSystemInstDel(BetSystem* system) { return module_support::DeleteInstance<velmora::BetScript>(system); }

// Gives the long description; the short module name goes out through the module record instead.
extern "C" int32_t RVBetSystemInfo(char* buffer, int32_t bufferSize) {
  return module_support::CopyText(velmora::kScriptModuleDescription, buffer, bufferSize);
}

// Scripts choose their dice sets themselves.
extern "C" int32_t RVBetSystemSets(BetSystem*, DieOrientation, DieOrientation, DieOrientation, DieOrientation,
                                   DieOrientation, DieOrientation, DieOrientation, DieOrientation) {
  // The eight orientations are unnamed and stay untouched; the answer is 0 for every system.
  return 0;
}

extern "C" int32_t RVBetSystemLoadError(char* buffer, int32_t bufferSize) {
  return module_support::CopyLoadError(buffer, bufferSize);
}
