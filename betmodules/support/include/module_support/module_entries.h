// The entries every betting module exports. The host binds only
// RVBetSystemInit by name and reaches the others through the BetModule record
// it fills; they are exported under their names as well. Each module defines
// them itself (a module without BetResolved leaves that one undefined).
#ifndef ROLVANE_MODULE_SUPPORT_MODULE_ENTRIES_H
#define ROLVANE_MODULE_SUPPORT_MODULE_ENTRIES_H

#include <rolvane/bet_module.h>

extern "C" {

RV_MODULE_API int32_t RVBetSystemInit(int32_t interfaceVersion, BetModule* module);

// Configuration, on the host's UI thread.
RV_MODULE_API int32_t RVBetSystemInstNew(BetSystem* system);
RV_MODULE_API int32_t RVBetSystemInstEdit(intptr_t window, BetSystem* system, BetSystemEditContext* context);
RV_MODULE_API int32_t RVBetSystemInstSave(BetSystem* system, void* userData, WriteLineCallback writeLine);
RV_MODULE_API int32_t RVBetSystemInstLoad(BetSystem* system, void* userData, ReadLineCallback readLine);
RV_MODULE_API int32_t RVBetSystemInstDel(BetSystem* system);
RV_MODULE_API int32_t RVBetSystemInfo(char* buffer, int32_t bufferSize);
RV_MODULE_API int32_t RVBetSystemSets(BetSystem* system, DieOrientation comeOutLeft, DieOrientation comeOutRight,
                                      DieOrientation left410, DieOrientation right410, DieOrientation left59,
                                      DieOrientation right59, DieOrientation left68, DieOrientation right68);
RV_MODULE_API int32_t RVBetSystemLoadError(char* buffer, int32_t bufferSize);
// Keeps the host's services for the module's dialogs (module support).
RV_MODULE_API void RVBetSystemSetHostServices(const RVHostServices* services);

// A run, on the engine's thread.
RV_MODULE_API int32_t RVBetSystemInstBet(BetContext* context);
RV_MODULE_API int32_t RVBetSystemInstReport(BetSystem* system, CrapsSim* sim);
RV_MODULE_API int32_t RVBetSystemStartSim(BetSystem* system, CrapsSim* sim);
RV_MODULE_API int32_t RVBetSystemEndSim(BetSystem* system, CrapsSim* sim);
RV_MODULE_API int32_t RVBetSystemStartWalkup(BetSystem* system, CrapsSim* sim);
RV_MODULE_API int32_t RVBetSystemEndWalkup(BetSystem* system, int32_t walkupValue, CrapsSim* sim);
RV_MODULE_API void RVBetSystemBetResolved(BetContext* context);
}

#endif
