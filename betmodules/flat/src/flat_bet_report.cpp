// The lines that describe a flat betting system in the setup section of a report.
#include "flat_bet.h"

#include <cstdio>

namespace pondrel {

namespace {

constexpr int32_t kFrontFaceForm = 2;

const char* SrrUsageText(int32_t rollType) {
  switch (rollType) {
    case SRR_ROLL_MINIMUM: return "shooter's minimum SRR";
    case SRR_ROLL_MAXIMUM: return "shooter's maximum SRR";
    case SRR_ROLL_RANDOM: return "Use random throw";
    default: return "unknown";  // loading rejects such values; never index past the texts
  }
}

// Prints one dice set. `format` must hold three %s, in the order left die, right die, name suffix.
// The suffix is " (name)" when the engine has a name for the pair and an empty text otherwise, so
// that an unnamed set simply ends after the right die.
void PrintDiceSetLine(CrapsSim* sim, const char* format, DieOrientation left, DieOrientation right) {
  const DiceSet pair{left, right};
  const char* name = RVGetDiceSetName(&pair);
  // The three extra bytes are for the space and the two brackets; snprintf cuts a longer name
  // short and still ends the text.
  char nameSuffix[RV_NAME_SIZE + 3] = "";
  if (name != nullptr && *name != '\0') {
    std::snprintf(nameSuffix, sizeof nameSuffix, " (%s)", name);
  }
  RVPrintReportLine(sim, format, RVGetDieSetStr(left, kFrontFaceForm), RVGetDieSetStr(right, kFrontFaceForm),
                    nameSuffix);
}

}  // namespace

void RVFlatBet::Report(CrapsSim* sim) const {
  RVPrintReportLine(sim, "- Bet type: %s", RVGetBetTypeStr(bet_type));

  // An amount of -1 is the stored mark for the table minimum, so it must be caught before the
  // number is printed.
  if (bet_amount == -1) {
    RVPrintReportLine(sim, "- betting the table minimum");
  } else {
    RVPrintReportLine(sim, "- betting exactly: %d", bet_amount);
  }

  // The two odds marks share the field with real amounts and are tested first; otherwise they
  // would be printed as if they were bets.
  if (bet_odds == RV_ODDS_MAX) {
    RVPrintReportLine(sim, "- following bets with maximum odds allowed (only for pass/don't pass bets)");
  } else if (bet_odds == RV_ODDS_NONE) {
    RVPrintReportLine(sim, "- not following with any odds bets");
  } else {
    RVPrintReportLine(sim, "- following bets with the following exact odds bets, when allowed: %d", bet_odds);
  }

  RVPrintReportLine(sim, "- point for bets (only used for certain bets types): %d", point);

  // PlacesBetThisRoll ignores bet_always for pass and don't pass bets, which go down only on the
  // come-out roll; the bracketed words in the text cover that case.
  if (bet_always) {
    RVPrintReportLine(sim, "- bet on every possible throw (depends on the bet type)");
  } else {
    RVPrintReportLine(sim, "- bet only on the come out roll");
  }

  if (working_on_come_out) {
    RVPrintReportLine(sim, "- all bets are working on the come out rolls by default");
  } else {
    RVPrintReportLine(sim, "- for applicable bet types, the bets are 'off' on the come out roll");
  }

  // Prints only the sets ChooseDiceSet would use: one line for the single set, or four for the
  // come-out roll and the three point pairs.
  if (use_single_set) {
    PrintDiceSetLine(sim, "- using the same dice set for all Pro Test rolls: left die: %s, right die: %s%s",
                     single_left, single_right);
  } else {
    PrintDiceSetLine(sim, "- come out dice set for Pro Test rolls: left die: %s, right die: %s%s", come_out_left,
                     come_out_right);
    PrintDiceSetLine(sim, "- 4/10 dice set for Pro Test rolls: left die: %s, right die: %s%s", point_410_left,
                     point_410_right);
    PrintDiceSetLine(sim, "- 5/9 dice set for Pro Test rolls: left die: %s, right die: %s%s", point_59_left,
                     point_59_right);
    PrintDiceSetLine(sim, "- 6/8 dice set for Pro Test rolls: left die: %s, right die: %s%s", point_68_left,
                     point_68_right);
  }

  RVPrintReportLine(sim, "- SRR usage for come out rolls: %s", SrrUsageText(srr_come_out));
  RVPrintReportLine(sim, "- SRR usage for point rolls: %s", SrrUsageText(srr_point));
}

}  // namespace pondrel
