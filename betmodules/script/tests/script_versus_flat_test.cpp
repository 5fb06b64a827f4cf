// A whole simulation in which a script bets the pass line with odds and
// switches dice sets for a Pro Test shooter, against the flat module making
// the same bets: same seed, same bets, same report numbers. With presses
// after wins the dice stay the same and only the money moves.
#include "script_module_test_support.h"

#include <test_support/one_spot_table.h>
#include <test_support/test_files.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

namespace {

// A plug-in of BetModules/, bound the way the host binds it.
class LoadedModule {
 public:
  // A step that fails leaves bound_ false and throws nothing: a library that does not open returns
  // early, and a missing entry gives a null init, at which the && stops before calling it. The
  // entry fills module_, so Module() is of use only once Bound() answers true.
  explicit LoadedModule(const std::string& file) {
    const std::string path = std::string(ROLVANE_MODULE_DIR) + "/" + file;
    // Both plug-ins are looked up by the same entry name, and RTLD_LOCAL keeps the symbols of one
    // out of the other's way. RTLD_NOW makes an unresolved symbol fail here instead of at some
    // later call.
    library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library_ == nullptr) return;
    auto init = reinterpret_cast<BetSystemInitFn>(dlsym(library_, RV_BET_SYSTEM_INIT_NAME));
    bound_ = init != nullptr && init(RV_INTERFACE_VERSION, &module_) == RV_BET_MODULE_ACCEPTED;
  }
  // The function pointers in module_ lead into the library, so nothing may call through Module()
  // after this.
  ~LoadedModule() {
    if (library_ != nullptr) dlclose(library_);
  }
  // A copy would hold the same handle and close it a second time.
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  bool Bound() const { return bound_; }
  BetModule& Module() { return module_; }

 private:
  void* library_ = nullptr;
  BetModule module_{};
  bool bound_ = false;
};

// Instance lines with a reading position, passed through the untyped user pointer of the loader's
// callback.
struct Lines {
  std::vector<std::string> lines;
  std::size_t next = 0;
};

// Copies the next line with its terminating zero, so a line of 9 characters needs a size of at
// least 10. A buffer that is too small gives 0 and leaves the position alone. Past the last line
// an empty string is delivered, still with the result 1, so the result does not signal the end of
// the settings.
int32_t ReadLine(void* user, char* buffer, int32_t size) {
  auto& source = *static_cast<Lines*>(user);
  const std::string line = source.next < source.lines.size() ? source.lines[source.next] : "";
  if (static_cast<int32_t>(line.size()) + 1 > size) return 0;
  std::memcpy(buffer, line.c_str(), line.size() + 1);
  ++source.next;
  return 1;
}

// Dice sets by phase: come-out, 4 or 10, 5 or 9, 6 or 8 (left, right).
constexpr int32_t kDiceSets[4][2] = {{4, 9}, {0, 5}, {12, 17}, {20, 23}};

// These lines must describe the same bets as PassLineScript(false): bet_amount matches UNIT,
// bet_odds matches ODDS_MAX, and the dice sets come from the table both share. A change to one
// side alone makes the reports differ.
std::vector<std::string> FlatSettings() {
  std::vector<std::string> lines = {"flat_bet:",         "version: 1",     "bet_type: 0",     "bet_amount: 10",
                                    "bet_odds: -2",      "point: 6",       "working_on_come_out: 0",
                                    "bet_always: 0",     "srr_come_out: 0", "srr_point: 1",   "use_single_set: 0",
                                    "max_bets: -1"};
  const char* phases[4] = {"come_out", "point_410", "point_59", "point_68"};
  // The names in phases must stand in the order of the rows of kDiceSets. Phase 1, for example,
  // gives "point_410_left: 0" and "point_410_right: 5".
  for (int phase = 0; phase < 4; ++phase) {
    lines.push_back(std::string(phases[phase]) + "_left: " + std::to_string(kDiceSets[phase][0]));
    lines.push_back(std::string(phases[phase]) + "_right: " + std::to_string(kDiceSets[phase][1]));
  }
  lines.push_back("flat_bet_end:");
  return lines;
}

