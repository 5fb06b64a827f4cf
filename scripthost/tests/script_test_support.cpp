/*
 * Gives the script tests their files, name lists, error records and a table that plays a script in
 * a real run. ScriptTable hooks static callbacks into a betting module: StartSim creates the
 * script, InstBet calls it and keeps the dice outputs, EndSim releases it. The callbacks find
 * their table and script in two file-level variables, so only one table can run at a time.
 */
#include "script_test_support.h"

#include <test_support/test_files.h>

#include <cstdio>
#include <fstream>

std::string WriteScriptFile(const std::string& text, const std::string& suffix) {
  const std::string path = TestTempPath("orvalin_", suffix + ".vbs");
  // Binary mode keeps line ends as given, which the line number tests need. The unnamed stream
  // closes with this statement, so the file is complete on return.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

const char* const* TestScriptNames::Get() {
  // The pointers lead into this object's own strings, so call Get() again after changing a name.
  pointers_ = {file.c_str(), bet.c_str(), simStart.c_str(), simEnd.c_str(), walkupStart.c_str(), walkupEnd.c_str()};
  return pointers_.data();
}

// One byte beyond the stated size, and fillers no call is expected to report, make stray or
// missing writes visible.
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

ScriptTable::ScriptTable(const std::string& scriptText) : table_(module_, "script", "Ann 100%", 77) {
  names_.file = WriteScriptFile(scriptText);
  std::snprintf(module_.name, sizeof module_.name, "%s", "script test module");
  module_.InstBet = InstBet;
  module_.StartSim = StartSim;
  module_.EndSim = EndSim;
  module_.StartWalkup = StartWalkup;
  module_.EndWalkup = EndWalkup;
}

ScriptTable::~ScriptTable() { std::remove(names_.file.c_str()); }

int32_t ScriptTable::RunThrows(int64_t throws) {
  failedBets = 0;
  outputs.clear();
  Setup().output_type = reportPath.empty() ? OUTPUT_NONE : OUTPUT_TEXT;
  Setup().reportPath = reportPath.empty() ? nullptr : reportPath.c_str();
  runningTable = this;
  const int32_t result = table_.RunThrows(throws);
  runningTable = nullptr;
  return result;
}

int32_t ScriptTable::StartSim(BetSystem*, CrapsSim* sim) {
  runningScript = SBCreateScript(runningTable->names_.Get(), &runningTable->error_.info, sim);
  // The error may quote script text with percent signs, so it goes in as an argument.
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
  // Stored before the answer is checked, so a failed bet leaves its outputs too.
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
  for (uint32_t i = 0; RVGetError(table_.Sim(), i) != nullptr; ++i) errors.push_back(WithoutLabel(RVGetError(table_.Sim(), i), "ERROR: "));
  return errors;
}

std::vector<std::string> ScriptTable::Warnings() const {
  std::vector<std::string> warnings;
  for (uint32_t i = 0; RVGetWarning(table_.Sim(), i) != nullptr; ++i) warnings.push_back(WithoutLabel(RVGetWarning(table_.Sim(), i), "Warning: "));
  return warnings;
}
