// Pictures of the handheld question and the completion dialog for a look by
// eye (run under a display or xvfb-run; not a test):
// setupsupport_screenshots <folder>.
#include "completion_texts.h"
#include "screenshot_file.h"
#include "win_install_complete.h"
#include "win_prompt_handheld.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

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
  for (const char* which : {"/palmexit", "/tossbookexit"}) {
    installer::WinInstallComplete done(*installer::CompletionTextFor(which));
    ShowAndSave(done, which + 1);
  }
  return 0;
}
