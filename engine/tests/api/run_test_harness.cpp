/*
 * Drives whole simulation runs with betting systems whose behaviour and observations live in
 * ScriptedSystem records. A test fills the specs and scripts first; Build then turns them into the
 * engine's arrays and links each BetSystem to its script through the instance pointer. During the
 * run the engine calls the Scripted callbacks, which find their script through that pointer, count
 * what they see and inject the errors, flags or bets it asks for. Afterwards the test reads the
 * scripts, the setup, the messages and the report file. The setup holds pointers into the harness,
 * so the harness must outlive the run.
 */
#include "run_test_harness.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

// Caps leftDieSeen, so a long run does not grow it without bound; betCalls goes on counting past
// the cap.
constexpr size_t kCallsRecorded = 1000;

// The cast is unchecked: it relies on Build having stored the address of a ScriptedSystem in
// instance.
ScriptedSystem& ScriptOf(BetSystem* system) { return *static_cast<ScriptedSystem*>(system->instance); }

int32_t ScriptedStartSim(BetSystem* system, CrapsSim*) {
  ScriptedSystem& script = ScriptOf(system);
  ++script.startSims;
  return script.failStartSim ? 0 : 1;
}

int32_t ScriptedEndSim(BetSystem* system, CrapsSim* sim) {
  ++ScriptOf(system).endSims;
  if (ScriptOf(system).errorAtEndSim) RVAddError(sim, "scripted error at the end of the run");
  if (ScriptOf(system).warningAtEndSim) RVAddWarning(sim, "scripted warning at the end of the run");
  return 1;
}

// A walkup subroutine may read the shooter and the game through the
// published context, as a script does.
bool PublishedContextIsFor(CrapsSim* sim, const BetSystem* system) {
  // The null test comes first because the other tests read through the pointer.
  const BetContext* context = RVGetSimSetup(sim)->currentContext;
  return context != nullptr && context->system == system && context->shooter != nullptr &&
         context->gameState != nullptr && context->diceHistogram != nullptr;
}

int32_t ScriptedStartWalkup(BetSystem* system, CrapsSim* sim) {
  ScriptedSystem& script = ScriptOf(system);
  ++script.startWalkups;
  if (!PublishedContextIsFor(sim, system)) ++script.walkupContextMismatches;
  // Successive hands get 1000, 1001, 1002 and so on, so a value left over from an earlier hand
  // shows up as a mismatch.
  script.currentWalkupValue = script.nextWalkupValue++;
  return script.currentWalkupValue;
}

int32_t ScriptedEndWalkup(BetSystem* system, int32_t walkupValue, CrapsSim* sim) {
  ScriptedSystem& script = ScriptOf(system);
  ++script.endWalkups;
  // The count has already been raised, so errorAtEndWalkup = 1 means the first call and the
  // default -1 matches none.
  if (script.endWalkups == script.errorAtEndWalkup) RVAddError(sim, "scripted error at the end of a hand");
  if (walkupValue != script.currentWalkupValue) ++script.walkupValueMismatches;
  // The order matters: currentContext is read for its walkupValue after the helper has found it
  // non-null.
  if (!PublishedContextIsFor(sim, system) || RVGetSimSetup(sim)->currentContext->walkupValue != walkupValue) {
    ++script.walkupContextMismatches;
  }
  // Shift the old total before overwriting it. If two hands end at run totals 8 and 15, the fields
  // hold 8 and 15, and their difference, 7, is the throws between those ends.
  script.throwsAtHandEndBefore = script.throwsAtLastHandEnd;
  script.throwsAtLastHandEnd = RVGetSimSetup(sim)->runDice.total;
  return 1;
}

