// The module's display name and description.
#ifndef PONDREL_MODULE_INFO_H
#define PONDREL_MODULE_INFO_H

extern const char kFlatModuleName[];
extern const char kFlatModuleDescription[];

#endif
