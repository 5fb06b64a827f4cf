/*
 * Each test builds a throwaway program folder in the system's temp directory, links chosen
 * libraries into its BetModules folder and points a loader at it. The tests compare two numbers:
 * LoadFrom returns how many module files were found, while Count() and Table() cover the accepted
 * ones alone. Whether a library is really in the process is asked of the dynamic linker, not of
 * the loader. A test that loads declares its folder before its loader, so the loader is destroyed
 * first and the folder outlives the libraries loaded from it.
 */
#include "modules/bet_module_loader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A temporary program folder laid out like the build tree: BetModules/ with
// the chosen libraries, and lib/ with the engine the modules link against.
class ProgramFolder {
 public:
  // The test's name keeps the folders of different tests apart, the process id those of test
  // programs running side by side.
  explicit ProgramFolder(const std::string& name)
      : root_(fs::temp_directory_path() / ("rolvane_loader_" + name + "_" + std::to_string(::getpid()))) {
    // Clears what a run that ended early under the same process id left behind; an old "lib" link
    // would make the creation below throw.
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::create_directory_symlink(ROLVANE_ENGINE_LIB_DIR, root_ / "lib");
  }
  // remove_all deletes the links themselves and does not follow them, so the built libraries and
  // the engine's folder survive.
  ~ProgramFolder() { fs::remove_all(root_); }

  // The link keeps the library's own file name, which decides its place in the sorted load order.
  // Adding one library twice throws, as the link is already there.
  void AddModule(const fs::path& library) {
    fs::create_directories(root_ / "BetModules");
    fs::create_symlink(library, ModulePath(library));
  }
  fs::path ModulePath(const fs::path& library) const { return root_ / "BetModules" / library.filename(); }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

// Asks without changing the answer: with RTLD_NOLOAD, dlopen gives a handle only for a library
// that is already in the process. Keeping that handle would hold the library loaded and spoil
// later checks.
bool IsLoaded(const fs::path& library) {
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return false;
  dlclose(handle);  // drops the reference RTLD_NOLOAD took
  return true;
}

// Checks the whole record, so one that was filled only in part shows up. The casts bring entries
// of different function types into one list; its order gives the index a failure prints, for
// example "entry 7" for Sets.
void ExpectFlatModule(const BetModule& module) {
  EXPECT_STREQ(module.name, "Flat Betting Module");
  EXPECT_EQ(module.flag, 1);
  const std::vector<const void*> entries = {
      reinterpret_cast<const void*>(module.InstNew),     reinterpret_cast<const void*>(module.InstEdit),
      reinterpret_cast<const void*>(module.InstSave),    reinterpret_cast<const void*>(module.InstLoad),
      reinterpret_cast<const void*>(module.InstDel),     reinterpret_cast<const void*>(module.InstBet),
      reinterpret_cast<const void*>(module.Info),        reinterpret_cast<const void*>(module.Sets),
      reinterpret_cast<const void*>(module.InstReport),  reinterpret_cast<const void*>(module.StartSim),
      reinterpret_cast<const void*>(module.EndSim),      reinterpret_cast<const void*>(module.StartWalkup),
      reinterpret_cast<const void*>(module.EndWalkup),   reinterpret_cast<const void*>(module.BetResolved),
      reinterpret_cast<const void*>(module.SetHostServices)};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // EXPECT rather than ASSERT, so that one run reports every missing entry.
    EXPECT_NE(entries[i], nullptr) << "entry " << i;
  }
}

TEST(BetModuleLoaderTest, FindsAndBindsTheFlatModule) {
  ProgramFolder folder("flat_only");
  folder.AddModule(ROLVANE_PONDREL_PATH);

  rolvane::BetModuleLibraries libraries;
  EXPECT_EQ(libraries.LoadFrom(folder.root()), 1u);
  // Must stop the test on failure: the next line reads record 0, and Table() can be null when
  // there are no records.
  ASSERT_EQ(libraries.Count(), 1);
  ExpectFlatModule(libraries.Table()[0]);
  EXPECT_TRUE(IsLoaded(folder.ModulePath(ROLVANE_PONDREL_PATH)));

  // The bound entries work: a new system's description is the module's.
  char text[1000];
  // The returned length leaves out the terminating zero, as the comparison with strlen shows.
  const int32_t length = libraries.Table()[0].Info(text, sizeof text);
  EXPECT_EQ(length, static_cast<int32_t>(std::strlen(text)));
  // rfind from position 0 can match at the very start alone, which makes this a "starts with"
  // test.
  EXPECT_EQ(std::string(text).rfind("This is basic betting module", 0), 0u);
}

