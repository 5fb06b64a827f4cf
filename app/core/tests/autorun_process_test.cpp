// The built program run as a user's script would run it: no display, the
// settings on the command line, autorun.
#include "no_betting_systems_settings.h"
#include "script_system_settings.h"
#include "test_program_folder.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <vector>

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

// How the program meets a closed terminal: as a program started from it, or
// as one started with nohup.
enum class HangUp { kDelivered, kIgnored };

// Starts the real program in the test's current folder with no display.
void StartRolvane(QProcess& process, const TestProgramFolder& folder, const QStringList& arguments,
                  HangUp hangUp = HangUp::kDelivered) {
  // Whatever the test itself inherited, the program gets the hang-up the case
  // asks for (a disposition that exec keeps).
  process.setChildProcessModifier([hangUp] { ::signal(SIGHUP, hangUp == HangUp::kIgnored ? SIG_IGN : SIG_DFL); });
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  environment.insert("XDG_DATA_HOME", QString::fromStdString(folder.UserDataFolder().string()));
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(folder.CurrentFolder().string()));
  process.start(QStringLiteral(ROLVANE_PROGRAM), arguments);
}

ProgramRun Finish(QProcess& process, int waitMs = 120000) {
  ProgramRun run;
  if (!process.waitForFinished(waitMs)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -200;
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

ProgramRun RunRolvane(const TestProgramFolder& folder, const QStringList& arguments) {
  QProcess process;
  StartRolvane(process, folder, arguments);
  return Finish(process);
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
  // A batch run makes no default file of its own, in the working folder or
  // elsewhere.
  EXPECT_FALSE(fs::exists(folder.CurrentFolder() / "Rolvane.dat"));
  // Standard error holds the result for the user and nothing of Qt's.
  EXPECT_EQ(run.err.toStdString(),
            "The simulation finished without errors or warnings.\nReport: " + report.toStdString() + "\n");
}

// Warnings are no errors: the run counts as done, and they are told.
TEST(AutorunProgram, RunThatEndsWithWarningsExitsWithOneAndTellsThem) {
  TestProgramFolder folder;
  std::string settings = rolvane::testing::ReadWholeFile(folder.Root() / "resources" / "startup.dat");
  settings = std::regex_replace(settings, std::regex("table_max: -1"), "table_max: 100");
  settings = std::regex_replace(settings, std::regex("bet_amount: -1"), "bet_amount: 500");
  const fs::path file = folder.WriteFile("clamped.rvs", settings);
  const ProgramRun run =
      RunRolvane(folder, {QString::fromStdString("load_file: " + file.string() + "#num_rounds: 2000#autorun:")});
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  EXPECT_TRUE(run.err.startsWith("The simulation finished with warnings.\n")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("A requested wager was greater than the maximum. Adjusted to the table max"))
      << run.err.toStdString();
  EXPECT_FALSE(ReportPathFrom(run.out).isEmpty()) << run.out.toStdString();
}

// A warning that the script's simulation end subroutine adds comes after the
// results, and still counts as the run's warnings do.
TEST(AutorunProgram, AWarningOfTheScriptsEndSubroutineIsToldAsTheRunsWarnings) {
  TestProgramFolder folder({ROLVANE_PONDREL_PATH, ROLVANE_VELMORA_PATH});
  const fs::path script = folder.WriteFile("end_warning.vbs", rolvane::testing::kScriptWarningAtTheEnd);
  const fs::path settings =
      folder.WriteFile("script.rvs", rolvane::testing::ShippedSettingsWithScript(script.string(), 2000));
  const ProgramRun run = RunRolvane(folder, {QString::fromStdString("load_file: " + settings.string() + "#autorun:")});
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  const QString report = ReportPathFrom(run.out);
  ASSERT_FALSE(report.isEmpty()) << run.out.toStdString() << run.err.toStdString();
  EXPECT_EQ(run.err.toStdString(), "The simulation finished with warnings.\n" +
                                       std::string(rolvane::testing::kWarningAtTheEnd) + "\nReport: " +
                                       report.toStdString() + "\n");
  EXPECT_TRUE(rolvane::testing::ReadWholeFile(report.toStdString())
                  .ends_with(std::string(rolvane::testing::kWarningAtTheEnd) +
                             "\n***NOTE: there were 1 warnings in the simulation. Make sure you review\n"
                             "the warnings before using the simulation results.\n\n"));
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

namespace {

std::string Shipped(const TestProgramFolder& folder) { return (folder.Root() / "resources" / "startup.dat").string(); }

TEST(AutorunProgram, LeavesTheDefaultSettingsFileAsItWas) {
  TestProgramFolder folder;
  std::ifstream shipped(Shipped(folder), std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
  const fs::path defaultFile = folder.WriteFile("Rolvane.dat", before);
  const ProgramRun run = RunRolvane(folder, {"num_rounds: 20000#table_min: 25#replace_file: 1#autorun:"});
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  EXPECT_EQ(rolvane::testing::ReadWholeFile(defaultFile), before);
}

// A command-line value that is not wholly a number is not run as the number
// it starts with: the script that started the run reads which was refused.
TEST(AutorunProgram, ValuesThatAreNotWhollyNumbersAreRefusedOnStandardError) {
  TestProgramFolder folder;
  const ProgramRun run = RunRolvane(
      folder, {QString::fromStdString("load_file: " + Shipped(folder) +
                                      "#num_rounds: 2000#table_min: 12abc#random_seed: '77 # my seed'#autorun:")});
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  EXPECT_TRUE(run.err.startsWith("Some settings values were refused and their defaults are used:\n"
                                 "Data not an integer (digits only) in the line 'table_min: 12abc'; the default 30 is "
                                 "used\n"
                                 "Data not an integer (digits only) in the line 'random_seed: 77 # my seed'; the "
                                 "default 12345 is used\n"))
      << run.err.toStdString();
}

// A full disk: the report is cut short; the run says so and fails.
TEST(AutorunProgram, ReportOnAFullDiskIsAnErrorOfTheRun) {
  TestProgramFolder folder;
  fs::create_symlink("/dev/full", folder.CurrentFolder() / "full.txt");
  const std::string report = (folder.CurrentFolder() / "full.txt").string();
  const ProgramRun run = RunRolvane(
      folder, {QString::fromStdString("load_file: " + Shipped(folder) + "#num_rounds: 20000#replace_file: 1#output_file: " +
                                      report + "#autorun:")});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.startsWith("The simulation was stopped by errors.\n")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QString::fromStdString("Cannot write the report file '" + report +
                                                      "': No space left on device")))
      << run.err.toStdString();
  // The cut file is no report to point a script at.
  EXPECT_FALSE(run.out.contains("Report written to:")) << run.out.toStdString();
  EXPECT_TRUE(run.err.endsWith(QString::fromStdString("Report not written: " + report + "\n"))) << run.err.toStdString();
}

// A report name taken by something that cannot be written, even by root (a
// folder): the old thing stays, and the run does not point at it.
TEST(AutorunProgram, ReportThatCannotBeOpenedIsNotAnnouncedAsWritten) {
  TestProgramFolder folder;
  const fs::path taken = folder.CurrentFolder() / "taken.txt";
  fs::create_directory(taken);
  const ProgramRun run = RunRolvane(
      folder, {QString::fromStdString("load_file: " + Shipped(folder) + "#num_rounds: 2000#replace_file: 1#output_file: " +
                                      taken.string() + "#autorun:")});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QString::fromStdString("Cannot open the report file '" + taken.string() + "'")))
      << run.err.toStdString();
  EXPECT_FALSE(run.out.contains("Report written to:")) << run.out.toStdString();
  EXPECT_TRUE(run.err.endsWith(QString::fromStdString("Report not written: " + taken.string() + "\n")))
      << run.err.toStdString();
}

// Runs that cannot do their work end with the failure code and say why on
// standard error, instead of printing nothing or waiting for a window.
TEST(AutorunProgram, FailuresEndTheProgramAndAreToldOnStandardError) {
  struct Case {
    const char* arguments;
    std::vector<const char*> told;
  };
  const Case cases[] = {
      {"num_rounds: 20000#output_file: /nonexistent-folder/r.txt#autorun:",
       {"The simulation was stopped by errors.", "Cannot open the report file '/nonexistent-folder/r.txt'"}},
      {"output_file: it's.txt#autorun:",
       {"Unterminated quote in the command-line item: output_file: it's.txt#autorun:"}},
      {"num_rounds: 20000", {"needs a display", "autorun:"}},
  };
  for (const Case& c : cases) {
    TestProgramFolder folder;
    const ProgramRun run = RunRolvane(folder, {QString::fromLatin1(c.arguments)});
    EXPECT_EQ(run.exitCode, 0) << c.arguments << "\n" << run.err.toStdString();
    for (const char* text : c.told) EXPECT_TRUE(run.err.contains(QLatin1String(text))) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("Report written to:")) << c.arguments;
  }
}