// PRESS goes in as a script constant, so the flat and the pressing variant share all other code.
// The bet is placed on the come-out only; with a point on, the script just switches the dice set
// and the roll type. With PRESS the stake runs 10, 20, 30 over won decisions and falls back to 10
// after a loss, while an unchanged bankroll keeps it.
std::string PassLineScript(bool press) {
  // Builds the script statement for one row of kDiceSets: phase 2 gives "RVState.SetDiceSet 12,
  // 17".
  auto set = [](int phase) {
    return "RVState.SetDiceSet " + std::to_string(kDiceSets[phase][0]) + ", " + std::to_string(kDiceSets[phase][1]);
  };
  return std::string("Const ODDS_MAX = -2\n") + "Const PRESS = " + (press ? "True" : "False") +
         "\n"
         "Const UNIT = 10\n"
         "Dim stake, lastBankroll\n"
         "Sub Begin()\n"
         "  stake = UNIT\n"
         "  lastBankroll = 0\n"
         "End Sub\n"
         "Sub Bet()\n"
         "  If RVState.ComeOut Then\n"
         "    If PRESS Then\n"
         "      ' Press one unit after a won decision, back to one unit after a loss.\n"
         "      If RVState.Bankroll > lastBankroll Then\n"
         "        stake = stake + UNIT\n"
         "      ElseIf RVState.Bankroll < lastBankroll Then\n"
         "        stake = UNIT\n"
         "      End If\n"
         "      lastBankroll = RVState.Bankroll\n"
         "    End If\n"
         "    " + set(0) + "\n"
         "    RVState.SrrRollType = SRR_ROLL_TYPE_MIN\n"
         "    RVState.AddBet BET_TYPE_PASS, stake, , ODDS_MAX\n"
         "  Else\n"
         "    Select Case RVState.Point\n"
         "      Case 4, 10\n"
         "        " + set(1) + "\n"
         "      Case 5, 9\n"
         "        " + set(2) + "\n"
         "      Case 6, 8\n"
         "        " + set(3) + "\n"
         "    End Select\n"
         "    RVState.SrrRollType = SRR_ROLL_TYPE_MAX\n"
         "  End If\n"
         "End Sub\n";
}

// One Pro Test shooter who passed all three tests, at one spot, betting with
// one system of the given module configured by its instance lines.
class ProTestTable {
 public:
  // Apart from the module and its settings, everything here is the same for both tables of a test,
  // which is what makes their dice and results comparable. A value that differed between them
  // would break the comparison.
  ProTestTable(BetModule& module, std::vector<std::string> settings)
      : table_(module, "pass line with odds", "Pro Test shooter", 2024) {
    Lines source{std::move(settings)};
    // InstLoad pulls the settings through ReadLine, with source as the user pointer. A failed load
    // is only recorded, so a test has to ask Loaded() before it runs.
    loaded_ = module.InstLoad(&table_.System(), &source, ReadLine) == 1;
    table_.ShooterRecord().shooter_throw_type = THROW_PRO_TEST;
    ProTestRecord& record = table_.ShooterRecord().proTest;
    record.shooter_k_num_rolls = 300;
    record.shooter_k1_pass = 180;
    record.shooter_k2_pass = 60;
    record.shooter_k3_fail = 25;
    record.shooter_k_conf = 95;
    record.shooter_use_k1 = 1;
    record.shooter_use_k2 = 1;
    record.shooter_use_k3 = 1;
    SimSetup& setup = table_.Setup();
    setup.num_rounds = 20000;
    // The stake of 10 just meets the minimum. The maximum leaves room for presses: in steps of 10,
    // the pass bet reaches 5000 only after 499 wins in a row.
    setup.tableRules.table_min = 10;
    setup.tableRules.table_max = 5000;
    setup.tableRules.odds_allowed = 2;
  }
  // The instance is deleted through the module that made it. This body runs before table_ is
  // destroyed, so the system still exists, but the plug-in must still be loaded.
  ~ProTestTable() { table_.System().module->InstDel(&table_.System()); }
  ProTestTable(const ProTestTable&) = delete;
  ProTestTable& operator=(const ProTestTable&) = delete;

  bool Loaded() const { return loaded_; }
  SimSetup& Setup() { return table_.Setup(); }
  const Shooter& ShooterRecord() const { return table_.ShooterRecord(); }
  CrapsSim* Sim() { return table_.Sim(); }

  // Runs with a text report; answers the result code and keeps the lines.
  int32_t Run(const std::string& reportPath) { return table_.RunWithTextReport(reportPath, report); }
  // Both tables of a test write to the same path, so the lines are kept here for comparing after
  // the second run.
  std::vector<std::string> report;

 private:
  OneSpotTable table_;
  bool loaded_ = false;
};

// The report from its results on, without the lines that tell the time.
std::vector<std::string> ResultLines(const std::vector<std::string>& report) {
  std::vector<std::string> lines;
  bool inResults = false;
  for (const std::string& line : report) {
    // The flag stays set once the heading is met, so the heading itself is kept and everything
    // before it is dropped.
    inResults = inResults || line.find("SIMULATION RESULTS") != std::string::npos;
    if (!inResults) continue;
    // This matches anywhere in a line, inside longer words such as "times" too; such lines drop
    // out of both reports alike.
    if (line.find("time") != std::string::npos || line.find("Time") != std::string::npos ||
        line.find("per second") != std::string::npos) {
      continue;
    }
    lines.push_back(line);
  }
  return lines;
}

// Counts must be equal, while EXPECT_DOUBLE_EQ lets the sums differ by a few units in the last
// place. `what` names the statistic in a failure.
void ExpectSameStats(const RunningStats& a, const RunningStats& b, const char* what) {
  EXPECT_EQ(a.count, b.count) << what;
  EXPECT_DOUBLE_EQ(a.sum, b.sum) << what;
  EXPECT_DOUBLE_EQ(a.sumOfSquares, b.sumOfSquares) << what;
}

