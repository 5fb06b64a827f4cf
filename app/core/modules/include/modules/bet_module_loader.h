// Finds the betting modules of the program folder and binds them.
//
// Each module is a shared library BetModules/*.so that exports
// RVBetSystemInit. Only that one function is looked up by name; the module
// fills a BetModule record with its entries, and from then on it is reached
// through the record alone. The record table and the library handles stay
// in this object; nothing but plain C records and functions crosses the
// library boundary.
#ifndef ROLVANE_MODULES_BET_MODULE_LOADER_H
#define ROLVANE_MODULES_BET_MODULE_LOADER_H

#include <rolvane/bet_module.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace rolvane {

// BetModules/*.so of the program folder, sorted by file name; empty when the
// folder is missing or holds none.
std::vector<std::filesystem::path> FindBetModuleFiles(const std::filesystem::path& programFolder);

class BetModuleLibraries {
 public:
  BetModuleLibraries() = default;
  ~BetModuleLibraries();
  BetModuleLibraries(const BetModuleLibraries&) = delete;
  BetModuleLibraries& operator=(const BetModuleLibraries&) = delete;

  // Unloads whatever was loaded before, then loads every module file of the
  // program folder and keeps those whose RVBetSystemInit accepts interface
  // version 2. Returns the number of module files found: 0 means the folder
  // holds no modules at all (the caller tells the user).
  std::size_t LoadFrom(const std::filesystem::path& programFolder);

  // The host's services, handed to every module accepted from now on; the
  // table must outlive the loaded modules. Null hands nothing.
  void SetHostServices(const RVHostServices* services) { hostServices_ = services; }

  // Loads one library into the next free table record; true when accepted.
  // The table must have room (see LoadFrom); used by LoadFrom.
  bool LoadOne(const std::filesystem::path& libraryPath);

  // The accepted modules, in loading order. The table does not move while
  // modules are loaded, so SimSetup and BetSystem records may point into it.
  BetModule* Table() { return table_.get(); }
  std::int32_t Count() const { return static_cast<std::int32_t>(handles_.size()); }

  // Unloads the modules in reverse loading order and forgets the table.
  void UnloadAll();

 private:
  std::unique_ptr<BetModule[]> table_;
  std::size_t capacity_ = 0;
  std::vector<void*> handles_;  // one per accepted module, same order as the table
  const RVHostServices* hostServices_ = nullptr;
};

}  // namespace rolvane

#endif
