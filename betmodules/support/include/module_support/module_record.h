// Filling the host's BetModule record with a module's name and entries.
#ifndef ROLVANE_MODULE_SUPPORT_MODULE_RECORD_H
#define ROLVANE_MODULE_SUPPORT_MODULE_RECORD_H

#include <rolvane/bet_module.h>

namespace module_support {

// What RVBetSystemInit answers: for this interface version the record gets
// `name` (cut to fit), flag 1 and the module's RVBetSystem* entries, and the
// module is accepted; any other version, or no record, is refused and the
// record left untouched. A null `betResolved` leaves the host's null in place.
int32_t FillBetModule(int32_t interfaceVersion, BetModule* module, const char* name, BetResolvedFn betResolved);

}  // namespace module_support

#endif
