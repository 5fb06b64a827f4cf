/*
 * Runs the betting module inside a test table through the entries a host would call. The
 * constructor fills the module record, creates the instance and points it at a script written to a
 * temporary file; the run methods then simulate with that system, and the error and warning lists
 * are read from the simulation afterwards. The destructor undoes the setup in an order that
 * matters, because the script's path lives in the instance.
 */
#include "script_module_test_support.h"

#include <module_support/module_entries.h>
#include <test_support/test_files.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace velmora {

namespace {

// Asks for messages by index until the getter answers null, and takes the label off the front of
// those that have it, so tests compare the bare text.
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
  const std::string path = TestTempPath("velmora_", ".vbs");
  // Written in binary, so the line ends stay exactly as the test gave them.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::vector<std::string> RunErrors(CrapsSim* sim) { return Messages(sim, RVGetError, "ERROR: "); }
std::vector<std::string> RunWarnings(CrapsSim* sim) { return Messages(sim, RVGetWarning, "Warning: "); }

ScriptModuleRun::ScriptModuleRun(const std::string& scriptText, const std::string& betFn)
    : table_(module_, "script system", "random shooter", 1234) {
  RVBetSystemInit(RV_INTERFACE_VERSION, &module_);
  // The instance has to exist before Script() is used to set the names.
  RVBetSystemInstNew(&System());
  Script().scriptFile = WriteTestScript(scriptText);
  Script().betFn = betFn;
}

ScriptModuleRun::~ScriptModuleRun() {
  // The file goes first: its name is held by the instance that the next line deletes.
  std::remove(Script().scriptFile.c_str());
  RVBetSystemInstDel(&System());
}

int32_t ScriptModuleRun::RunThrows(int64_t throws) { return table_.RunThrows(throws); }

int32_t ScriptModuleRun::RunWithReport(int64_t throws, std::vector<std::string>& lines) {
  Setup().num_rounds = throws;
  return table_.RunWithTextReport(TestTempPath("velmora_", ".txt"), lines);
}

// Unlike RunWithReport, gives the report as one unsplit text, so a test can check its line ends
// and how it finishes.
int32_t ScriptModuleRun::RunWithReportText(int64_t throws, std::string& report) {
  const std::string path = TestTempPath("velmora_", ".txt");
  Setup().num_rounds = throws;
  Setup().output_type = OUTPUT_TEXT;
  Setup().reportPath = path.c_str();
  const int32_t result = RVRunSim(Sim());
  // The setup is put back before returning: reportPath points into the local path string, which
  // ends with this call.
  Setup().output_type = OUTPUT_NONE;
  Setup().reportPath = nullptr;
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  report = text.str();
  std::remove(path.c_str());
  return result;
}

}  // namespace velmora
