// Where the program's own files live.
#ifndef ROLVANE_MODULES_PROGRAM_FOLDER_H
#define ROLVANE_MODULES_PROGRAM_FOLDER_H

#include <filesystem>

namespace rolvane {

// Name of the folder, inside the program folder, that holds the betting modules.
inline constexpr const char* kBetModulesFolderName = "BetModules";

// Path of the running executable; empty when the system cannot tell.
std::filesystem::path CurrentExecutablePath();

// The program folder: the executable's folder, or its parent when the
// executable's folder has no BetModules folder (an installed layout keeps the
// executable in bin/ next to BetModules/).
std::filesystem::path ProgramFolderFor(const std::filesystem::path& executablePath);

}  // namespace rolvane

#endif
