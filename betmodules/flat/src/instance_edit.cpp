// Editing a flat betting system in the module's dialog.
#include "flat_bet.h"
#include "win_flat_bet.h"

#include <module_support/dialog_host.h>
#include <module_support/instance_entries.h>
#include <module_support/module_entries.h>

// 0 when the user confirmed the dialog with OK, 1 otherwise.
extern "C" int32_t RVBetSystemInstEdit(intptr_t, BetSystem* system, BetSystemEditContext* context) {
  pondrel::RVFlatBet* bet = module_support::InstanceOf<pondrel::RVFlatBet>(system);
  if (bet == nullptr) return 1;
  pondrel::WinFlatBet dialog(*bet, module_support::OwnerWindow(context));
  return dialog.Open() ? 0 : 1;
}
