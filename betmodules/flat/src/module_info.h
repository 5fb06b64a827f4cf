// The module's display name and description.
#ifndef PONDREL_MODULE_INFO_H
#define PONDREL_MODULE_INFO_H

#include <cstdint>

extern const char kFlatModuleName[];

// Copies at most bufferSize characters of the description into buffer,
// always zero-terminated, and answers the description's full length.
int32_t CopyFlatModuleDescription(char* buffer, int32_t bufferSize);

#endif
