// Editing a script betting system in the module's dialog.
#include "bet_script.h"
#include "win_script_bet.h"

#include <module_support/dialog_host.h>
#include <module_support/instance_entries.h>
#include <module_support/module_entries.h>

// 0 when the user confirmed the dialog with OK, 1 otherwise.
extern "C" int32_t RVBetSystemInstEdit(intptr_t, BetSystem* system, BetSystemEditContext* context) {
  velmora::BetScript* script = module_support::InstanceOf<velmora::BetScript>(system);
  if (script == nullptr) return 1;
  velmora::WinScriptBet dialog(*script, module_support::OwnerWindow(context));
  return dialog.Open() ? 0 : 1;
}
