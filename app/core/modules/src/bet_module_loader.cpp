#include "modules/bet_module_loader.h"

#include "modules/program_folder.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <system_error>

namespace rolvane {

namespace {

constexpr const char* kModuleExtension = ".so";

// A module's init function, bound by name from a loaded library.
BetSystemInitFn FindInitFunction(void* library) {
  // dlsym gives an object pointer; POSIX guarantees it converts to a function pointer.
  return reinterpret_cast<BetSystemInitFn>(dlsym(library, RV_BET_SYSTEM_INIT_NAME));
}

}  // namespace

std::vector<std::filesystem::path> FindBetModuleFiles(const std::filesystem::path& programFolder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  std::filesystem::directory_iterator folder(programFolder / kBetModulesFolderName, error);
  if (error) return files;
  for (const auto& entry : folder) {
    if (entry.path().extension() == kModuleExtension && entry.is_regular_file(error)) {
      files.push_back(entry.path());
    }
  }
  // A fixed order, so the same folder always gives the same table.
  std::sort(files.begin(), files.end());
  return files;
}

BetModuleLibraries::~BetModuleLibraries() { UnloadAll(); }

std::size_t BetModuleLibraries::LoadFrom(const std::filesystem::path& programFolder) {
  UnloadAll();
  const std::vector<std::filesystem::path> files = FindBetModuleFiles(programFolder);
  if (files.empty()) return 0;
  // Room for every file found; the table never grows afterwards.
  table_ = std::make_unique<BetModule[]>(files.size());
  capacity_ = files.size();
  handles_.reserve(files.size());
  for (const auto& file : files) {
    LoadOne(file);
  }
  return files.size();
}

bool BetModuleLibraries::LoadOne(const std::filesystem::path& libraryPath) {
  if (handles_.size() >= capacity_) return false;
  void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return false;

  BetModule& record = table_[handles_.size()];
  // A zeroed record: a module without BetResolved leaves it null.
  record = BetModule{};
  BetSystemInitFn init = FindInitFunction(library);
  if (init != nullptr && init(RV_INTERFACE_VERSION, &record) == RV_BET_MODULE_ACCEPTED) {
    handles_.push_back(library);
    if (hostServices_ != nullptr && record.SetHostServices != nullptr) record.SetHostServices(hostServices_);
    return true;
  }
  // Rejected: the record is reused for the next library.
  record = BetModule{};
  dlclose(library);
  return false;
}

void BetModuleLibraries::UnloadAll() {
  while (!handles_.empty()) {
    dlclose(handles_.back());
    handles_.pop_back();
  }
  table_.reset();
  capacity_ = 0;
}

}  // namespace rolvane
