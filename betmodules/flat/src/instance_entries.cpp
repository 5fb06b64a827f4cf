// Creating, editing, saving, loading and deleting flat betting systems.
#include "flat_bet.h"
#include "flat_bet_tags.h"
#include "module_info.h"

#include <module_support/instance_entries.h>
#include <module_support/load_error.h>
#include <module_support/module_entries.h>
#include <module_support/text_copy.h>

using module_support::InstanceOf;

// The run entries cast system->instance straight back to RVFlatBet, so the type named here must
// stay the same as theirs.
extern "C" int32_t RVBetSystemInstNew(BetSystem* system) { return module_support::NewInstance<pondrel::RVFlatBet>(system); }

// Saving and loading pass the same kFlatBetLines, so what one writes is framed as the other
// expects.
extern "C" int32_t RVBetSystemInstSave(BetSystem* system, void* userData, WriteLineCallback writeLine) {
  return module_support::SaveInstance<pondrel::RVFlatBet>(system, userData, writeLine, pondrel::kFlatBetLines);
}

extern "C" int32_t RVBetSystemInstLoad(BetSystem* system, void* userData, ReadLineCallback readLine) {
  return module_support::LoadInstance<pondrel::RVFlatBet>(system, userData, readLine, pondrel::kFlatBetLines);
}

extern "C" int32_t RVBetSystemInstDel(BetSystem* system) { return module_support::DeleteInstance<pondrel::RVFlatBet>(system); }

extern "C" int32_t RVBetSystemInfo(char* buffer, int32_t bufferSize) {
  return module_support::CopyText(pondrel::kFlatModuleDescription, buffer, bufferSize);
}

// Replaces the come-out and point dice sets in one call. Returns 0 and changes nothing when the
// system has no instance; there is no argument for the single set.
extern "C" int32_t RVBetSystemSets(BetSystem* system, DieOrientation comeOutLeft, DieOrientation comeOutRight,
                                   DieOrientation left410, DieOrientation right410, DieOrientation left59,
                                   DieOrientation right59, DieOrientation left68, DieOrientation right68) {
  pondrel::RVFlatBet* bet = InstanceOf<pondrel::RVFlatBet>(system);
  if (bet == nullptr) return 0;
  // Sets receives positions, not names: left then right for come-out, 4/10, 5/9 and 6/8. Swapping
  // entries here would give a phase the wrong dice.
  const DieOrientation orientations[8] = {comeOutLeft, comeOutRight, left410, right410,
                                          left59,      right59,      left68,  right68};
  bet->Sets(orientations);
  return 1;
}

extern "C" int32_t RVBetSystemLoadError(char* buffer, int32_t bufferSize) {
  return module_support::CopyLoadError(buffer, bufferSize);
}
