/*
 * Checks the rules for a shooter's settings without opening a window. ShooterFormOf turns a stored
 * shooter into a form whose figures are text, CheckShooterForm returns a message for a form it
 * refuses or nothing for one it accepts, and StoreShooterForm writes the form into the shooter.
 * The tests start from a form that passes, change a few fields and look at the message or the
 * stored record.
 */
#include "shooter_form.h"

#include <settings/setup_records.h>

#include <gtest/gtest.h>

#include <cstdio>

using namespace rolvane;

namespace {

// Shooter 0 is the one being edited; shooter 1, named "Other", is there for its name to clash
// with.
class ShooterFormChecks : public ::testing::Test {
 protected:
  ShooterFormChecks() {
    setup.shooterCount = 2;
    setup.shooters = AllocateShooters(2);
    InitNewShooter(setup, setup.shooters[0]);
    InitNewShooter(setup, setup.shooters[1]);
    std::snprintf(setup.shooters[1].shooter_name, RV_NAME_SIZE, "Other");
  }
  ~ShooterFormChecks() override { FreeShooterArray(setup.shooters); }

  // Starts from the stored shooter so that name and ratios are already valid. The three failed
  // marks are off, so that all three scores are in use and get checked.
  ShooterForm ProTest(const char* rolls, const char* p1, const char* p2, const char* p3) {
    ShooterForm form = ShooterFormOf(setup.shooters[0]);
    form.throwStyle = THROW_PRO_TEST;
    form.rolls = rolls;
    form.pro1Passes = p1;
    form.pro2Passes = p2;
    form.pro3Failures = p3;
    form.pro1Failed = form.pro2Failed = form.pro3Failed = false;
    return form;
  }

  // Turns "no message" into an empty string. Passing shooter 0 as the edited one keeps its own
  // name from counting as taken.
  std::string Check(const ShooterForm& form) {
    const auto message = CheckShooterForm(form, setup, &setup.shooters[0]);
    return message ? message->text : "";
  }

