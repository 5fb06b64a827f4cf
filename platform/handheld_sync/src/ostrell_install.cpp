// Our stand-in for the handheld desktop's install library: the user picks a
// handheld user of the sync folder, and the handheld programs of the given
// folder are copied into that user's Install folder, where the next sync
// takes them to the device.
#include "handheld_sync/install_palm_user.h"
#include "handheld_sync/sync_folder.h"
#include "install_user_choice.h"

#include <QApplication>
#include <QMessageBox>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;
using namespace rolvane::handheld;

namespace {

const char* const kTitle = "Install Handheld Programs";

int32_t Failed(const std::string& why) {
  QMessageBox::critical(nullptr, QString::fromLatin1(kTitle), QString::fromStdString(why));
  return kInstallFailed;
}

bool IsHandheldProgram(const fs::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".prc" || extension == ".pdb" || extension == ".pqa";
}

bool IsInside(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// Copies source to a new file beside destination and renames it over
// destination: a destination that is a link is replaced, never followed.
// Empty, or why the copy failed.
std::string CopyInPlace(const fs::path& source, const fs::path& destination) {
  std::string temporary = destination.string() + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return std::strerror(errno);
  close(descriptor);
  std::error_code code;
  if (fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, code)) {
    fs::rename(temporary, destination, code);
  }
  if (!code) return {};
  fs::remove(temporary);
  return code.message();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int32_t InstallPalmUser(void* owner, int32_t* flags,
                                                                         const char* folder) {
  (void)owner;
  (void)flags;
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
  for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
    if (it->is_regular_file(code) && IsHandheldProgram(it->path())) programs.push_back(it->path());
  }
  if (code) return Failed("The folder " + std::string(folder) + " could not be read: " + code.message());
  if (programs.empty()) return Failed("There are no handheld programs (.prc, .pdb, .pqa) in " + std::string(folder) + ".");

  const std::string skipped = sync.skippedLines.empty() ? std::string() : SkippedSyncLinesText(sync.skippedLines);
  const int index = InstallUserChoice(users, skipped).Choose();
  if (index < 0 || static_cast<std::size_t>(index) >= users.size()) return kInstallNoHandheld;

  const fs::path target = SyncUserFolder(root, users[static_cast<std::size_t>(index)]) / kInstallFolderName;
  // A link in the sync folder may lead anywhere: make and write folders only
  // where the real folder lies inside the sync folder, checked before the
  // folder is made and again once it is there.
  std::error_code rootCode;
  const fs::path realRoot = fs::canonical(root, rootCode);
  const auto outside = [&] {
    return Failed("The install folder " + target.string() + " lies outside the handheld-sync folder " +
                  root.string() + ".");
  };
  const fs::path plannedTarget = fs::weakly_canonical(target, code);
  if (code || rootCode || !IsInside(plannedTarget, realRoot)) return outside();
  fs::create_directories(target, code);
  if (code) return Failed("The install folder " + target.string() + " could not be made: " + code.message());
  const fs::path realTarget = fs::canonical(target, code);
  if (code || !IsInside(realTarget, realRoot)) return outside();
  for (const fs::path& program : programs) {
    const std::string why = CopyInPlace(program, realTarget / program.filename());
    if (!why.empty()) {
      return Failed("The program " + program.filename().string() + " could not be copied to " + target.string() +
                    ": " + why);
    }
  }
  return kInstallQueued;
}
