// Reports of whole runs under a fixed seed, kept byte for byte: each
// configuration is a settings file run through the settings reader, the
// real betting modules and the engine, and its report must match the file
// in expected/ apart from the lines that tell the clock.
//
// After a change that rightly alters a report, rewrite the files with
//   ROLVANE_UPDATE_GOLDEN=1 ctest -R GoldenReport
// and say in the commit why the reports changed.
#include "modules/bet_module_loader.h"
#include "settings/rolvane_options.h"
#include "test_support/test_files.h"

#include <rolvane/bet_module.h>
#include <tumblecore/tumblecore.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct GoldenCase {
  const char* name;
  const char* settings;     // in settings/, or empty for the shipped start-up file
  const char* commandLine;  // settings items applied after the file
  int32_t result;
};

void PrintTo(const GoldenCase& golden, std::ostream* out) { *out << golden.name; }

const fs::path kGoldenDir = ROLVANE_GOLDEN_DIR;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The clock lines hold the time of day and the run's duration.
bool IsClockLine(const std::string& line) {
  return line.find("Start time for simulation:") != std::string::npos ||
         line.find("End time for simulation:") != std::string::npos ||
         line.find("Elapsed simulation time:") != std::string::npos;
}

std::string WithoutClockLines(const std::string& report) {
  std::string kept;
  std::size_t begin = 0;
  while (begin < report.size()) {
    std::size_t end = report.find('\n', begin);
    end = end == std::string::npos ? report.size() : end + 1;
    const std::string line = report.substr(begin, end - begin);
    if (!IsClockLine(line)) kept += line;
    begin = end;
  }
  return kept;
}

// The first line where two texts differ, for the failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected);
  std::istringstream b(actual);
  std::string lineA;
  std::string lineB;
  for (int number = 1;; ++number) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "texts differ only in line ends";
    if (!moreA || !moreB || lineA != lineB) {
      return "line " + std::to_string(number) + ":\n  expected: " + (moreA ? lineA : "<end>") +
             "\n  actual:   " + (moreB ? lineB : "<end>");
    }
  }
}

// A folder of its own per test, made current for the run: a script system
// names its script relative to it.
class WorkFolder {
 public:
  explicit WorkFolder(const std::string& name) {
    previous_ = fs::current_path();
    // The process id too: two builds may run these tests at the same time.
    path_ = fs::path(TestTempPath("rolvane_golden_" + std::to_string(::getpid()) + "_", "")) / name;
    fs::remove_all(path_);
    fs::create_directories(path_);
    fs::copy_file(kGoldenDir / "settings" / "golden_bets.vbs", path_ / "golden_bets.vbs");
    fs::current_path(path_);
  }
  ~WorkFolder() {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(path_.parent_path(), ignored);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

 private:
  fs::path previous_;
  fs::path path_;
};

class GoldenReport : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenReport, MatchesTheKeptReport) {
  const GoldenCase& golden = GetParam();
  WorkFolder folder(golden.name);

  rolvane::BetModuleLibraries modules;
  ASSERT_GE(modules.LoadFrom(ROLVANE_PROGRAM_FOLDER), 2u);
  CrapsSim* sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  ASSERT_NE(sim, nullptr);
  SimSetup& setup = *RVGetSimSetup(sim);
  setup.modules = modules.Table();
  setup.moduleCount = modules.Count();

  RolvaneOptions options;
  options.SetProgramFolder(ROLVANE_PROGRAM_FOLDER);
  options.SetSimulation(sim);
  options.SetDefaults();
  const fs::path settings = *golden.settings != '\0' ? kGoldenDir / "settings" / golden.settings
                                                     : fs::path(ROLVANE_STARTUP_FILE);
  ASSERT_TRUE(options.Load(&settings)) << options.LastError();
  if (*golden.commandLine != '\0') {
    ASSERT_TRUE(options.LoadCommandLine(golden.commandLine)) << options.LastError();
  }

  const bool html = setup.output_type == OUTPUT_HTML;
  const std::string reportName = std::string("report") + (html ? ".htm" : ".txt");
  setup.reportPath = reportName.c_str();
  const int32_t result = RVRunSim(sim);
  const std::string report = WithoutClockLines(ReadFile(reportName));

  options.Clear(sim, false);
  setup.modules = nullptr;
  setup.moduleCount = 0;
  RVDeleteCrapsSim(sim);

  EXPECT_EQ(result, golden.result);
  const fs::path expectedPath = kGoldenDir / "expected" / (std::string(golden.name) + (html ? ".htm" : ".txt"));
  const char* update = std::getenv("ROLVANE_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    WriteFile(expectedPath, report);
    GTEST_SKIP() << "rewrote " << expectedPath;
  }
  ASSERT_TRUE(fs::exists(expectedPath)) << expectedPath;
  const std::string expected = ReadFile(expectedPath);
  if (report != expected) {
    ADD_FAILURE() << golden.name << ": the report differs from " << expectedPath << " at "
                  << FirstDifference(expected, report);
  }
}

const GoldenCase kGoldenCases[] = {
    {"shipped_text", "", "num_rounds: 150000", SIM_RESULT_DONE},
    {"shipped_html", "", "output_type: 1#num_rounds: 40000#random_seed: 99", SIM_RESULT_DONE},
    {"mixed", "mixed.dat", "", SIM_RESULT_WARNINGS},
    {"mixed_html", "mixed.dat", "output_type: 1#num_rounds: 20000", SIM_RESULT_WARNINGS},
    {"alternate", "alternate.dat", "", SIM_RESULT_DONE},
    {"debug", "debug.dat", "", SIM_RESULT_DONE},
    {"debug_html", "debug.dat", "output_type: 1#debug_output: 1#num_rounds: 250", SIM_RESULT_DONE},
    {"hands", "hands.dat", "", SIM_RESULT_WARNINGS},
    {"bets", "bets.dat", "", SIM_RESULT_WARNINGS},
    {"risk_of_ruin", "ror.dat", "", SIM_RESULT_DONE},
    {"script", "script.dat", "", SIM_RESULT_DONE},
    {"script_html", "script.dat", "output_type: 1#num_rounds: 8000#random_seed: 5", SIM_RESULT_DONE},
};

INSTANTIATE_TEST_SUITE_P(Configurations, GoldenReport, ::testing::ValuesIn(kGoldenCases),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

}  // namespace
