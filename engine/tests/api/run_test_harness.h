// A simulation set up through the engine's exports, with betting systems
// driven by a scripted test module, for the tests of whole runs.
#pragma once

#include <rolvane/bet_module.h>
#include <tumblecore/tumblecore.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// What one betting system of the test module does, and what it saw.
struct ScriptedSystem {
  // Behaviour.
  int32_t betType = BET_PASS;
  int32_t amount = -1; // table minimum
  int32_t number = 0;
  int32_t oddsRequest = RV_ODDS_NONE;
  int32_t leaveUp = 0;
  bool placesBets = true;
  bool betsOnce = false;      // only the first bet of the run
  bool betsEveryRoll = false; // else only on come-out rolls
  int64_t failBetAtCall = -1; // InstBet answers 0 on this call (from 1)
  int64_t errorAtCall = -1;   // RVAddError on this call
  int64_t warningAtCall = -1; // RVAddWarning on this call
  int64_t cancelAtCall = -1;  // sets cancel itself on this call
  int64_t pauseAtCall = -1;   // sets pause itself on this call
  int64_t errorAtEndWalkup = -1; // RVAddError in this EndWalkup call (from 1)
  bool failStartSim = false;
  bool errorAtEndSim = false; // RVAddError in EndSim
  bool warningAtEndSim = false; // RVAddWarning in EndSim
  int32_t writesLeftDie = -1; // written into the context when not -1
  int32_t writesRightDie = -1;
  int32_t writesSrrRollType = -1;
  int32_t writesPointSrrRollType = -1; // on point rolls instead, when not -1
  // Offers a betting plan: the call is needed on come-out rolls only, and a
  // point roll's skipped call leaves left die 10 + the plan step.
  bool plansComeOutOnly = false;

  // Observations.
  int64_t startSims = 0;
  int64_t endSims = 0;
  int64_t startWalkups = 0;
  int64_t endWalkups = 0;
  int64_t betCalls = 0;
  int64_t callsWhilePaused = 0; // betting calls made while pause was set
  int64_t betsPlaced = 0;
  int64_t betsResolved = 0;
  int64_t walkupValueMismatches = 0; // EndWalkup value or InstBet walkupValue off
  // StartWalkup or EndWalkup calls that found no published context, or
  // another system's, or (EndWalkup) one without this hand's walkup value.
  int64_t walkupContextMismatches = 0;
  int64_t throwsAtLastHandEnd = 0;   // run throw count at the latest EndWalkup
  int64_t throwsAtHandEndBefore = 0; // ... and at the one before
  std::vector<int32_t> leftDieSeen; // context leftDie at the start of the first calls
  int32_t currentWalkupValue = 0;
  int32_t nextWalkupValue = 1000;
};

struct WalkupSpec {
  int shooter = 0;
  int32_t frequency = 1;
  int32_t duration = -1;
  int32_t betMethod = BET_METHOD_WITH_SHOOTER;
  int altSystem = -1; // index of the alternate system, -1 none
};

struct ShooterSpec {
  std::string name;
  int system = 0; // -1 none
  int32_t throwStyle = THROW_RANDOM;
  double srr = 6.0;
  double srrMax = 6.0;
  ProTestRecord proTest{};
};

class RunHarness {
public:
  RunHarness();
  ~RunHarness();
  RunHarness(const RunHarness&) = delete;
  RunHarness& operator=(const RunHarness&) = delete;

  ScriptedSystem& AddSystem(const std::string& name);
  ShooterSpec& AddShooter(const std::string& name, int system = 0);
  void AddSpot(std::vector<WalkupSpec> walkups);

  // A common run: one system betting the pass line, one random shooter, one
  // spot with one walkup betting with the shooter.
  void UsePassLineGame();

  // Builds the setup arrays from the specs and runs.
  int32_t Run();
  // Builds the setup arrays only (a second thread may then run).
  void Build();

  std::vector<std::string> Errors() const;
  std::vector<std::string> Warnings() const;
  bool HasErrorContaining(const std::string& text) const;
  std::string ReportText() const;
  const std::string& ReportPath() const { return reportPath_; }

  CrapsSim* sim = nullptr;
  SimSetup* setup = nullptr;
  BetModule module{};
  std::deque<ScriptedSystem> scripts;
  std::vector<ShooterSpec> shooterSpecs;
  std::vector<std::vector<WalkupSpec>> spotSpecs;

  // Built arrays (valid after Build).
  std::vector<BetSystem> systems;
  std::vector<Shooter> shooters;
  std::vector<TableSpot> spots;
  std::deque<std::vector<Walkup>> walkups;

private:
  std::string reportPath_;
  std::vector<std::string> systemNames_;
};

// The report without the lines that carry the run's clock times.
std::string WithoutTimeLines(const std::string& report);
