// Pictures of the handheld question, the completion dialog and the install
// library's choice of a handheld user, for a look by eye (run under a
// display or xvfb-run; not a test):
// setupsupport_screenshots <folder>.
#include "completion_texts.h"
#include "handheld_installer.h"
#include "dialog_script.h"
#include "screenshot_file.h"
#include "win_install_complete.h"
#include "win_prompt_handheld.h"

#include <handheld_sync/install_palm_user.h>
#include <handheld_sync/sync_folder.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace rolvane;

namespace {

QString gFolder;

void Save(QWidget& widget, const char* name) { rolvane::testing::SaveScreenshot(widget, gFolder, name); }

template <typename Dialog>
void ShowAndSave(Dialog& dialog, const char* name) {
  dialog.show();
  QTest::qWait(300);
  Save(dialog, name);
  dialog.resize(dialog.size() * 1.4);
  QTest::qWait(200);
  Save(dialog, (std::string(name) + "_large").c_str());
  dialog.hide();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  gFolder = rolvane::testing::ScreenshotFolder(argc, argv);
  haskfen::WinPromptHandheld prompt;
  ShowAndSave(prompt, "handheld_question");
  for (const char* which : {"/palmexit", "/winexit", "/tossbookexit"}) {
    installer::WinInstallComplete done(*installer::CompletionTextFor(which));
    ShowAndSave(done, which + 1);
  }

  // The install library's choice, over a sync folder with two users of one
  // name and a damaged line.
  namespace fs = std::filesystem;
  const fs::path work = fs::temp_directory_path() / "rolvane_setupsupport_screenshots";
  fs::remove_all(work);
  fs::create_directories(work / "sync");
  fs::create_directories(work / "programs");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString((work / "config").string()));
  if (std::string error; !handheld::SetSyncRoot(work / "sync", error)) std::fprintf(stderr, "%s\n", error.c_str());
  std::ofstream(work / "sync" / handheld::kSyncUsersFileName)
      << "bob\tBob\nalice\tAlice Smith\ncarol without a tab\nbob_travel\tBob\n";
  std::ofstream(work / "programs" / "Tossbook.prc") << "program";
  if (void* library = dlopen(OSTRELL_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {
    const auto install = reinterpret_cast<handheld::InstallPalmUserEntry>(dlsym(library, handheld::kInstallEntryName));
    rolvane::testing::WhenShown<QDialog>([](QDialog& choice) {
      QTest::qWait(300);
      Save(choice, "install_user_choice");
      choice.reject();
    });
    int32_t flags = 0;
    if (install) install(nullptr, &flags, (work / "programs").c_str());
  } else {
    std::fprintf(stderr, "%s\n", dlerror());
  }
  // The installer itself, its user choice cancelled: no handheld selected.
  std::filesystem::current_path(work / "programs");
  rolvane::testing::WhenShown<QDialog>([](QDialog& choice) {
    QTest::qWait(300);
    choice.reject();
    rolvane::testing::WhenShown<QMessageBox>([](QMessageBox& box) {
      QTest::qWait(300);
      Save(box, "installer_handheld_not_selected");
      box.accept();
    });
  });
  installer::RunHandheldInstaller({QStringLiteral("/palmexit")}, OSTRELL_LIBRARY);
  std::filesystem::current_path(work.parent_path());

  fs::remove_all(work);
  return 0;
}