// The signals that stop an unattended run: a kill, Ctrl+C and a closed
// terminal (or ssh session).
struct StopSignal {
  int number;
  const char* name;
};
constexpr StopSignal kStopSignals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};

// Waits until the report holds the text, or the deadline passes.
void WaitForReportText(const fs::path& report, const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::error_code error;
  while (std::chrono::steady_clock::now() < deadline &&
         (!fs::exists(report, error) || rolvane::testing::ReadWholeFile(report).find(text) == std::string::npos)) {
    QThread::msleep(20);
  }
}

// Starts a run, waits until its report holds `started` (the run is going),
// sends the signal and waits for the program to end.
ProgramRun RunStoppedBySignal(const TestProgramFolder& folder, const std::string& arguments, const fs::path& report,
                              const std::string& started, int signal) {
  QProcess process;
  StartRolvane(process, folder, {QString::fromStdString(arguments)});
  EXPECT_TRUE(process.waitForStarted(60000));
  WaitForReportText(report, started);
  if (process.state() != QProcess::Running) {
    ADD_FAILURE() << "the run should still be going";
    return Finish(process, 60000);
  }
  ::kill(static_cast<pid_t>(process.processId()), signal);
  return Finish(process, 60000);
}

std::string AutorunArguments(const TestProgramFolder& folder, const std::string& rounds, const fs::path& report) {
  return "load_file: " + Shipped(folder) + "#num_rounds: " + rounds + "#replace_file: 1#output_file: " +
         report.string() + "#autorun:";
}

