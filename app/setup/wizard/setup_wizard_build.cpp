/*
 * Fills a simulation with the shooters, flat betting systems and spots that the wizard's answers
 * describe. BuildWizardSetup sets the table rules first, because ConfigureFlatBetSystem reads the
 * minimum bet and the odds back from the setup. Shooter j, system j and spot j all come from
 * answer j. ApplySkill has to run before the system is configured, since the optimiser works on
 * the shooter's Pro Test record. The first system that fails ends the build.
 */
#include "setup_wizard_build.h"

#include "flat_system_lines.h"

#include <datafile/data_file.h>
#include <pondrel/flat_bet_tag_names.h>
#include <settings/setup_records.h>
#include <settings/stored_name.h>

#include <string>

namespace rolvane {

namespace {

// Skill levels of the wizard's shooters: SRR ratios and Pro Test scores.
struct SkillRow {
  const char* name;
  double srr;
  double srrMax;
  int32_t pro1Passes;
  int32_t pro2Passes;
  int32_t pro3Failures;
  int32_t rolls;
  int32_t usePro1;
  int32_t usePro2;
  int32_t usePro3;
};

// A row's position is the skill value stored in the answers, so moving a row would change what
// those answers mean.
constexpr SkillRow kSkills[] = {
    {"marginal", 6.0, 6.25, 159, 0, 0, 300, 1, 0, 0},
    {"fair", 6.0, 6.5, 160, 0, 27, 300, 1, 0, 1},
    {"good", 5.5, 6.5, 120, 0, 0, 200, 1, 0, 0},
    {"expert", 5.0, 7.0, 106, 38, 12, 200, 1, 1, 0},
};

// Indexed by throw style, so the order must follow the values of the THROW_ constants.
constexpr const char* kStyleWords[] = {"random", "Pro Test", "SRR"};

// A skill outside 0 to 3 falls back to row 1, fair, which is also the default of a new answer.
const SkillRow& SkillOf(int32_t skill) { return kSkills[skill >= 0 && skill <= 3 ? skill : 1]; }
const char* StyleWord(int32_t style) { return kStyleWords[style >= 0 && style <= 2 ? style : 0]; }

// The first shooter, Pro Test with skill 3, becomes "Shooter 1 - Pro Test, expert". A random
// shooter's name leaves the skill out.
void NameShooter(Shooter& shooter, int32_t index, const WizardShooter& w) {
  std::string name = "Shooter " + std::to_string(index + 1) + " - " + StyleWord(w.throwStyle);
  if (w.throwStyle != THROW_RANDOM) name = name + ", " + SkillOf(w.skill).name;
  StoreName(shooter.shooter_name, name);
}

// The SRR and Pro Test figures are both filled whatever the style is, so a random shooter carries
// them too.
void ApplySkill(Shooter& shooter, const WizardShooter& w) {
  const SkillRow& row = SkillOf(w.skill);
  shooter.shooter_throw_type = w.throwStyle;
  shooter.shooter_srr = row.srr;
  shooter.shooter_srr_max = row.srrMax;
  ProTestRecord& test = shooter.proTest;
  test.shooter_k1_pass = row.pro1Passes;
  test.shooter_k2_pass = row.pro2Passes;
  test.shooter_k3_fail = row.pro3Failures;
  test.shooter_k_num_rolls = row.rolls;
  test.shooter_use_k1 = row.usePro1;
  test.shooter_use_k2 = row.usePro2;
  test.shooter_use_k3 = row.usePro3;
}

// On any other bet, such as a field bet, a Pro Test shooter gets no optimised sets even with
// optimizeDiceSets on.
bool WritesOptimisedSets(const WizardShooter& w) {
  return w.throwStyle == THROW_PRO_TEST && w.optimizeDiceSets && (w.betType == BET_PASS || w.betType == BET_DONT_PASS);
}

}  // namespace

bool ConfigureFlatBetSystem(BetSystem& system, const WizardShooter& w, const SimSetup& setup, const Shooter& shooter,
                            const WizardDiceSetOptimizer& optimize, std::optional<WizardDiceSets>& optimisedSets) {
  std::optional<WizardDiceSets> sets;
  if (WritesOptimisedSets(w)) {
    // The sets are chosen for the odds this system will bet.
    WizardDiceSets chosen{};
    // The empty function is tested first, since calling it would throw. A failure here returns
    // before any line is written.
    if (!optimize || !optimize(shooter.proTest, w.betType, setup.tableRules.odds_allowed, chosen)) return false;
    sets = chosen;
  }
  const bool loaded = LoadFlatBetLines(system, [&](DataFile& file) {
    bool written = file.WriteInt(TagNumber(FlatBetTag::kBetType), w.betType) &&
                   file.WriteInt(TagNumber(FlatBetTag::kBetAmount), setup.tableRules.table_min) &&
                   file.WriteInt(TagNumber(FlatBetTag::kPoint), w.point) &&
                   file.WriteInt(TagNumber(FlatBetTag::kSrrComeOut), SRR_ROLL_MINIMUM) &&
                   file.WriteInt(TagNumber(FlatBetTag::kSrrPoint), SRR_ROLL_MAXIMUM) &&
                   file.WriteBool(TagNumber(FlatBetTag::kUseSingleSet), !w.optimizeDiceSets) &&
                   file.WriteInt(TagNumber(FlatBetTag::kSingleLeft), w.die1) &&
                   file.WriteInt(TagNumber(FlatBetTag::kSingleRight), w.die2);
    // The tags are counted up from kComeOutLeft, so the eight tag numbers must be consecutive and
    // in the array's order: i = 2 writes the left die of the 4/10 phase. Without sets the loop
    // writes nothing.
    for (std::size_t i = 0; sets && i < sets->size() && written; ++i) {
      written = file.WriteInt(TagNumber(FlatBetTag::kComeOutLeft) + static_cast<int>(i), (*sets)[i]);
    }
    return written;
  });
  // Handed back only once the lines were loaded, so a failure leaves the sets of an earlier
  // shooter in place.
  if (loaded && sets) optimisedSets = sets;
  return loaded;
}

WizardBuildResult BuildWizardSetup(const SetupWizardAnswers& answers, SimSetup& fresh, BetModule& flatModule,
                                   const WizardDiceSetOptimizer& optimize) {
  WizardBuildResult result;
  const int32_t count = answers.numberOfShooters;
  // This failure names no shooter: ok stays false and failedShooter stays empty.
  if (count <= 0) return result;
  // Widened before multiplying: 2147483647 thousand rounds are 2147483647000, far beyond 32 bits.
  fresh.num_rounds = static_cast<int64_t>(answers.rounds) * 1000;
  fresh.rounds_type = ROUNDS_BETS;
  fresh.debug_output = answers.debugOutput ? DEBUG_FIRST_10000 : DEBUG_NONE;
  fresh.tableRules.table_min = answers.minimumBet;
  fresh.tableRules.odds_allowed = answers.oddsMultiple;

  AllocateOneSpotPerShooter(fresh, count);
  for (int32_t j = 0; j < count; ++j) {
    const WizardShooter w = ShooterAnswer(answers, j);
    Shooter& shooter = fresh.shooters[j];
    BetSystem& system = fresh.betSystems[j];
    // The walkup bets with its shooter; it names no alternate system.
    fresh.spots[j].walkups[0].walkup_alt_system = nullptr;

    NameShooter(shooter, j, w);
    StoreName(system.name, "Shooter " + std::to_string(j + 1) + " - " + RVGetBetTypeStr(w.betType));
    ApplySkill(shooter, w);

    // The module must be in place before the configuring below, which loads the lines through it.
    system.module = &flatModule;
    system.instance = nullptr;
    system.runHandle = 0;
    if (!ConfigureFlatBetSystem(system, w, fresh, shooter, optimize, result.optimisedSets)) {
      result.failedShooter = shooter.shooter_name;
      return result;
    }
  }
  result.ok = true;
  return result;
}

}  // namespace rolvane
