/*
 * Turns the text typed into the wizard's pages into numbers, or into a sentence that tells the
 * user what is allowed. A check returns an empty string on acceptance and writes its output only
 * for an accepted answer. The range checks go through CheckRange, which builds its message from
 * the same limits it tests. CheckRange and the point check both parse with ParseWholeNumber.
 */
#include "setup_wizard_checks.h"

#include <tumblecore/tumblecore.h>

#include <charconv>
#include <limits>

namespace rolvane {

namespace {

// Rounds are thousands and num_rounds holds 64 bits: any 32-bit count fits.
constexpr int32_t kMaxWizardRounds = std::numeric_limits<int32_t>::max();

// Strips only spaces and tabs. The result still points into the caller's text, which must outlive
// it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string CheckRange(std::string_view text, int32_t min, int32_t max, const char* what, int32_t& value) {
  const std::optional<int32_t> parsed = ParseWholeNumber(text, max);
  // The upper limit was already applied while parsing, so only the lower one is left to test.
  if (!parsed || *parsed < min) {
    return std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
           std::to_string(max) + ".";
  }
  value = *parsed;
  return {};
}

bool UsesPoint(int32_t betType) {
  return betType == BET_PLACE || betType == BET_BUY || betType == BET_LAY || betType == BET_BIG_6_8 ||
         betType == BET_HARDWAY;
}

bool IsPointOf(int32_t betType, int32_t point) {
  switch (betType) {
    case BET_BIG_6_8:
      return point == 6 || point == 8;
    case BET_HARDWAY:
      return point == 4 || point == 6 || point == 8 || point == 10;
    default:
      return point == 4 || point == 5 || point == 6 || point == 8 || point == 9 || point == 10;
  }
}

// Must list the same numbers that IsPointOf accepts for each bet, or the message would mislead the
// user.
const char* PointChoices(int32_t betType) {
  switch (betType) {
    case BET_BIG_6_8: return "6 or 8";
    case BET_HARDWAY: return "4, 6, 8 or 10";
    default: return "4, 5, 6, 8, 9 or 10";
  }
}

}  // namespace

std::optional<int32_t> ParseWholeNumber(std::string_view text, int32_t max) {
  text = Trimmed(text);
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  // from_chars refuses what does not fit 64 bits, so no digit string wraps.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses "12abc" and "1,5", where from_chars would settle for 12 and 1. The limit
  // is compared in 64 bits, so 4294967306 is seen whole and the cast below cannot cut anything
  // off.
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > max) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::string CheckWizardRounds(std::string_view text, int32_t& rounds) {
  return CheckRange(text, 1, kMaxWizardRounds, "The number of rounds (in thousands)", rounds);
}

std::string CheckWizardMinimumBet(std::string_view text, int32_t& minimumBet) {
  return CheckRange(text, 1, kMaxWizardMinimumBet, "The minimum bet", minimumBet);
}

std::string CheckWizardOdds(std::string_view text, int32_t& odds) {
  // Of the range checks only this one accepts 0; the others start at 1.
  return CheckRange(text, 0, kMaxWizardOdds, "The craps odds", odds);
}

std::string CheckWizardShooterCount(std::string_view text, int32_t& count) {
  return CheckRange(text, 1, kMaxWizardShooters, "The number of shooters", count);
}

std::string CheckWizardPoint(int32_t betType, std::string_view text, int32_t& point) {
  // The betting system still stores a point, and takes only 2 to 12: what
  // was typed for a bet without one is not kept, whatever it was.
  if (!UsesPoint(betType)) return {};
  // The widest limit is enough here: a number such as 11 or 5000 parses, is then turned down by
  // IsPointOf, and gets the same message as text that is no number.
  const std::optional<int32_t> parsed = ParseWholeNumber(text, std::numeric_limits<int32_t>::max());
  if (parsed && IsPointOf(betType, *parsed)) {
    point = *parsed;
    return {};
  }
  return std::string("The point of a ") + RVGetBetTypeStr(betType) + " bet must be " + PointChoices(betType) + ".";
}

}  // namespace rolvane
