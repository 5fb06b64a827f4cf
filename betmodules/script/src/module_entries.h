// The module's exports; kept under this name for the benchmarks that call
// the entries directly.
#ifndef VELMORA_MODULE_ENTRIES_H
#define VELMORA_MODULE_ENTRIES_H

#include <module_support/module_entries.h>

#endif
