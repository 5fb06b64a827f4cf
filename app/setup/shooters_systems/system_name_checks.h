// The checks of a betting system's name shared by the New and Rename
// dialogs: a usable name, and one no other system has.
#pragma once

#include <rolvane/bet_module.h>

class QWidget;
class QString;

namespace rolvane {

// Shows why name cannot be given to a system (other than except) and
// answers false; true when it can.
bool AcceptSystemName(QWidget* owner, const SimSetup& setup, const QString& name, const BetSystem* except);

}  // namespace rolvane
