// The module's description (its name is shared with the program's wizards,
// in pondrel/flat_bet_tag_names.h).
#ifndef PONDREL_MODULE_INFO_H
#define PONDREL_MODULE_INFO_H

namespace pondrel {

extern const char kFlatModuleDescription[];

}  // namespace pondrel

#endif