TEST(BetModuleLoaderTest, RejectedLibrariesAreUnloadedAndTakeNoRecord) {
  ProgramFolder folder("mixed");
  // Sorted order: no_init_module, pondrel, refusing_module. The flat module
  // must take the record the first library was tried in.
  folder.AddModule(ROLVANE_NO_INIT_MODULE_PATH);
  folder.AddModule(ROLVANE_PONDREL_PATH);
  folder.AddModule(ROLVANE_REFUSING_MODULE_PATH);

  rolvane::BetModuleLibraries libraries;
  // Rejected files are counted too: three found, one accepted.
  EXPECT_EQ(libraries.LoadFrom(folder.root()), 3u);
  ASSERT_EQ(libraries.Count(), 1);
  ExpectFlatModule(libraries.Table()[0]);
  // Asked while the loader still lives, so it is the rejection that must have unloaded the
  // library, not the loader's destructor.
  EXPECT_FALSE(IsLoaded(folder.ModulePath(ROLVANE_NO_INIT_MODULE_PATH)));
  EXPECT_FALSE(IsLoaded(folder.ModulePath(ROLVANE_REFUSING_MODULE_PATH)));
  EXPECT_TRUE(IsLoaded(folder.ModulePath(ROLVANE_PONDREL_PATH)));
}

TEST(BetModuleLoaderTest, OnlyRejectedLibrariesLeaveAnEmptyTable) {
  ProgramFolder folder("rejected_only");
  folder.AddModule(ROLVANE_NO_INIT_MODULE_PATH);
  folder.AddModule(ROLVANE_REFUSING_MODULE_PATH);

  rolvane::BetModuleLibraries libraries;
  // A result above 0 does not mean that a module is usable; that is for Count() to say.
  EXPECT_EQ(libraries.LoadFrom(folder.root()), 2u);
  EXPECT_EQ(libraries.Count(), 0);
  EXPECT_FALSE(IsLoaded(folder.ModulePath(ROLVANE_NO_INIT_MODULE_PATH)));
  EXPECT_FALSE(IsLoaded(folder.ModulePath(ROLVANE_REFUSING_MODULE_PATH)));
}

// A missing folder and an empty one both give 0 rather than an exception, and the same loader can
// be asked again after finding nothing.
TEST(BetModuleLoaderTest, NoModuleFilesFound) {
  ProgramFolder folder("empty");
  rolvane::BetModuleLibraries libraries;
  EXPECT_EQ(libraries.LoadFrom(folder.root()), 0u) << "without a BetModules folder";
  fs::create_directories(folder.root() / "BetModules");
  EXPECT_EQ(libraries.LoadFrom(folder.root()), 0u) << "with an empty BetModules folder";
  EXPECT_EQ(libraries.Count(), 0);
}

TEST(BetModuleLoaderTest, OnlySharedObjectsAreModuleFiles) {
  ProgramFolder folder("other_files");
  folder.AddModule(ROLVANE_PONDREL_PATH);
  // Has the right ending but is a directory, so the name alone must not decide. The link below is
  // the opposite case: a real library whose last extension is ".bak".
  fs::create_directories(folder.root() / "BetModules" / "folder.so");
  fs::create_symlink(ROLVANE_PONDREL_PATH, folder.root() / "BetModules" / "pondrel.so.bak");

  const std::vector<fs::path> files = rolvane::FindBetModuleFiles(folder.root());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename(), "pondrel.so");
}

TEST(BetModuleLoaderTest, UnloadAllReleasesTheLibraries) {
  ProgramFolder folder("unload");
  folder.AddModule(ROLVANE_PONDREL_PATH);
  rolvane::BetModuleLibraries libraries;
  ASSERT_EQ(libraries.LoadFrom(folder.root()), 1u);
  ASSERT_EQ(libraries.Count(), 1);

  // Records read from Table() before this call must not be used after it, since their entries
  // point into the unloaded library.
  libraries.UnloadAll();
  EXPECT_EQ(libraries.Count(), 0);
  EXPECT_EQ(libraries.Table(), nullptr);
  EXPECT_FALSE(IsLoaded(folder.ModulePath(ROLVANE_PONDREL_PATH)));
}

// The host's services reach every module it accepts, once, right after the
// module's init; a loader without services hands none.
std::vector<std::string> editorCalls;

// A plain function, because the services table holds plain function pointers that cannot carry a
// captured vector; hence the shared list. The path is copied into a string, so it need only last
// for the call.
int32_t RecordEditorCall(const char* path) {
  editorCalls.emplace_back(path);
  return 1;
}

TEST(BetModuleLoaderTest, HandsTheHostServicesToTheModulesItAccepts) {
  ProgramFolder folder("services");
  folder.AddModule(ROLVANE_SERVICES_MODULE_PATH);
  folder.AddModule(ROLVANE_REFUSING_MODULE_PATH);
  RVHostServices services{};
  services.size = sizeof services;
  services.OpenTextEditor = RecordEditorCall;

  editorCalls.clear();
  {
    // The inner scope ends this loader before the second one loads the same library.
    rolvane::BetModuleLibraries withoutServices;
    ASSERT_EQ(withoutServices.LoadFrom(folder.root()), 2u);
    ASSERT_EQ(withoutServices.Count(), 1);
  }
  EXPECT_TRUE(editorCalls.empty());

  rolvane::BetModuleLibraries libraries;
  // Must come before LoadFrom, which hands the services over while it loads.
  libraries.SetHostServices(&services);
  ASSERT_EQ(libraries.LoadFrom(folder.root()), 2u);
  ASSERT_EQ(libraries.Count(), 1);
  EXPECT_STREQ(libraries.Table()[0].name, "Services Module");
  // Comparing the whole list checks the text and also that the call came exactly once.
  EXPECT_EQ(editorCalls, std::vector<std::string>{"services module"});
}

}  // namespace