// Equal totals alone would also pass for two runs of the same length with different dice, so the
// outcomes are compared too.
bool SameDice(const DiceHistogram& a, const DiceHistogram& b) {
  return std::memcmp(a.byOutcome, b.byOutcome, sizeof a.byOutcome) == 0 && a.total == b.total;
}

// GoogleTest builds a new fixture for each test, so both plug-ins are opened anew. As members they
// outlive the tables, which are locals of the test body and still call into the modules when they
// are destroyed.
class ScriptVersusFlatTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test calls entries that were
  // never filled.
  void SetUp() override {
    ASSERT_TRUE(flat.Bound()) << dlerror();
    ASSERT_TRUE(script.Bound()) << dlerror();
  }
  std::vector<std::string> ScriptSettings(bool press) {
    scriptPath = WriteTestScript(PassLineScript(press));
    return {"script_bet:", "version: 1", "script_file: " + scriptPath, "bet_fn: Bet", "sim_start_fn: Begin",
            "flat_bet_end:"};
  }
  // This also runs after an ASSERT has left the test body early.
  void TearDown() override { std::filesystem::remove(scriptPath); }

  LoadedModule flat{"pondrel.so"};
  LoadedModule script{"velmora.so"};
  std::string scriptPath;
  // One file per test: ctest runs the tests in parallel.
  const std::string reportPath = TestTempPath("velmora_", ".txt");
};

TEST_F(ScriptVersusFlatTest, TheSameBetsFromAScriptGiveTheSameReportNumbers) {
  ProTestTable flatTable(flat.Module(), FlatSettings());
  ProTestTable scriptTable(script.Module(), ScriptSettings(false));
  ASSERT_TRUE(flatTable.Loaded());
  ASSERT_TRUE(scriptTable.Loaded());
  const int32_t flatResult = flatTable.Run(reportPath);
  const int32_t scriptResult = scriptTable.Run(reportPath);
  // Script errors are checked before the numbers, since a failing script would otherwise show up
  // only as a row of unexplained differences.
  ASSERT_EQ(RunErrors(scriptTable.Sim()), std::vector<std::string>{});
  EXPECT_EQ(scriptResult, flatResult);
  EXPECT_EQ(RunWarnings(scriptTable.Sim()), RunWarnings(flatTable.Sim()));

  const SimSetup& a = flatTable.Setup();
  const SimSetup& b = scriptTable.Setup();
  EXPECT_GE(b.runDice.total, 20000);
  EXPECT_TRUE(SameDice(a.runDice, b.runDice));
  EXPECT_TRUE(SameDice(flatTable.ShooterRecord().pointDice, scriptTable.ShooterRecord().pointDice));
  ExpectSameStats(a.betStats, b.betStats, "win/loss per betting event");
  ExpectSameStats(a.wagerStats, b.wagerStats, "wagers");
  ExpectSameStats(a.handStats, b.handStats, "hand lengths");
  // Two runs without bets would agree as well, so this makes sure there was something to compare.
  EXPECT_GT(a.betStats.count, 1000);

  const std::vector<std::string> flatLines = ResultLines(flatTable.report);
  // Likewise, two empty results would be equal, for instance if the heading were never found.
  ASSERT_GT(flatLines.size(), 20u);
  EXPECT_EQ(ResultLines(scriptTable.report), flatLines);
}

TEST_F(ScriptVersusFlatTest, PressingAfterWinsKeepsTheDiceAndRaisesTheWagers) {
  ProTestTable flatTable(flat.Module(), FlatSettings());
  ProTestTable scriptTable(script.Module(), ScriptSettings(true));
  ASSERT_TRUE(flatTable.Loaded());
  ASSERT_TRUE(scriptTable.Loaded());
  flatTable.Run(reportPath);
  scriptTable.Run(reportPath);
  ASSERT_EQ(RunErrors(scriptTable.Sim()), std::vector<std::string>{});

  const SimSetup& a = flatTable.Setup();
  const SimSetup& b = scriptTable.Setup();
  // The dice follow the dice sets alone: the pressed bets leave them unchanged.
  EXPECT_TRUE(SameDice(a.runDice, b.runDice));
  ExpectSameStats(a.handStats, b.handStats, "hand lengths");
  EXPECT_EQ(a.betStats.count, b.betStats.count) << "one decision per pass bet either way";
  // If the flat wagers add up to 100000, the pressed ones must exceed 120000, so a few stray
  // larger bets are not enough.
  EXPECT_GT(b.wagerStats.sum, a.wagerStats.sum * 1.2) << "presses raise the wagers";
  EXPECT_GT(b.wagerStats.maximum, a.wagerStats.maximum);
}

}  // namespace

}  // namespace velmora