  SimSetup setup{};
};

// In the sum case 30 and 31 each fit within 60 Pro 1 passes, but together they make 61, so the sum
// rule has to catch it.
TEST_F(ShooterFormChecks, ProTestFiguresMustFitTogether) {
  const struct {
    const char* rolls;
    const char* p1;
    const char* p2;
    const char* p3;
    const char* expected;  // start of the message; empty: accepted
  } cases[] = {
      {"100", "60", "20", "40", ""},  // Pro 2 + Pro 3 equal to Pro 1 passes
      {"0", "0", "0", "0", "The number of rolls in the test must be > 0"},
      {"abc", "1", "0", "0", "The number of rolls in the test must be > 0"},
      {"100", "60", "101", "0", "The Pro 2 test score must be"},
      {"100", "60", "-1", "0", "The Pro 2 test score must be"},
      {"100", "101", "0", "0", "The Pro 1 test score must be >= 0"},
      {"100", "-3", "0", "0", "The Pro 1 test score must be >= 0"},
      {"100", "60", "0", "61", "The Pro 3 test score must be"},
      {"100", "60", "30", "31", "The sum of the Pro 2 and Pro 3"},
      {"100", "0", "0", "0", "The Pro 1 test score must be > 0 when"},
      {"100", "99999999999999999999", "0", "0", "The Pro 1 test score must be >= 0"},  // never wraps
  };
  for (const auto& c : cases) {
    const std::string message = Check(ProTest(c.rolls, c.p1, c.p2, c.p3));
    EXPECT_EQ(message.substr(0, std::string(c.expected).size()), c.expected)
        << c.rolls << " " << c.p1 << " " << c.p2 << " " << c.p3 << ": " << message;
    // An empty expected text matches the start of any message, so accepted cases need this second
    // comparison.
    if (std::string(c.expected).empty()) {
      EXPECT_EQ(message, "");
    }
  }
}

TEST_F(ShooterFormChecks, AnUnusedProOneBeyondTheRollsPassesOnlyWhenNothingRestsOnIt) {
  // 150 passes in 100 rolls go through while all three tests are marked failed. Once Pro 3 is in
  // use it is measured against the Pro 1 passes, and the same 150 is refused.
  ShooterForm form = ProTest("100", "150", "0", "0");
  form.pro1Failed = form.pro2Failed = form.pro3Failed = true;
  EXPECT_EQ(Check(form), "");
  form.pro3Failed = false;
  EXPECT_NE(Check(form), "");
}

TEST_F(ShooterFormChecks, SrrRatiosMustBeFiniteNumbersAboveOne) {
  ShooterForm form = ShooterFormOf(setup.shooters[0]);
  form.throwStyle = THROW_SRR;
  // "nan" and "inf" are refused as values; they are not treated like unreadable text, which keeps
  // the stored ratio.
  for (const char* bad : {"1", "0.5", "-6", "nan", "inf", "0"}) {
    form.srrMin = bad;
    EXPECT_NE(Check(form), "") << bad;
  }
  // Nearly every throw a seven, or hardly one: no hand would practically end.
  for (const char* endless : {"1.0009", "1000.01", "1e12"}) {
    // The other ratio stays at a valid 6, so the refusal must come from the value under test,
    // first as maximum and then as minimum.
    form.srrMin = "6";
    form.srrMax = endless;
    EXPECT_EQ(Check(form), "The minimum and maximum 7 to rolls ratios must be numbers from 1.001 to 1000") << endless;
    form.srrMin = endless;
    form.srrMax = "6";
    EXPECT_NE(Check(form), "") << endless;
  }
  // Both limits are themselves allowed.
  form.srrMin = "1.001";
  form.srrMax = "1000";
  EXPECT_EQ(Check(form), "");
  form.srrMin = "5.5";
  form.srrMax = "not a number";  // keeps the stored 6.0
  EXPECT_EQ(Check(form), "");
  // Unreadable text falls back on the stored ratio, and that ratio is checked like a typed one:
  // 6.0 passed above, 0.5 does not.
  setup.shooters[0].shooter_srr_max = 0.5;  // a bad stored value is not kept silently
  EXPECT_NE(Check(form), "");
}

TEST_F(ShooterFormChecks, NamesMustBeUniqueAndNotEmpty) {
  ShooterForm form = ShooterFormOf(setup.shooters[0]);
  // Letter case makes no difference, and the message quotes the stored spelling "Other", not the
  // typed one.
  form.name = "OTHER";
  const auto clash = CheckShooterForm(form, setup, &setup.shooters[0]);
  ASSERT_TRUE(clash.has_value());
  EXPECT_EQ(clash->title, "Shooter name already used");
  EXPECT_EQ(clash->text, "The name 'Other' is already used for another shooter.\nYou must enter a unique shooter name");
  form.name = "";
  EXPECT_EQ(CheckShooterForm(form, setup, &setup.shooters[0])->title, "Invalid shooter name");
  form.name = "New shooter";  // its own name
  EXPECT_FALSE(CheckShooterForm(form, setup, &setup.shooters[0]).has_value());
}

TEST_F(ShooterFormChecks, StoringWritesTheFormAndKeepsRatiosThatAreNoNumber) {
  // Pro 2 is marked failed and Pro 3 is not, so the use flags must come out as 0 and 1, the
  // reverse of the marks.
  ShooterForm form = ProTest("200", "120", "10", "5");
  form.pro2Failed = true;
  form.valuesAsIs = true;
  form.srrMin = "x";
  form.srrMax = "6.75";
  form.name = std::string(350, 'n');
  Shooter& shooter = setup.shooters[0];
  StoreShooterForm(form, shooter);
  EXPECT_EQ(std::string(shooter.shooter_name).size(), 299u);
  EXPECT_EQ(shooter.shooter_throw_type, THROW_PRO_TEST);
  EXPECT_EQ(shooter.proTest.shooter_k_num_rolls, 200);
  EXPECT_EQ(shooter.proTest.shooter_use_k2, 0);
  EXPECT_EQ(shooter.proTest.shooter_use_k3, 1);
  // valuesAsIs is stored as confidence 0. Reading the shooter back ticks the mark again and shows
  // 95 in the confidence field.
  EXPECT_EQ(shooter.proTest.shooter_k_conf, 0);
  // "x" is no number, so the ratio from InitNewShooter stays.
  EXPECT_DOUBLE_EQ(shooter.shooter_srr, 6.0);
  EXPECT_DOUBLE_EQ(shooter.shooter_srr_max, 6.75);
  const ShooterForm shown = ShooterFormOf(shooter);
  EXPECT_TRUE(shown.valuesAsIs);
  EXPECT_EQ(shown.confidence, "95");
  EXPECT_EQ(shown.srrMax, "6.7500");
}

}  // namespace
