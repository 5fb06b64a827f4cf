#include "script_module_test_support.h"

#include <module_support/module_entries.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

std::string TestFileName(const std::string& extension) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("velmora_") + test->test_suite_name() + "_" + test->name() + extension;
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return (std::filesystem::temp_directory_path() / name).string();
}

std::vector<std::string> Messages(CrapsSim* sim, const char* (*get)(CrapsSim*, uint32_t), const std::string& label) {
  std::vector<std::string> messages;
  for (uint32_t i = 0; get(sim, i) != nullptr; ++i) {
    const std::string message = get(sim, i);
    messages.push_back(message.starts_with(label) ? message.substr(label.size()) : message);
  }
  return messages;
}

}  // namespace

std::string WriteTestScript(const std::string& text) {
  const std::string path = TestFileName(".vbs");
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::vector<std::string> RunErrors(CrapsSim* sim) { return Messages(sim, RVGetError, "ERROR: "); }
std::vector<std::string> RunWarnings(CrapsSim* sim) { return Messages(sim, RVGetWarning, "Warning: "); }

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

ScriptModuleRun::ScriptModuleRun(const std::string& scriptText, const std::string& betFn) {
  sim_ = RVNewCrapsSim(RV_INTERFACE_VERSION);
  setup_ = RVGetSimSetup(sim_);
  RVBetSystemInit(RV_INTERFACE_VERSION, &module_);
  system_.module = &module_;
  std::snprintf(system_.name, sizeof system_.name, "%s", "script system");
  RVBetSystemInstNew(&system_);
  Script().scriptFile = WriteTestScript(scriptText);
  Script().betFn = betFn;
  std::snprintf(shooter_.shooter_name, sizeof shooter_.shooter_name, "%s", "random shooter");
  shooter_.shooter_system = &system_;
  shooter_.shooter_throw_type = THROW_RANDOM;
  walkup_.walkup_shooter = &shooter_;
  walkup_.walkup_freq = 1;
  walkup_.walkup_duration = -1;
  walkup_.walkup_bet_method = BET_METHOD_WITH_SHOOTER;
  spot_.walkupCount = 1;
  spot_.walkups = &walkup_;
  spot_.currentWalkup = -1;
  setup_->moduleCount = 1;
  setup_->modules = &module_;
  setup_->betSystemCount = 1;
  setup_->betSystems = &system_;
  setup_->shooterCount = 1;
  setup_->shooters = &shooter_;
  setup_->spotCount = 1;
  setup_->spots = &spot_;
  setup_->output_type = OUTPUT_NONE;
  setup_->rounds_type = ROUNDS_THROWS;
  setup_->random_sim = 0;
  setup_->random_seed = 1234;
}

ScriptModuleRun::~ScriptModuleRun() {
  std::remove(Script().scriptFile.c_str());
  RVBetSystemInstDel(&system_);
  RVDeleteCrapsSim(sim_);
}

int32_t ScriptModuleRun::RunThrows(int64_t throws) {
  setup_->num_rounds = throws;
  return RVRunSim(sim_);
}

int32_t ScriptModuleRun::RunWithReport(int64_t throws, std::vector<std::string>& lines) {
  const std::string path = TestFileName(".txt");
  setup_->output_type = OUTPUT_TEXT;
  setup_->reportPath = path.c_str();
  const int32_t result = RunThrows(throws);
  setup_->output_type = OUTPUT_NONE;
  setup_->reportPath = nullptr;
  lines = ReadLines(path);
  std::filesystem::remove(path);
  return result;
}
