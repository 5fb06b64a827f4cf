/*
 * Loads the install library at run time, calls its entry with the current folder and turns the
 * answer into a message box or the closing dialog. Failures before that call are told on standard
 * error only; a failed or cancelled installation gets a box as well.
 */
#include "handheld_installer.h"

#include "completion_texts.h"
#include "win_install_complete.h"

#include <handheld_sync/install_palm_user.h>

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace rolvane::installer {

namespace {

// The line is passed as an argument, not as the format, so a percent sign in a loader message is
// printed as it is.
void Say(const char* line) { std::fprintf(stderr, "handheld-installer: %s\n", line); }

// exec waits until the user closes the box. The title and text have to be Latin-1.
void ShowBox(QMessageBox::Icon icon, const char* title, const char* text, QWidget* owner) {
  QMessageBox box(icon, QString::fromLatin1(title), ForDisplay(QString::fromLatin1(text)), QMessageBox::Ok, owner);
  box.exec();
}

}  // namespace

int RunHandheldInstaller(const QStringList& arguments, const char* libraryFile) {
  // The library stays loaded: the programs it may have started use it.
  void* library = dlopen(libraryFile, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const std::string line = std::string("the install library could not be loaded: ") + dlerror();
    Say(line.c_str());
    return 0;
  }
  auto install = reinterpret_cast<handheld::InstallPalmUserEntry>(dlsym(library, handheld::kInstallEntryName));
  if (!install) {
    const std::string line = std::string("the install library has no entry ") + handheld::kInstallEntryName;
    Say(line.c_str());
    return 0;
  }
  // With an error code current_path reports failure without throwing, so the answer stays 0.
  std::error_code code;
  const std::string folder = std::filesystem::current_path(code).string();
  if (code) {
    Say("the current folder could not be read");
    return 0;
  }
  // With no focused widget both the library and the boxes go without an owner.
  QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr;
  int32_t flags = 0;
  void* owner = focus ? reinterpret_cast<void*>(focus->winId()) : nullptr;
  const int32_t result = install(owner, &flags, folder.c_str());

  // The result is judged before the switch, so a completion text appears only after the programs
  // were queued. Without a switch the Hotsync reminder is shown; an unknown one shows nothing.
  if (result == handheld::kInstallNoHandheld) {
    Say("no handheld user was selected");
    ShowBox(QMessageBox::Warning, kNoHandheldTitle, kNoHandheldText, focus);
  } else if (result != handheld::kInstallQueued) {
    const std::string line = "the installation failed (install library answered " + std::to_string(result) + ")";
    Say(line.c_str());
    ShowBox(QMessageBox::Critical, kFailedTitle, kFailedText, focus);
  } else if (arguments.isEmpty()) {
    ShowBox(QMessageBox::Information, kHotsyncTitle, kHotsyncText, focus);
  } else if (const std::optional<QString> text = CompletionTextFor(arguments.front())) {
    WinInstallComplete dialog(*text, focus);
    dialog.exec();
  }
  return 0;
}

}  // namespace rolvane::installer