// Works in a fixed order: record what the engine passed in, inject messages and flags, fail if
// asked, write to the context, then bet. A call that fails on request has therefore already added
// its error or warning, but has neither changed the context nor placed a bet.
int32_t ScriptedInstBet(BetContext* context) {
  ScriptedSystem& script = ScriptOf(context->system);
  const int64_t call = ++script.betCalls;
  if (script.leftDieSeen.size() < kCallsRecorded) script.leftDieSeen.push_back(context->leftDie);
  if (context->walkupValue != script.currentWalkupValue) ++script.walkupValueMismatches;
  if (call == script.errorAtCall) RVAddError(context->sim, "scripted error at call %lld", static_cast<long long>(call));
  if (call == script.warningAtCall) RVAddWarning(context->sim, "scripted warning");
  if (call == script.cancelAtCall) {
    // The flag is a plain integer in the setup; atomic access lets a test on another thread use it
    // during the run.
    std::atomic_ref<int32_t>(RVGetSimSetup(context->sim)->cancel).store(1);
  }
  const std::atomic_ref<int32_t> pause(RVGetSimSetup(context->sim)->pause);
  // Tested before the store below, so the call that sets pause does not count itself.
  if (pause.load() != 0) ++script.callsWhilePaused;
  if (call == script.pauseAtCall) pause.store(1);
  if (call == script.failBetAtCall) return 0;
  if (script.writesLeftDie != -1) context->leftDie = script.writesLeftDie;
  if (script.writesRightDie != -1) context->rightDie = script.writesRightDie;
  if (script.writesSrrRollType != -1) context->srrRollType = script.writesSrrRollType;
  // Comes after the general write, so on point rolls this value replaces writesSrrRollType.
  if (script.writesPointSrrRollType != -1 && !context->gameState->comeOut) {
    context->srrRollType = script.writesPointSrrRollType;
  }

  // betsOnce looks at bets placed, not calls made, so a bet that RVAddBet refused does not use up
  // the single bet. Placing nothing still returns 1, which is distinct from the 0 of a failure.
  if (!script.placesBets || (script.betsOnce && script.betsPlaced > 0)) return 1;
  if (!script.betsEveryRoll && !context->gameState->comeOut) return 1;
  if (RVAddBet(context->sim, script.betType, script.amount, script.number, script.oddsRequest, 1, nullptr,
               script.leaveUp, 1, 1) == 0) {
    return 0;
  }
  ++script.betsPlaced;
  return 1;
}

void ScriptedBetResolved(BetContext* context) { ++ScriptOf(context->system).betsResolved; }

int32_t ScriptedBettingPlan(BetSystem* system, BetPlanStep* steps) {
  const ScriptedSystem& script = ScriptOf(system);
  if (!script.plansComeOutOnly) return 0;
  for (int32_t step = 0; step < RV_PLAN_STEP_COUNT; ++step) {
    // Step 0 becomes {1, 10, 0, SRR_ROLL_RANDOM} and step 1 becomes {0, 11, 0, SRR_ROLL_RANDOM};
    // the differing second value lets a test tell which step was applied.
    steps[step] = BetPlanStep{step == 0 ? 1 : 0, 10 + step, 0, SRR_ROLL_RANDOM};
  }
  return 1;
}

// Runs append to their report, so two harnesses must not share a file. The process id separates
// test processes running side by side, and the counter separates harnesses within one process,
// even inside one test.
std::string UniqueReportPath() {
  static int counter = 0;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test != nullptr ? std::string(test->test_suite_name()) + "_" + test->name() : "run";
  for (char& c : name) {
    // Parameterized test names contain slashes, which would otherwise be taken as folders.
    if (c == '/') c = '_';
  }
  const auto path = std::filesystem::temp_directory_path() /
                    ("rolvane_" + name + "_" + std::to_string(getpid()) + "_" + std::to_string(++counter) + ".txt");
  return path.string();
}

} // namespace

// The setup receives a pointer into reportPath_, so that string must stay unchanged while the
// engine may use it. The round count is cut from the default 10,000,000 to 10,000 to keep ordinary
// tests short.
RunHarness::RunHarness() : reportPath_(UniqueReportPath()) {
  sim = RVNewCrapsSim(RV_INTERFACE_VERSION);
  setup = RVGetSimSetup(sim);
  std::snprintf(module.name, sizeof module.name, "%s", "Scripted Test Module");
  module.flag = 1;
  module.InstBet = ScriptedInstBet;
  module.StartSim = ScriptedStartSim;
  module.EndSim = ScriptedEndSim;
  module.StartWalkup = ScriptedStartWalkup;
  module.EndWalkup = ScriptedEndWalkup;
  module.BetResolved = ScriptedBetResolved;
  module.BettingPlan = ScriptedBettingPlan;
  setup->reportPath = reportPath_.c_str();
  setup->num_rounds = 10'000;
}

RunHarness::~RunHarness() {
  // Members are destroyed after this body, so the arrays and the path the setup points to still
  // exist while the simulation is deleted.
  RVDeleteCrapsSim(sim);
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove(reportPath_, ignored);
}

// scripts is a deque, so references returned earlier stay valid as more systems are added. Names
// are kept in a parallel vector under the same index.
ScriptedSystem& RunHarness::AddSystem(const std::string& name) {
  scripts.emplace_back();
  systemNames_.push_back(name);
  return scripts.back();
}

// The reference points into a vector: finish with it before adding another shooter, which may move
// the elements.
ShooterSpec& RunHarness::AddShooter(const std::string& name, int system) {
  ShooterSpec spec;
  spec.name = name;
  spec.system = system;
  shooterSpecs.push_back(spec);
  return shooterSpecs.back();
}

