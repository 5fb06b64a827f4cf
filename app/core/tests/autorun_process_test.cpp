// The built program run as a user's script would run it: no display, the
// settings on the command line, autorun.
#include "no_betting_systems_settings.h"
#include "test_program_folder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using rolvane::testing::kNoBettingSystems;
using rolvane::testing::TestProgramFolder;

namespace {

struct ProgramRun {
  int exitCode = -100;
  QString out;
  QString err;
};

// Runs the real program in the test's current folder with no display.
ProgramRun RunRolvane(const TestProgramFolder& folder, const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  environment.insert("XDG_DATA_HOME", QString::fromStdString(folder.UserDataFolder().string()));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(folder.CurrentFolder().string()));
  process.start(QStringLiteral(ROLVANE_PROGRAM), arguments);
  ProgramRun run;
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -200;
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

QString ReportPathFrom(const QString& out) {
  const QString prefix = QStringLiteral("Report written to: ");
  const qsizetype at = out.indexOf(prefix);
  if (at < 0) return {};
  return out.mid(at + prefix.size()).section(QLatin1Char('\n'), 0, 0);
}

TEST(AutorunProgram, ShippedSettingsWriteTheReportAndExitWithOne) {
  TestProgramFolder folder;
  const std::string shipped = (folder.Root() / "resources" / "startup.dat").string();
  const ProgramRun run =
      RunRolvane(folder, {QString::fromStdString("load_file: " + shipped), "#num_rounds: 20000", "#autorun:"});
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  const QString report = ReportPathFrom(run.out);
  ASSERT_FALSE(report.isEmpty()) << run.out.toStdString();
  EXPECT_TRUE(fs::path(report.toStdString()).parent_path().parent_path() == folder.UserDataFolder());
  EXPECT_TRUE(fs::file_size(report.toStdString()) > 0);
  // The program made its default file in the current folder on the way.
  EXPECT_TRUE(fs::exists(folder.CurrentFolder() / "Rolvane.dat"));
}

TEST(AutorunProgram, RunThatEndsWithErrorsExitsWithZero) {
  TestProgramFolder folder;
  const fs::path settings = folder.WriteFile("broken.rvs", kNoBettingSystems);
  const ProgramRun run = RunRolvane(folder, {QString::fromStdString("load_file: " + settings.string() + "#autorun:")});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}

TEST(AutorunProgram, UnreadableCommandLineIsReportedOnStandardError) {
  TestProgramFolder folder;
  const ProgramRun run = RunRolvane(folder, {"no_such_setting: 1#autorun:"});
  EXPECT_EQ(run.exitCode, 0) << "nothing ran, which is no success";
  EXPECT_TRUE(run.err.contains("Command line options failed to load")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("unrecognized tag name")) << run.err.toStdString();
  EXPECT_FALSE(run.out.contains("Report written to:"));
}

}  // namespace
