// The host's services table, kept for the module's dialogs. Every module
// carries its own copy of this library, so each keeps its own pointer; the
// configuration entries run on the host's UI thread only.
#ifndef ROLVANE_MODULE_SUPPORT_HOST_SERVICES_H
#define ROLVANE_MODULE_SUPPORT_HOST_SERVICES_H

#include <rolvane/host_services.h>

#include <cstddef>

namespace module_support {

// Keeps the host's table (null forgets it); the host keeps it alive.
void KeepHostServices(const RVHostServices* services);
const RVHostServices* HostServices();

// The entry of the kept table at `member`, or null when there is no table,
// the host's table is too short to hold it, or the host left it null.
template <class Entry>
Entry HostEntry(Entry RVHostServices::*member, std::size_t offset) {
  const RVHostServices* services = HostServices();
  if (services == nullptr || services->size < 0 ||
      static_cast<std::size_t>(services->size) < offset + sizeof(Entry)) {
    return nullptr;
  }
  return services->*member;
}

}  // namespace module_support

#define RV_HOST_ENTRY(name) \
  module_support::HostEntry(&RVHostServices::name, offsetof(RVHostServices, name))

#endif
