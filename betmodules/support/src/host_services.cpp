/*
 * Holds one borrowed pointer that the host sets through the exported entry and the dialog helpers
 * read back, so the latest call wins.
 */
#include "module_support/host_services.h"

#include "module_support/module_entries.h"

namespace module_support {

namespace {

const RVHostServices* keptServices = nullptr;

}  // namespace

void KeepHostServices(const RVHostServices* services) { keptServices = services; }

const RVHostServices* HostServices() { return keptServices; }

}  // namespace module_support

extern "C" void RVBetSystemSetHostServices(const RVHostServices* services) {
  module_support::KeepHostServices(services);
}
