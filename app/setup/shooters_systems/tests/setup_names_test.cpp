#include "setup_names.h"

#include <settings/rolvane_options.h>
#include <settings/setup_records.h>

#include <gtest/gtest.h>

#include <cstdio>

using namespace rolvane;

namespace {

class SetupNames : public ::testing::Test {
 protected:
  explicit SetupNames() {
    setup.shooterCount = 3;
    setup.shooters = AllocateShooters(3);
    Name(0, "Alice");
    Name(1, "Alice copy");
    Name(2, "New shooter");
  }
  ~SetupNames() override { FreeShooterArray(setup.shooters); }
  void Name(int i, const std::string& name) {
    std::snprintf(setup.shooters[i].shooter_name, RV_NAME_SIZE, "%s", name.c_str());
  }
  SimSetup setup{};
};

TEST_F(SetupNames, NamesCompareWithoutLetterCaseAsTheyWillBeStored) {
  EXPECT_EQ(ShooterNamed(setup, "ALICE", nullptr), &setup.shooters[0]);
  EXPECT_EQ(ShooterNamed(setup, "alice", &setup.shooters[0]), nullptr);  // its own name
  const std::string longName(400, 'x');
  Name(0, longName);
  // Stored names keep 299 characters: a longer name that agrees on those clashes.
  EXPECT_EQ(ShooterNamed(setup, longName + "y", nullptr), &setup.shooters[0]);
  EXPECT_EQ(StoredName(longName).size(), 299u);
  // A two-byte character is never cut in half.
  EXPECT_EQ(StoredName(std::string(298, 'a') + "\xC3\xA9").size(), 298u);
}

// A blank at either end cannot be seen in a list: it is no part of the name.
TEST_F(SetupNames, BlanksAroundANameAreDropped) {
  Name(2, "Shooter 1 - random");
  EXPECT_EQ(StoredName(" Shooter 1 - random  "), "Shooter 1 - random");
  EXPECT_EQ(StoredName("Shooter 1 -  random"), "Shooter 1 -  random") << "blanks inside stay";
  EXPECT_EQ(ShooterNamed(setup, "Shooter 1 - random ", nullptr), &setup.shooters[2]);
  EXPECT_EQ(ShooterNamed(setup, "  shooter 1 - RANDOM", nullptr), &setup.shooters[2]);
  EXPECT_EQ(StoredName("   "), "");
  // The blanks do not count against the stored size.
  EXPECT_EQ(StoredName(std::string(299, 'q') + " "), std::string(299, 'q'));
}

TEST_F(SetupNames, CopiesAndNewShootersGetTheFirstFreeName) {
  EXPECT_EQ(ShooterCopyName(setup, "Alice"), "Alice copy 2");
  EXPECT_EQ(ShooterCopyName(setup, "Bob"), "Bob copy");
  EXPECT_EQ(NewShooterName(setup), "New shooter 2");
  const std::string longName(299, 'z');
  const std::string copy = ShooterCopyName(setup, longName);
  EXPECT_EQ(copy.size(), 299u);
  EXPECT_EQ(copy.substr(copy.size() - 5), " copy");
  // A cut of the copied name leaves no blank before the suffix.
  EXPECT_EQ(ShooterCopyName(setup, std::string(293, 'z') + " tail"), std::string(293, 'z') + " copy");
}

// Blanks that a list does not show make no new name, whatever their kind.
TEST_F(SetupNames, NamesWithBlanksOfAnyKindAtTheirEndsAreTheSameName) {
  EXPECT_EQ(ShooterNamed(setup, "Alice\xC2\xA0", nullptr), &setup.shooters[0]);
  EXPECT_EQ(ShooterNamed(setup, "\tALICE", nullptr), &setup.shooters[0]);
  EXPECT_EQ(NameRefusal("\xE3\x80\x80 \t"), "Please enter a name.");
}

TEST_F(SetupNames, EmptyAndReservedNamesAreRefused) {
  EXPECT_EQ(NameRefusal(""), "Please enter a name.");
  EXPECT_EQ(NameRefusal("   "), "Please enter a name.");
  EXPECT_NE(NameRefusal(kNullReference), "");
  EXPECT_EQ(NameRefusal("Shooter 1"), "");
}

// A pasted line break would be written cut at the break, and two shooters
// could come back from the file under one name.
TEST_F(SetupNames, NamesWithLineBreaksOrControlCharactersAreRefused) {
  for (const char* name : {"Ann\nBeth", "Tab\tbed", "Bell\x07", "Ann\xE2\x80\xA8" "Beth"}) {
    EXPECT_EQ(NameRefusal(name),
              "A name must be a single line: it cannot hold line breaks, tabs or other control characters.")
        << name;
  }
  EXPECT_EQ(NameRefusal("Ren\xC3\xA9" "e"), "");
}

}  // namespace