// A stop signal in the middle of a long run: the report is finished as a
// cancelled run and the program ends with its failure code, not by the
// signal.
TEST(AutorunProgram, StopSignalsCancelTheRunCleanly) {
  for (const StopSignal& stop : kStopSignals) {
    SCOPED_TRACE(stop.name);
    TestProgramFolder folder;
    const fs::path report = folder.CurrentFolder() / "stopped.txt";
    const ProgramRun run = RunStoppedBySignal(folder, AutorunArguments(folder, "2000000000000", report), report,
                                              "Table spots:", stop.number);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("The simulation was cancelled")) << run.err.toStdString();
    const std::string text = rolvane::testing::ReadWholeFile(report);
    EXPECT_NE(text.find("***NOTE: simulation ended prematurely by user."), std::string::npos);
    EXPECT_NE(text.find("Win/loss rates:"), std::string::npos) << "the results were written";
  }
}

// Started with nohup, a run outlives its terminal: the hang-up in the middle
// of the run is not taken for a cancel, and the run ends as done. (Had the
// hang-up been taken, this run would have been cancelled long before its
// last round.)
TEST(AutorunProgram, RunStartedWithNohupIgnoresTheHangUp) {
  TestProgramFolder folder;
  const fs::path report = folder.CurrentFolder() / "kept.txt";
  QProcess process;
  StartRolvane(process, folder, {QString::fromStdString(AutorunArguments(folder, "3000000", report))}, HangUp::kIgnored);
  ASSERT_TRUE(process.waitForStarted(60000));
  WaitForReportText(report, "Table spots:");
  if (process.state() == QProcess::Running) ::kill(static_cast<pid_t>(process.processId()), SIGHUP);
  const ProgramRun run = Finish(process);
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  EXPECT_TRUE(run.err.startsWith("The simulation finished")) << run.err.toStdString();
  EXPECT_EQ(rolvane::testing::ReadWholeFile(report).find("ended prematurely"), std::string::npos);
}

// autorun_ror does what autorun does: it tells the result and the report,
// counts a failure as one, and a stop signal cancels its run.
std::string RiskOfRuinArguments(const TestProgramFolder& folder, const std::string& sessions, const std::string& report) {
  return "load_file: " + Shipped(folder) + "#ror_sessions: " + sessions +
         "#ror_max_rounds: 100#ror_upper_limit: -1#ror_lower_limit: -1#replace_file: 1#output_file: " + report +
         "#autorun_ror:";
}

TEST(AutorunRiskOfRuinProgram, TellsTheResultAndTheReportLikeAutorun) {
  TestProgramFolder folder;
  const std::string report = (folder.CurrentFolder() / "ror.txt").string();
  const ProgramRun run = RunRolvane(folder, {QString::fromStdString(RiskOfRuinArguments(folder, "200", report))});
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  EXPECT_EQ(ReportPathFrom(run.out).toStdString(), report) << run.out.toStdString();
  EXPECT_TRUE(run.err.endsWith(QString::fromStdString(
      "The simulation finished without errors or warnings.\nReport: " + report + "\n")))
      << run.err.toStdString();
  EXPECT_NE(rolvane::testing::ReadWholeFile(report).find("- # of ROR sessions completed: 200"), std::string::npos);
}

TEST(AutorunRiskOfRuinProgram, ReportInAMissingFolderIsAnErrorTold) {
  TestProgramFolder folder;
  const std::string report = "/nonexistent-folder/ror.txt";
  const ProgramRun run = RunRolvane(folder, {QString::fromStdString(RiskOfRuinArguments(folder, "200", report))});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains("The simulation was stopped by errors.\n")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QString::fromStdString("Cannot open the report file '" + report + "'")))
      << run.err.toStdString();
  EXPECT_FALSE(run.out.contains("Report written to:")) << run.out.toStdString();
}

TEST(AutorunRiskOfRuinProgram, StopSignalsCancelTheRunCleanly) {
  for (const StopSignal& stop : kStopSignals) {
    SCOPED_TRACE(stop.name);
    TestProgramFolder folder;
    const fs::path report = folder.CurrentFolder() / "stopped.txt";
    // The run opens its report for the results before its first session.
    const ProgramRun run = RunStoppedBySignal(folder, RiskOfRuinArguments(folder, "2000000000000", report.string()),
                                              report, "", stop.number);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("The ROR simulation was cancelled before all its sessions were played; "
                                 "no ROR simulation results were added to the report file.\n"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QString::fromStdString("Report not written: " + report.string() + "\n")))
        << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("Report written to:")) << run.out.toStdString();
    // The file the run created for its results is not left behind empty.
    std::error_code error;
    EXPECT_FALSE(fs::exists(report, error));
  }
}

}  // namespace
