// Why a module's last InstLoad failed, kept for its LoadError entry.
// Configuration entries run on the host's UI thread only, so one text for the
// module is enough; every module carries its own copy of this library.
#ifndef ROLVANE_MODULE_SUPPORT_LOAD_ERROR_H
#define ROLVANE_MODULE_SUPPORT_LOAD_ERROR_H

#include <cstdint>
#include <string_view>

namespace module_support {

// Keeps `error`, cut to the host's name size; empty after a load that succeeded.
void RememberLoadError(std::string_view error);
// As RememberLoadError, for a text naming the module's settings: `format`
// holds one %s for `kind`. Needs no memory, so it serves when there is none.
void RememberLoadErrorAbout(const char* format, const char* kind);

// What RVBetSystemLoadError answers: the kept text, as CopyText hands it out.
int32_t CopyLoadError(char* buffer, int32_t bufferSize);

}  // namespace module_support

#endif
