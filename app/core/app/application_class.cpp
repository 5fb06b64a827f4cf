/*
 * Carries the program from start to exit code. Run creates the main window, plugs in the commands
 * and hands over the command line; it enters the event loop only if the start-up result asks to
 * stay open, then destroys the window. The exit code lives in exitCode_, which start-up or
 * SetExitCode may change.
 */
#include "app/application_class.h"

#include "mainwindow/main_window_commands.h"
#include "mainwindow/win_start.h"
#include "shell/message_box.h"

#include <modules/program_folder.h>

#include <QApplication>

#include <clocale>
#include <cstdio>
#include <exception>
#include <new>

namespace rolvane {

namespace {

// Set by Run, not by the constructor, so Instance answers null until then.
ApplicationClass* gApplication = nullptr;

constexpr int kMainWindowFailed = -1;
// The failure code of the autorun paths: nothing was run.
constexpr int kExitWithoutDisplay = 0;

}  // namespace

ApplicationClass* ApplicationClass::Instance() { return gApplication; }

ApplicationClass::ApplicationClass(int& argc, char** argv, std::string commandLineText,
                                   ToolWindowsInstaller installToolWindows)
    : qtApplication_(std::make_unique<QApplication>(argc, argv)),
      commandLineText_(std::move(commandLineText)),
      installToolWindows_(std::move(installToolWindows)) {
  QApplication::setApplicationName(QStringLiteral("Rolvane"));
  // Qt set the user's locale; settings and reports read and write numbers
  // the same way everywhere.
  std::setlocale(LC_NUMERIC, "C");
}

ApplicationClass::~ApplicationClass() {
  // The window goes while Instance still answers this object and the QApplication still exists,
  // which widgets need.
  mainWindow_.reset();
  if (gApplication == this) gApplication = nullptr;
}

int ApplicationClass::Run() {
  gApplication = this;
  exitCode_ = 1;
  if (!OnStart()) return kMainWindowFailed;
  OnRun();
  // Copied before OnEnd, so nothing done while the window is destroyed can alter the result.
  const int exitCode = exitCode_;
  OnEnd();
  return exitCode;
}

bool ApplicationClass::OnStart() {
  try {
    mainWindow_ = std::make_unique<WinStart>();
    MainWindowCommands& commands = InstallMainWindowCommands(*mainWindow_);
    // Tool windows are plugged in before StartUp receives the command line.
    if (installToolWindows_) installToolWindows_(commands);
    const WinStart::StartUpResult started = mainWindow_->StartUp(commandLineText_, CurrentExecutablePath());
    // Without a code from StartUp the 1 set in Run stands.
    if (started.exitCode) exitCode_ = *started.exitCode;
    keepOpen_ = started.keepOpen;
    return true;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The main window could not be created: %s\n", error.what());
  }
  mainWindow_.reset();
  return false;
}

void ApplicationClass::OnRun() {
  if (!keepOpen_) return;
  if (RunsWithoutDisplay()) {
    // Nobody could use the window: waiting for it to close would never end.
    ShowMessage(mainWindow_.get(), MessageIcon::Error, QStringLiteral("No display"),
                QStringLiteral("Rolvane needs a display to show its windows. Without one, give autorun: or "
                               "autorun_ror: on the command line to run unattended."));
    exitCode_ = kExitWithoutDisplay;
    return;
  }
  mainWindow_->show();
  // The loop's own return value is not used; Run answers exitCode_.
  QApplication::exec();
}

void ApplicationClass::OnEnd() { mainWindow_.reset(); }

}  // namespace rolvane
