// VBScript's RegExp object (New RegExp, CreateObject("VBScript.RegExp")) and
// the Match, Matches and SubMatches objects it gives, over std::regex's
// ECMAScript grammar, the closest to VBScript's own.
#pragma once

#include "vbscript/object.h"

namespace vbs::detail {

Ref<Object> newRegExp();

}  // namespace vbs::detail
