#include "script_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

std::string WriteScriptFile(const std::string& text, const std::string& suffix) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("orvalin_") + test->test_suite_name() + "_" + test->name() + suffix + ".vbs";
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  std::ofstream file(path, std::ios::binary);
  file << text;
  return path.string();
}

const char* const* TestScriptNames::Get() {
  pointers_ = {file.c_str(), bet.c_str(), simStart.c_str(), simEnd.c_str(), walkupStart.c_str(), walkupEnd.c_str()};
  return pointers_.data();
}

TestErrorRecord::TestErrorRecord(int32_t size) : buffer(static_cast<std::size_t>(size) + 1, '#') {
  info.text = buffer.data();
  info.textSize = size;
  info.kind = -7;
  info.line = -7;
  info.column = -7;
}

namespace {

// The engine calls plain functions; they find the running table here.
ScriptTable* runningTable = nullptr;
ScriptHandle runningScript = nullptr;

}  // namespace

ScriptTable::ScriptTable(const std::string& scriptText) {
  names_.file = WriteScriptFile(scriptText);
  sim_ = RVNewCrapsSim(RV_INTERFACE_VERSION);
  setup_ = RVGetSimSetup(sim_);
  std::snprintf(module_.name, sizeof module_.name, "%s", "script test module");
  module_.InstBet = InstBet;
  module_.StartSim = StartSim;
  module_.EndSim = EndSim;
  module_.StartWalkup = StartWalkup;
  module_.EndWalkup = EndWalkup;
  system_.module = &module_;
  std::snprintf(system_.name, sizeof system_.name, "%s", "script");
  shooter_.shooter_system = &system_;
  std::snprintf(shooter_.shooter_name, sizeof shooter_.shooter_name, "%s", "Ann 100%");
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
  setup_->random_seed = 77;
}

ScriptTable::~ScriptTable() {
  RVDeleteCrapsSim(sim_);
  std::remove(names_.file.c_str());
}

int32_t ScriptTable::RunThrows(int64_t throws) {
  setup_->num_rounds = throws;
  failedBets = 0;
  outputs.clear();
  setup_->output_type = reportPath.empty() ? OUTPUT_NONE : OUTPUT_TEXT;
  setup_->reportPath = reportPath.empty() ? nullptr : reportPath.c_str();
  runningTable = this;
  const int32_t result = RVRunSim(sim_);
  runningTable = nullptr;
  return result;
}

int32_t ScriptTable::StartSim(BetSystem*, CrapsSim* sim) {
  runningScript = SBCreateScript(runningTable->names_.Get(), &runningTable->error_.info, sim);
  if (runningScript == nullptr) RVAddError(sim, "%s", runningTable->error_.Text().c_str());
  return runningScript != nullptr ? 1 : 0;
}

int32_t ScriptTable::EndSim(BetSystem*, CrapsSim*) {
  SBDoneScript(runningScript);
  runningScript = nullptr;
  return 1;
}

int32_t ScriptTable::InstBet(BetContext* context) {
  const int32_t answer = SBBet(runningScript, &runningTable->error_.info);
  runningTable->outputs.push_back({context->leftDie, context->rightDie, context->srrRollType});
  if (answer != 0) return 1;
  ++runningTable->failedBets;
  RVAddError(context->sim, "%s", runningTable->error_.Text().c_str());
  return 0;
}

namespace {

// The engine keeps messages with a "ERROR: " or "Warning: " in front.
std::string WithoutLabel(const std::string& message, const std::string& label) {
  return message.starts_with(label) ? message.substr(label.size()) : "(unlabelled) " + message;
}

}  // namespace

std::vector<std::string> ScriptTable::Errors() const {
  std::vector<std::string> errors;
  for (uint32_t i = 0; RVGetError(sim_, i) != nullptr; ++i) errors.push_back(WithoutLabel(RVGetError(sim_, i), "ERROR: "));
  return errors;
}

std::vector<std::string> ScriptTable::Warnings() const {
  std::vector<std::string> warnings;
  for (uint32_t i = 0; RVGetWarning(sim_, i) != nullptr; ++i) warnings.push_back(WithoutLabel(RVGetWarning(sim_, i), "Warning: "));
  return warnings;
}
