/*
 * Ties the error record to the object's own buffer and recovers the script handle from a system's
 * run handle.
 */
#include "bet_script.h"

namespace velmora {

BetScript::BetScript() {
  errorInfo.text = errorBuffer;
  errorInfo.textSize = kErrorTextSize;
}

ScriptHandle RunScript(const BetSystem& system) {
  return reinterpret_cast<ScriptHandle>(static_cast<intptr_t>(system.runHandle));
}

}  // namespace velmora