void RunHarness::AddSpot(std::vector<WalkupSpec> spotWalkups) { spotSpecs.push_back(std::move(spotWalkups)); }

void RunHarness::UsePassLineGame() {
  AddSystem("pass line");
  AddShooter("Random Randy", 0);
  AddSpot({WalkupSpec{}});
}

// Systems come first, then shooters, then walkups, because each stage stores addresses of elements
// built before it. Every call starts the arrays afresh, which invalidates pointers from an earlier
// Build, while the scripts keep their counters.
void RunHarness::Build() {
  systems.assign(scripts.size(), BetSystem{});
  for (size_t i = 0; i < scripts.size(); ++i) {
    systems[i].module = &module;
    std::snprintf(systems[i].name, sizeof systems[i].name, "%s", systemNames_[i].c_str());
    systems[i].instance = &scripts[i];
  }
  shooters.assign(shooterSpecs.size(), Shooter{});
  for (size_t i = 0; i < shooterSpecs.size(); ++i) {
    const ShooterSpec& spec = shooterSpecs[i];
    Shooter& shooter = shooters[i];
    shooter.shooter_system = spec.system >= 0 ? &systems[static_cast<size_t>(spec.system)] : nullptr;
    std::snprintf(shooter.shooter_name, sizeof shooter.shooter_name, "%s", spec.name.c_str());
    shooter.shooter_throw_type = spec.throwStyle;
    shooter.proTest = spec.proTest;
    shooter.shooter_srr = spec.srr;
    shooter.shooter_srr_max = spec.srrMax;
  }
  walkups.clear();
  spots.assign(spotSpecs.size(), TableSpot{});
  for (size_t s = 0; s < spotSpecs.size(); ++s) {
    std::vector<Walkup>& list = walkups.emplace_back();
    for (const WalkupSpec& spec : spotSpecs[s]) {
      Walkup walkup{};
      walkup.walkup_shooter = &shooters[static_cast<size_t>(spec.shooter)];
      walkup.walkup_freq = spec.frequency;
      walkup.walkup_duration = spec.duration;
      walkup.walkup_bet_method = spec.betMethod;
      walkup.walkup_alt_system = spec.altSystem >= 0 ? &systems[static_cast<size_t>(spec.altSystem)] : nullptr;
      list.push_back(walkup);
    }
    // The data pointer is taken once the list is complete, since push_back may move its elements.
    spots[s].walkupCount = static_cast<int32_t>(list.size());
    spots[s].walkups = list.empty() ? nullptr : list.data();
    spots[s].currentWalkup = -1;
  }
  setup->betSystemCount = static_cast<int32_t>(systems.size());
  setup->betSystems = systems.empty() ? nullptr : systems.data();
  setup->shooterCount = static_cast<int32_t>(shooters.size());
  setup->shooters = shooters.empty() ? nullptr : shooters.data();
  setup->spotCount = static_cast<int32_t>(spots.size());
  setup->spots = spots.empty() ? nullptr : spots.data();
  setup->moduleCount = 1;
  setup->modules = &module;
}

int32_t RunHarness::Run() {
  Build();
  return RVRunSim(sim);
}

std::vector<std::string> RunHarness::Errors() const {
  std::vector<std::string> texts;
  // The first null marks the end of the list; the texts are copied out of the engine.
  for (uint32_t i = 0; const char* text = RVGetError(sim, i); ++i) texts.emplace_back(text);
  return texts;
}

std::vector<std::string> RunHarness::Warnings() const {
  std::vector<std::string> texts;
  for (uint32_t i = 0; const char* text = RVGetWarning(sim, i); ++i) texts.emplace_back(text);
  return texts;
}

bool RunHarness::HasErrorContaining(const std::string& text) const {
  for (const std::string& error : Errors()) {
    if (error.find(text) != std::string::npos) return true;
  }
  return false;
}

std::string RunHarness::ReportText() const {
  // Binary mode keeps line endings as written. A file that cannot be opened yields an empty
  // string.
  std::ifstream file(reportPath_, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Lets reports of separate runs be compared for equality. Every kept line is given a newline, so a
// last line that lacked one gains it.
std::string WithoutTimeLines(const std::string& report) {
  std::istringstream lines(report);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Start time for simulation:") != std::string::npos ||
        line.find("End time for simulation:") != std::string::npos ||
        line.find("Elapsed simulation time:") != std::string::npos) {
      continue;
    }
    kept += line;
    kept += '\n';
  }
  return kept;
}
