/*
 * Turns the wizard's data into a runnable simulation with one shooter, one spot and one flat
 * betting system. The shooter takes the evaluated record, while WriteFlatBody puts the bet and
 * dice sets into tagged lines that LoadFlatBetLines loads into the system. The spot has to be
 * allocated first, because the shooter and system filled afterwards are its first entries.
 */
#include "pro_test_wizard_build.h"

#include "flat_system_lines.h"

#include <datafile/data_file.h>
#include <pondrel/flat_bet_tag_names.h>
#include <settings/setup_records.h>
#include <settings/stored_name.h>

#include <string>

namespace rolvane {

namespace {

bool WriteFlatBody(DataFile& file, const ProTestWizardData& data) {
  const bool place = data.bet == kWizardBetPlace;
  const auto& sets = data.results.orientations;
  // The && chain stops at the first write that fails, and that failure reaches the caller as the
  // result.
  bool written = file.WriteInt(TagNumber(FlatBetTag::kBetType), WizardBetType(data.bet)) &&
                 file.WriteInt(TagNumber(FlatBetTag::kBetAmount), kProTestWizardBetAmount) &&
                 file.WriteInt(TagNumber(FlatBetTag::kPoint), WizardPoint(data.pointChoice)) &&
                 file.WriteInt(TagNumber(FlatBetTag::kSrrComeOut), SRR_ROLL_MINIMUM) &&
                 file.WriteInt(TagNumber(FlatBetTag::kSrrPoint), SRR_ROLL_MAXIMUM) &&
                 file.WriteBool(TagNumber(FlatBetTag::kUseSingleSet), place);
  // A place bet uses one dice set for the whole hand, held in the first two orientations.
  if (place) {
    return written && file.WriteInt(TagNumber(FlatBetTag::kSingleLeft), sets[0]) &&
           file.WriteInt(TagNumber(FlatBetTag::kSingleRight), sets[1]);
  }
  for (std::size_t i = 0; i < sets.size() && written; ++i) {
    // The tag is the come-out left tag plus the index, so the per-phase tags must stay consecutive
    // and in the order of the orientations: index 0 is the come-out left die, index 1 the right,
    // index 2 the left die for the points 4 and 10.
    written = file.WriteInt(TagNumber(FlatBetTag::kComeOutLeft) + static_cast<int>(i), sets[i]);
  }
  return written;
}

}  // namespace

bool BuildProTestWizardSetup(const ProTestWizardData& data, bool finishedOnFailPage, SimSetup& fresh,
                             BetModule& flatModule, std::string& why) {
  fresh.tableRules.odds_allowed = data.odds;
  AllocateOneSpotPerShooter(fresh, 1);
  BetSystem& system = fresh.betSystems[0];
  Shooter& shooter = fresh.shooters[0];

  StoreName(shooter.shooter_name, kProTestWizardName);
  shooter.shooter_throw_type = THROW_PRO_TEST;
  shooter.proTest = data.record;
  // On its way to the fail page, EvaluateProTestWizard leaves all three use flags at 1, so they
  // must be reset here from passed. After the warning page they stay at 1 on purpose of the bet
  // page path, and the record is used as it is.
  if (finishedOnFailPage) {
    // No test passed or beat a random shooter: the shooter uses none.
    shooter.proTest.shooter_use_k1 = data.passed[0] ? 1 : 0;
    shooter.proTest.shooter_use_k2 = data.passed[1] ? 1 : 0;
    shooter.proTest.shooter_use_k3 = data.passed[2] ? 1 : 0;
  }

  StoreName(system.name, std::string(kProTestWizardName) + " - " + RVGetBetTypeStr(WizardBetType(data.bet)));
  system.module = &flatModule;
  system.instance = nullptr;
  system.runHandle = 0;
  // The name, module and cleared run fields are in place before the load, since the whole system
  // is handed over and the error text quotes its name.
  if (!LoadFlatBetLines(system, [&data](DataFile& file) { return WriteFlatBody(file, data); })) {
    why = std::string("The betting system '") + system.name + "' could not be set up by the Flat Betting Module.";
    return false;
  }
  return true;
}

}  // namespace rolvane
