// The module's display name and description.
#ifndef VELMORA_MODULE_INFO_H
#define VELMORA_MODULE_INFO_H

#include <cstdint>

extern const char kScriptModuleName[];

// Copies at most bufferSize characters of the description, always
// zero-terminated, and answers the description's full length.
int32_t CopyScriptModuleDescription(char* buffer, int32_t bufferSize);

#endif
