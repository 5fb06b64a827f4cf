/*
 * Defines the name used in the module record and the description copied out on request.
 */
#include "module_info.h"

namespace velmora {

// A const array is private to its file by default; the extern declaration in the header makes it
// visible elsewhere.
const char kScriptModuleName[] = "Script Betting Module";

const char kScriptModuleDescription[] =
    "This is an advanced betting module that allows you to use VBScript (BASIC) to program betting and dice sets. "
    "The VBScript language is extended to allow you access to every aspect of the craps game simulation. You must "
    "be comfortable programming in BASIC to use this betting module.";

}  // namespace velmora
