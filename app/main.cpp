#include "app/application_class.h"
#include "app/display_platform.h"
#include "app/qt_pool_threads.h"
#include "tool_windows.h"

#include <settings/command_line.h>

int main(int argc, char** argv) {
  // Qt removes the arguments it knows; the settings items are read from all.
  std::string commandLineText = CommandLineText(argc, argv);
  rolvane::UseOffscreenPlatformWithoutDisplay();
  rolvane::QuietQtNoticesWithoutDisplay();
  rolvane::ApplicationClass application(argc, argv, std::move(commandLineText), rolvane::InstallToolWindows);
  const int threadsBeforeWindows = rolvane::CountProcessThreads();
  const int exitCode = application.Run();
  rolvane::LetQtPoolThreadsEnd(threadsBeforeWindows);
  return exitCode;
}
