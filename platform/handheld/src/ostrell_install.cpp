// Our stand-in for the handheld desktop's install library: the user picks a
// handheld user of the sync folder, and the handheld programs of the given
// folder are copied into that user's Install folder, where the next sync
// takes them to the device.
#include "handheld/install_palm_user.h"
#include "handheld/sync_folder.h"
#include "install_user_choice.h"

#include <QApplication>
#include <QMessageBox>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;
using namespace rolvane::handheld;

namespace {

const char* const kTitle = "Install Handheld Programs";

// Shows the reason and returns the failure code, so a caller can report and leave in one
// statement. The message box needs a QApplication, so InstallPalmUser checks for one before its
// first call.
int32_t Failed(const std::string& why) {
  QMessageBox::critical(nullptr, QString::fromLatin1(kTitle), QString::fromStdString(why));
  return kInstallFailed;
}

// Goes by the extension alone, in any letter case: "GAME.PRC" counts. The lambda takes unsigned
// char because std::tolower is undefined for negative char values.
bool IsHandheldProgram(const fs::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".prc" || extension == ".pdb" || extension == ".pqa";
}

}  // namespace

// C linkage and default visibility keep the entry findable by its plain name at run time.
// Everything that can fail without the user's choice is checked before the choice is shown, and
// nothing is written until a user is picked.
extern "C" __attribute__((visibility("default"))) int32_t InstallPalmUser(void* owner, int32_t* flags,
                                                                         const char* folder) {
  (void)owner;
  (void)flags;
  // The cast gives null both without an application object and with one that has no GUI; a message
  // box is impossible then, so the reason goes to stderr.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "ostrell: the handheld user cannot be chosen without a window\n");
    return kInstallFailed;
  }
  if (!folder || !*folder) return Failed("No folder of handheld programs was given.");

  const SyncFolderState sync = ReadSyncFolder();
  if (!sync.problem.empty()) return Failed(sync.problem);
  const fs::path& root = sync.root;
  const std::vector<SyncUser>& users = sync.users;

  std::vector<fs::path> programs;
  std::error_code code;
  // Looks at the folder's direct entries only. If the folder cannot be opened, code is set and the
  // loop does not run; the check after it reports the reason.
  for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
    if (it->is_regular_file(code) && IsHandheldProgram(it->path())) programs.push_back(it->path());
  }
  if (code) return Failed("The folder " + std::string(folder) + " could not be read: " + code.message());
  if (programs.empty()) return Failed("There are no handheld programs (.prc, .pdb, .pqa) in " + std::string(folder) + ".");

  const std::string skipped = sync.skippedLines.empty() ? std::string() : SkippedSyncLinesText(sync.skippedLines);
  const int index = InstallUserChoice(users, skipped).Choose();
  // An index outside the list counts as no handheld selected, which is not a failure and shows no
  // message.
  if (index < 0 || static_cast<std::size_t>(index) >= users.size()) return kInstallNoHandheld;

  const fs::path target = SyncUserFolder(root, users[static_cast<std::size_t>(index)]) / kInstallFolderName;
  fs::create_directories(target, code);
  // An Install folder that already exists is no error, so code is tested and not the returned
  // bool.
  if (code) return Failed("The install folder " + target.string() + " could not be made: " + code.message());
  for (const fs::path& program : programs) {
    // A program of the same name already waiting there is replaced. The first failure ends the
    // run, and programs copied before it stay in the folder.
    if (!fs::copy_file(program, target / program.filename(), fs::copy_options::overwrite_existing, code)) {
      return Failed("The program " + program.filename().string() + " could not be copied to " + target.string() +
                    ": " + code.message());
    }
  }
  return kInstallQueued;
}
