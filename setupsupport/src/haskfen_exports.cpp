// The four exports of Haskfen over the launch and question helpers.
#include <haskfen/haskfen.h>

#include "program_launch.h"
#include "win_prompt_handheld.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace rolvane::haskfen;

namespace {

// Whether a question window can be shown: a widget application runs, or one
// can be made (Qt needs a display or a chosen platform).
bool CanShowWindows() {
  if (QCoreApplication::instance()) return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
  return std::getenv("QT_QPA_PLATFORM") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

extern "C" {

int32_t OpenWebPage(void*, int32_t*, const char* address) {
  if (address && *address) LaunchAssociated(address, {});
  return 0;
}

int32_t RunFile(void*, int32_t*, const char* path) {
  if (!path || !*path) return 0;
  if (FileTypeOf(path).empty()) {
    std::fprintf(stderr, "haskfen: %s has no file type to open it by\n", path);
    return 0;
  }
  // The document's program starts in the document's folder; the name is
  // made absolute first, so it still names the document from there.
  const std::string document = AbsoluteName(path);
  LaunchAssociated(document, FolderOf(document));
  return 0;
}

int32_t RunProgram(void*, int32_t* wait, const char* commandLine) {
  ChildStart start;
  if (commandLine && ProgramStartOf(commandLine, wait == nullptr || *wait != 0, start)) StartChild(start);
  return 0;
}

int32_t PromptHandheld(void) {
  if (!CanShowWindows()) {
    std::fprintf(stderr, "haskfen: the handheld question cannot be shown without a display\n");
    return 1;
  }
  // A setup program without Qt gets an application for the question's time.
  std::unique_ptr<QApplication> own;
  static int argc = 1;
  static char name[] = "haskfen";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) own = std::make_unique<QApplication>(argc, argv);
  return AskHandheldQuestion() != 0 ? 1 : 0;
}

}  // extern "C"
