// Range checks of the setup wizard's answers, done by a page before it lets
// the user go on: what the simulation cannot run with never leaves a page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rolvane {

inline constexpr int32_t kMaxWizardShooters = 20;
inline constexpr int32_t kMaxWizardMinimumBet = 1000000;
inline constexpr int32_t kMaxWizardOdds = 100;

// A whole number typed in a box: optional blanks around decimal digits, in
// the C locale. Nothing (no number, or one beyond max) when it is not a
// whole number from 0 to max.
std::optional<int32_t> ParseWholeNumber(std::string_view text, int32_t max);

// Each check answers the message for the user, empty when the answer holds.
std::string CheckWizardRounds(std::string_view text, int32_t& rounds);
std::string CheckWizardMinimumBet(std::string_view text, int32_t& minimumBet);
std::string CheckWizardOdds(std::string_view text, int32_t& odds);
std::string CheckWizardShooterCount(std::string_view text, int32_t& count);
// The point of a bet that needs one must be a number that bet can have;
// other bets ignore what was typed and keep the point they had.
std::string CheckWizardPoint(int32_t betType, std::string_view text, int32_t& point);

}  // namespace rolvane
