// The flat dialog's copy of a system: what it shows and what it stores.
#include "flat_bet_form.h"
#include "flat_bet_test_support.h"

#include <gtest/gtest.h>

#include <climits>

namespace pondrel {

namespace {

// Checks the conversion between a system and the dialog's form without opening the dialog.
// FormFromBet turns settings into list indexes, texts and choices, and StoreForm turns these back
// into codes. The tests look at each direction and at the full round trip, including values the
// lists cannot show. Targets are often filled with non-default settings first, so a field that
// StoreForm skipped would be noticed.
TEST(FlatBetFormTest, ReadsWholeNumbersAsTheDialogDoes) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // Leading blanks are skipped, reading stops at the first character that is not a digit, and text
  // without a number gives 0. Values too large for 32 bits stop at the limit: 99999999999 becomes
  // 2147483647. Loading is stricter and refuses 12abc.
  const Case cases[] = {
      {"", 0},          {"abc", 0},        {"12", 12},
      {"  12", 12},     {"12abc", 12},     {"-7", -7},
      {"+7", 7},        {"0015", 15},      {"2147483647", INT_MAX},
      {"99999999999", INT_MAX},            {"-99999999999", INT_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(FlatBetFormTest, OffersPassDontPassAndPlaceToHop) {
  std::vector<int32_t> expected = {BET_PASS, BET_DONT_PASS};
  // Relies on the codes from place to hop being consecutive. The order matters as well as the
  // content, because the form stores a position in this list.
  for (int32_t type = BET_PLACE; type <= BET_HOP; ++type) expected.push_back(type);
  EXPECT_EQ(OfferedBetTypes(), expected);
}

TEST(FlatBetFormTest, ADefaultSystemShowsItsDefaults) {
  const FlatBetForm form = FormFromBet(RVFlatBet());
  EXPECT_EQ(form.betTypeIndex, 0);
  // The list starts at 2, so point 6 is at index 4. The dice lists start at 1, which puts die 4 at
  // index 3.
  EXPECT_EQ(form.pointIndex, 6 - 2);
  EXPECT_EQ(form.die1Index, 3);
  EXPECT_EQ(form.die2Index, 4);
  EXPECT_EQ(form.odds, OddsChoice::Maximum);
  // The code for maximum odds is not shown as a number; likewise the -1 for the minimum bet below
  // gives the text 0.
  EXPECT_EQ(form.oddsAmountText, "0");
  EXPECT_TRUE(form.betMinimum);
  EXPECT_EQ(form.betAmountText, "0");
  EXPECT_FALSE(form.betAlways);
  EXPECT_FALSE(form.singleSet);
  EXPECT_EQ(form.srrComeOutIndex, 0);
  EXPECT_EQ(form.srrPointIndex, 1);
  EXPECT_FALSE(form.limitBets);
  EXPECT_EQ(form.maxBetsText, "");
}

// Storing what was shown gives back every offered system unchanged; "no
// limit" in particular stays -1 rather than becoming a limit of 0.
TEST(FlatBetFormTest, StoringWhatWasShownKeepsTheSystem) {
  std::vector<RVFlatBet> systems(3);
  systems[1] = NonDefaultFlatBet();
  systems[2].bet_odds = RV_ODDS_NONE;
  // A limit of 0 is a setting of its own and must not come back as no limit.
  systems[2].max_bets = 0;
  for (const int32_t type : OfferedBetTypes()) {
    RVFlatBet bet = NonDefaultFlatBet();
    bet.bet_type = type;
    systems.push_back(bet);
  }
  for (const RVFlatBet& original : systems) {
    // Starts with the defaults, so a setting lost on the way shows as a difference for the
    // non-default systems.
    RVFlatBet stored;
    StoreForm(FormFromBet(original), stored);
    ExpectSameSettings(original, stored);
  }
}

// Values a list does not hold show a defined item and store a valid value:
// the field's default, and pass for a bet type that is not offered.
TEST(FlatBetFormTest, ValuesOutsideTheListsBecomeDefaults) {
  // Most of these values lie just outside their lists: 13 after a last point of 12, dice 0 and 7
  // around 1 to 6, and orientations 24 and -1 around 0 to 23.
  RVFlatBet odd;
  odd.bet_type = BET_COME;
  odd.point = 13;
  odd.die_1 = 0;
  odd.die_2 = 7;
  odd.srr_come_out = 3;
  odd.srr_point = -1;
  for (int phase = 0; phase < 5; ++phase) {
    odd.DiceSetSlot(phase, true) = 24;
    odd.DiceSetSlot(phase, false) = -1;
  }
  const FlatBetForm form = FormFromBet(odd);
  // Filled with other values first; in a default system, a field that was not written would look
  // as if it had been set to its default.
  RVFlatBet stored = NonDefaultFlatBet();
  StoreForm(form, stored);
  const RVFlatBet defaults;
  EXPECT_EQ(stored.bet_type, BET_PASS);
  EXPECT_EQ(stored.point, defaults.point);
  EXPECT_EQ(stored.die_1, defaults.die_1);
  EXPECT_EQ(stored.die_2, defaults.die_2);
  EXPECT_EQ(stored.srr_come_out, defaults.srr_come_out);
  EXPECT_EQ(stored.srr_point, defaults.srr_point);
  for (int phase = 0; phase < 5; ++phase) {
    EXPECT_EQ(stored.DiceSetSlot(phase, true), 0) << "phase " << phase;
    EXPECT_EQ(stored.DiceSetSlot(phase, false), 0) << "phase " << phase;
  }

  // Nothing selected in a list (-1) stores the default too, never -1.
  FlatBetForm unselected = FormFromBet(RVFlatBet());
  unselected.betTypeIndex = unselected.pointIndex = unselected.die1Index = unselected.die2Index = -1;
  unselected.srrComeOutIndex = unselected.srrPointIndex = -1;
  // Both sides of every phase are unselected, so all ten orientations have to fall back to 0.
  for (auto& pair : unselected.diceSetIndex) pair = {-1, -1};
  RVFlatBet fromUnselected = NonDefaultFlatBet();
  StoreForm(unselected, fromUnselected);
  ExpectSameSettings(RVFlatBet(), fromUnselected);
}

TEST(FlatBetFormTest, TextsAndChoicesStoreTheirCodes) {
  FlatBetForm form = FormFromBet(RVFlatBet());
  form.odds = OddsChoice::Amount;
  form.oddsAmountText = "";
  form.betMinimum = false;
  form.betAmountText = "35";
  form.limitBets = true;
  form.maxBetsText = "";
  RVFlatBet stored;
  StoreForm(form, stored);
  EXPECT_EQ(stored.bet_odds, 0) << "an empty text stores 0";
  EXPECT_EQ(stored.bet_amount, 35);
  EXPECT_EQ(stored.max_bets, RVFlatBet::kNoLimit) << "an empty limit is no limit, never a limit of 0 bets";
  // Blanks would read as the number 0, so they have to be recognised as an empty limit before the
  // text is converted.
  form.maxBetsText = "  ";
  StoreForm(form, stored);
  EXPECT_EQ(stored.max_bets, RVFlatBet::kNoLimit);
  form.maxBetsText = "2";
  StoreForm(form, stored);
  EXPECT_EQ(stored.max_bets, 2);

  // The choices outrank texts left in the fields: the bet amount still says 35 and the limit 4,
  // yet neither may be stored.
  form.odds = OddsChoice::None;
  form.betMinimum = true;
  form.limitBets = false;
  form.maxBetsText = "4";
  StoreForm(form, stored);
  EXPECT_EQ(stored.bet_odds, RV_ODDS_NONE);
  EXPECT_EQ(stored.bet_amount, -1);
  EXPECT_EQ(stored.max_bets, RVFlatBet::kNoLimit) << "a count without the box is no limit";
}

}  // namespace

}  // namespace pondrel
