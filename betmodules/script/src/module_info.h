// The module's display name and description.
#ifndef VELMORA_MODULE_INFO_H
#define VELMORA_MODULE_INFO_H

namespace velmora {

extern const char kScriptModuleName[];
extern const char kScriptModuleDescription[];

}  // namespace velmora

#endif
