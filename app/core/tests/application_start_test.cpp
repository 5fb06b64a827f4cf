// The application object on its own, with a QApplication of its own: what
// the program answers when its main window cannot be made.
#include "app/application_class.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(ApplicationStart, AMainWindowThatCannotBeCreatedEndsTheProgramWithMinusOne) {
  int argc = 1;
  char name[] = "rolvane";
  char* argv[] = {name, nullptr};
  rolvane::ApplicationClass application(argc, argv, "",
                                        [](rolvane::MainWindowCommands&) { throw std::runtime_error("no tools"); });
  ::testing::internal::CaptureStderr();
  const int exitCode = application.Run();
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(exitCode, -1);
  EXPECT_NE(told.find("The main window could not be created: no tools\n"), std::string::npos) << told;
}

}  // namespace
