// ApplicationClass: the one application object. It creates the main window,
// runs the message loop, destroys the main window and hands back the
// process exit code: 1 for an interactive session, the autorun paths' code
// when they ran, -1 when the main window could not be created.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QApplication;

namespace rolvane {

class MainWindowCommands;
class WinStart;

// Plugs the windows of the setup editors, wizards and analysis tools into
// the main window's commands.
using ToolWindowsInstaller = std::function<void(MainWindowCommands&)>;

class ApplicationClass {
 public:
  // commandLineText: the program's arguments joined by blanks, taken before
  // Qt removes the arguments it understands.
  ApplicationClass(int& argc, char** argv, std::string commandLineText,
                   ToolWindowsInstaller installToolWindows = {});
  ~ApplicationClass();

  // Start, run, end; answers the process exit code.
  int Run();

  int ExitCode() const { return exitCode_; }
  void SetExitCode(int code) { exitCode_ = code; }
  static ApplicationClass* Instance();

 private:
  bool OnStart();  // false: the start failed, the exit code is -1
  void OnRun();
  void OnEnd();

  std::unique_ptr<QApplication> qtApplication_;
  std::unique_ptr<WinStart> mainWindow_;
  std::string commandLineText_;
  ToolWindowsInstaller installToolWindows_;
  bool keepOpen_ = false;
  int exitCode_ = 1;
};

}  // namespace rolvane
